// Linked into a test program, this takes the locale from the environment
// before any test runs, as the window's toolkit does at every start. A
// locale that is asked for and not installed fails the run: it would test
// nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

class MachineLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* asked = std::getenv("LC_ALL");
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the locale " << (asked ? asked : "") << " is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new MachineLocale);

}  // namespace
