#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zorbatrix::testing {

// A fresh, empty folder that is the working directory while this lives, so
// that whatever the game reads or writes by bare name stays in it. Removed,
// with everything in it, at the end.
class ScratchFolder {
 public:
  ScratchFolder() : home_(std::filesystem::current_path()) {
    std::string name = (std::filesystem::temp_directory_path() / "zorbatrix-test-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
    path_ = name;
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(home_, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path home_;
  std::filesystem::path path_;
};

}  // namespace zorbatrix::testing
