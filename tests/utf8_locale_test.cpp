// The locale the game hands Qt: UTF-8 text whatever the environment says,
// and nothing else of the player's locale changed.
#include "shell/desktop/utf8_locale.hpp"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

namespace {

const char* const kVariables[] = {"LC_ALL", "LANG", "LC_CTYPE", "LC_TIME", "LC_MESSAGES"};
using Environment = std::map<std::string, std::string>;

struct Case {
  const char* name;
  Environment before;
  Environment after;  // what the environment holds once the game has looked
};

Environment current() {
  Environment now;
  for (const char* variable : kVariables)
    if (const char* value = std::getenv(variable)) now[variable] = value;
  return now;
}

class Utf8LocaleTest : public testing::TestWithParam<Case> {};

TEST_P(Utf8LocaleTest, GivesQtUtf8AndKeepsTheRest) {
  for (const auto& [variable, value] : GetParam().after)
    if (locale_t kept = newlocale(LC_ALL_MASK, value.c_str(), nullptr)) {
      freelocale(kept);
    } else {
      GTEST_SKIP() << value << " is not installed here, and the case keeps it";
    }
  for (const char* variable : kVariables) unsetenv(variable);
  for (const auto& [variable, value] : GetParam().before) setenv(variable.c_str(), value.c_str(), 1);

  zorbatrix::use_utf8_characters();

  EXPECT_EQ(current(), GetParam().after);
  ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
  EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
  std::setlocale(LC_ALL, "C");
}

// tr_TR.UTF-8 is the system's or one the build generated (the cases that
// keep it are skipped without it); xx_YY.UTF-8 never is.
INSTANTIATE_TEST_SUITE_P(
    Environments, Utf8LocaleTest,
    testing::Values(
        Case{"Nothing", {}, {{"LC_CTYPE", "C.UTF-8"}}},
        Case{"C", {{"LANG", "C"}}, {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
        Case{"Posix", {{"LANG", "POSIX"}}, {{"LANG", "POSIX"}, {"LC_CTYPE", "C.UTF-8"}}},
        Case{"AllC",
             {{"LC_ALL", "C"}, {"LANG", "tr_TR.UTF-8"}, {"LC_TIME", "tr_TR.UTF-8"}},
             {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
        Case{"NotGenerated", {{"LANG", "xx_YY.UTF-8"}}, {{"LANG", "C.UTF-8"}}},
        Case{"OneNotGenerated",
             {{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "xx_YY.UTF-8"}},
             {{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "C.UTF-8"}}},
        Case{"Utf8", {{"LANG", "tr_TR.UTF-8"}}, {{"LANG", "tr_TR.UTF-8"}}},
        Case{"AllUtf8", {{"LC_ALL", "tr_TR.UTF-8"}, {"LANG", "C"}}, {{"LC_ALL", "tr_TR.UTF-8"}, {"LANG", "C"}}},
        Case{"CtypeUtf8", {{"LANG", "C"}, {"LC_CTYPE", "tr_TR.UTF-8"}}, {{"LANG", "C"}, {"LC_CTYPE", "tr_TR.UTF-8"}}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
