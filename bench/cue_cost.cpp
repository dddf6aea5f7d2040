// What a large cue file costs the game: the time each play request takes on
// the caller's (the window's) thread, and the peak memory afterwards. Plays
// through SDL's disk driver into /dev/null.
//
//   build/bench/cue-cost [megabytes]      (default 200)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "sound/sound_player.hpp"

namespace {

void put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// 16-bit stereo 44.1 kHz silence of the given size.
void write_wav(const std::string& file, std::uint32_t data_bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  put(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 2, 2);
  put(out, 44100, 4);
  put(out, 44100 * 4, 4);
  put(out, 4, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, data_bytes, 4);
  const std::vector<char> block(1 << 20, 0);
  for (std::uint32_t left = data_bytes; left > 0;) {
    const std::uint32_t n = std::min<std::uint32_t>(left, block.size());
    out.write(block.data(), n);
    left -= n;
  }
}

long peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const long megabytes = argc > 1 ? std::atol(argv[1]) : 200;
  const auto dir = std::filesystem::temp_directory_path() / "zorbatrix-cue-cost";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  write_wav("big.wav", static_cast<std::uint32_t>(megabytes * 1024 * 1024));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);

  std::vector<double> ms;
  {
    zorbatrix::SoundPlayer player;
    for (int i = 0; i < 5; ++i) {
      const auto start = std::chrono::steady_clock::now();
      player.play("big.wav");
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // whatever the player does meanwhile
  }
  std::sort(ms.begin(), ms.end());
  std::printf("a %ld MB cue played 5 times: median %.3f ms on the caller's thread, peak memory %.1f MiB\n", megabytes,
              ms[2], peak_resident_kib() / 1024.0);
  std::filesystem::remove_all(dir);
  return 0;
}
