// Writes seed files for the cue fuzz target: each of the game's cues cut to
// its first frames, header and all, so that a run tries many headers rather
// than a few long decodes.
//   make_cue_corpus <folder of cues> <seed folder>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound/wav_cue.hpp"

int main(int argc, char** argv) {
  using namespace zorbatrix;
  if (argc != 3) return 2;
  constexpr std::size_t kFrames = 512;
  int written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const auto header = read_cue_header(file);
    if (!header) return 1;
    const std::size_t frame_bytes = static_cast<std::size_t>(header->channels * header->sample_bytes);
    const std::size_t data = std::min(header->frames, kFrames) * frame_bytes;
    file.resize(header->data_offset + data);
    // The RIFF and data chunk sizes, now that the file is shorter.
    const auto put = [&](std::size_t at, std::size_t value) {
      for (int i = 0; i < 4; ++i) file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(4, file.size() - 8);
    put(header->data_offset - 4, data);
    std::ofstream(std::filesystem::path(argv[2]) / entry.path().filename(), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    ++written;
  }
  return written == 9 ? 0 : 1;
}
