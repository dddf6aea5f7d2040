// The session bus the game's libraries are pointed at before Qt starts:
// the one there is, or none, never one started for the game.
#include "shell/desktop/session_bus.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// One row of the table below: the environment set up before the call and the address expected
// after it.
struct Case {
  const char* name;
  std::optional<std::string> address;  // DBUS_SESSION_BUS_ADDRESS before; nullopt: unset
  const char* runtime_dir;             // under the scratch folder; nullptr: XDG_RUNTIME_DIR unset
  bool bus_socket;                     // a socket named "bus" in that folder
  std::string expected;                // "@" stands for the runtime folder's path
};

void set_or_unset(const char* variable, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(variable, value->c_str(), 1);
  } else {
    ::unsetenv(variable);
  }
}

void make_socket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // Binding creates the socket file; closing the descriptor leaves the file in place, so the
  // folder holds a socket named "bus" that nothing listens on.
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

TEST(SessionBus, PointsAtTheBusThereIsOrAtNone) {
  // "disabled:" is expected whenever no bus socket is found. An existing address is kept as is,
  // and the last case puts a space, comma and equals sign in the folder name.
  const Case cases[] = {
      {"a bus named: kept", "unix:path=/run/user/7/bus", "run", true, "unix:path=/run/user/7/bus"},
      {"none named, none running", std::nullopt, "run", false, "disabled:"},
      {"named empty, none running", "", "run", false, "disabled:"},
      {"no runtime folder", std::nullopt, nullptr, false, "disabled:"},
      {"the user session's bus", std::nullopt, "run", true, "unix:path=@/bus"},
      {"a path written as an address", std::nullopt, "my run,=x", true, "unix:path=@/bus"},
  };
  const fs::path scratch = fs::temp_directory_path() / ("session-bus-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty scratch folder, so an earlier case's socket can't be found.
    fs::remove_all(scratch);
    std::optional<std::string> runtime;
    std::string expected = c.expected;
    if (c.runtime_dir) {
      const fs::path dir = scratch / c.runtime_dir;
      fs::create_directories(dir);
      if (c.bus_socket) make_socket(dir / "bus");
      runtime = dir.string();
      std::string written;
      // The folder's path as it must appear in the address: space, ',' and '=' are escaped, so
      // ".../my run,=x" becomes ".../my%20run%2c%3dx".
      for (const char ch : dir.string()) {
        if (ch == ' ') {
          written += "%20";
        } else if (ch == ',') {
          written += "%2c";
        } else if (ch == '=') {
          written += "%3d";
        } else {
          written += ch;
        }
      }
      if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, written);
    }
    // Both variables are set or cleared before the call, since each case depends on the pair.
    set_or_unset("XDG_RUNTIME_DIR", runtime);
    set_or_unset("DBUS_SESSION_BUS_ADDRESS", c.address);
    zorbatrix::session_bus::never_start_one();
    const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The variable must be set afterwards in every case, even when no bus is used.
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after, expected);
  }
  fs::remove_all(scratch);
}

}  // namespace
