#include "shell/desktop/utf8_locale.hpp"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace zorbatrix {

namespace {

constexpr char kFallback[] = "C.UTF-8";

// LANG and the variables of each category, as the C library reads them.
constexpr const char* kLocaleVariables[] = {
    "LANG",     "LC_CTYPE", "LC_NUMERIC", "LC_TIME",      "LC_COLLATE",     "LC_MONETARY",       "LC_MESSAGES",
    "LC_PAPER", "LC_NAME",  "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};

// The test Qt makes: the environment's locale applied, its codeset named UTF-8.
bool environment_is_utf8() {
  if (std::setlocale(LC_ALL, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

bool is_available(const char* name) {
  locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
  if (locale == nullptr) return false;
  freelocale(locale);
  return true;
}

}  // namespace

void use_utf8_characters() {
  if (environment_is_utf8() || !is_available(kFallback)) return;

  // LC_ALL outranks LC_CTYPE: hand its value to LANG, which then rules every
  // category but the one set below, as LC_ALL did.
  if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
    const std::string value = all;
    for (const char* variable : kLocaleVariables) unsetenv(variable);
    setenv("LANG", value.c_str(), 1);
    unsetenv("LC_ALL");
  }
  // The C library refuses the whole environment when one name is missing, and
  // runs in "C"; that name becomes C.UTF-8, which is "C" with UTF-8 text.
  for (const char* variable : kLocaleVariables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0' && !is_available(value)) setenv(variable, kFallback, 1);
  }
  if (!environment_is_utf8()) setenv("LC_CTYPE", kFallback, 1);
  // Qt applies the environment again itself; leave the process as it found it.
  std::setlocale(LC_ALL, "C");
}

}  // namespace zorbatrix
