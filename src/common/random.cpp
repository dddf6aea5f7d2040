/*
 * Each draw advances state_ one splitmix64 step, scaled into [0, 1).
 */
#include "common/random.hpp"

#include "common/splitmix64.hpp"

namespace zorbatrix {

double SharedRandom::next() { return unit_fraction(splitmix64(state_)); }

}  // namespace zorbatrix
