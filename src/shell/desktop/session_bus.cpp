#include "shell/desktop/session_bus.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace zorbatrix::session_bus {

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address no bus library knows how to reach: it fails at once, where an
// unset one makes libdbus start a bus for the X display.
constexpr const char* kNoBus = "disabled:";

// A path as a D-Bus address writes it: bytes other than these few escaped.
std::string escaped(const std::string& path) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || std::strchr("-_/.\\*", c) != nullptr) {
      out += c;
    } else {
      out += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
    }
  }
  return out;
}

}  // namespace

void never_start_one() {
  const char* address = std::getenv(kAddressVariable);
  if (address != nullptr && *address != '\0') return;
  // The bus a systemd user session keeps, which libdbus would find itself.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
    const std::string socket = std::string(runtime) + "/bus";
    struct stat st = {};
    if (::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
      ::setenv(kAddressVariable, ("unix:path=" + escaped(socket)).c_str(), 1);
      return;
    }
  }
  ::setenv(kAddressVariable, kNoBus, 1);
}

}  // namespace zorbatrix::session_bus
