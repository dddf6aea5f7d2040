// Linked into a test program, this runs all of its tests in a scratch
// folder: a game whose OK records an entry saves "HiScore.dat" there, never
// in the build tree.
#include <gtest/gtest.h>

#include <memory>

#include "support/scratch_folder.hpp"

namespace {

class ScratchWorkingDirectory : public ::testing::Environment {
 public:
  void SetUp() override { folder_ = std::make_unique<zorbatrix::testing::ScratchFolder>(); }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<zorbatrix::testing::ScratchFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new ScratchWorkingDirectory);

}  // namespace
