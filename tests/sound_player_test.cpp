// The sound layer, run for real: SDL's "disk" audio driver writes the mixed
// output to a file, which the tests read back and listen to.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sound/sound_player.hpp"

namespace zorbatrix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double kLowHz = 440.0;
constexpr double kHighHz = 1760.0;
constexpr double kToneLevel = 0.5;
constexpr int kCueRate = 22050;  // the game's cues may differ from the device rate
// Window for telling the two tones apart: 20 ms holds ~9 cycles of the low one.
constexpr double kWindowSeconds = 0.02;
constexpr double kPresentLevel = 0.1;  // a tone at kToneLevel reads ~0.5, its neighbour < 0.02
constexpr double kSilentLevel = 1e-4;

// Sets (or, with nullptr, clears) an environment variable until scope end.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A fresh folder made the working directory, since cue names are bare.
class ScopedWorkDir {
 public:
  ScopedWorkDir() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "zorbatrix-sound-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    fs::current_path(dir_);
  }
  ~ScopedWorkDir() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
  }
  ScopedWorkDir(const ScopedWorkDir&) = delete;
  ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

  const fs::path& path() const { return dir_; }

 private:
  fs::path previous_;
  fs::path dir_;
};

// Catches everything written to stdout and stderr, at the descriptor level so
// that C libraries (ALSA, PulseAudio, SDL) are caught too.
class ConsoleCapture {
 public:
  ConsoleCapture() {
    std::fflush(nullptr);
    sink_ = std::tmpfile();
    if (sink_ == nullptr) throw std::runtime_error("tmpfile failed");
    saved_out_ = dup(STDOUT_FILENO);
    saved_err_ = dup(STDERR_FILENO);
    dup2(fileno(sink_), STDOUT_FILENO);
    dup2(fileno(sink_), STDERR_FILENO);
  }
  ~ConsoleCapture() { finish(); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Puts the console back and returns what was written meanwhile.
  std::string finish() {
    if (sink_ == nullptr) return text_;
    std::fflush(nullptr);
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_err_, STDERR_FILENO);
    close(saved_out_);
    close(saved_err_);
    std::rewind(sink_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, sink_)) > 0;) text_.append(buffer, n);
    std::fclose(sink_);
    sink_ = nullptr;
    return text_;
  }

 private:
  std::FILE* sink_ = nullptr;
  int saved_out_ = -1;
  int saved_err_ = -1;
  std::string text_;
};

void put_u16(std::ostream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>(v >> 8));
}

void put_u32(std::ostream& out, std::uint32_t v) {
  put_u16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put_u16(out, static_cast<std::uint16_t>(v >> 16));
}

// A steady sine as a 16-bit mono WAV, with a short fade-in so it starts clean.
void write_tone(const fs::path& file, double hz, double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * kCueRate);
  const std::uint32_t data_bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  put_u32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, kCueRate);
  put_u32(out, kCueRate * 2);
  put_u16(out, 2);
  put_u16(out, 16);
  out.write("data", 4);
  put_u32(out, data_bytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double fade_in = std::min(1.0, i / (0.002 * kCueRate));
    const double x = kToneLevel * fade_in * std::sin(2.0 * std::numbers::pi * hz * i / kCueRate);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767.0))));
  }
}

// 8-bit mono silence under a header whose rate fields say what they are told.
void write_pcm8(const fs::path& file, std::uint32_t rate, std::uint32_t bytes_per_second, std::uint32_t data_bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  put_u32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put_u32(out, 16);
  put_u16(out, 1);
  put_u16(out, 1);
  put_u32(out, rate);
  put_u32(out, bytes_per_second);
  put_u16(out, 1);
  put_u16(out, 8);
  out.write("data", 4);
  put_u32(out, data_bytes);
  const std::vector<char> silence(data_bytes, static_cast<char>(0x80));
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

struct DiskRun {
  bool had_audio = false;
  int rate = 0;
  std::vector<float> output;  // mono mix-down of what the device played
  std::string console;
};

// Runs a player on the disk driver, lets `script` drive it, closes the device
// and reads back what it played (since the device was last opened).
DiskRun run_on_disk(const ScopedWorkDir& dir, const std::function<void(SoundPlayer&)>& script,
                    std::chrono::milliseconds idle_close = SoundPlayer::kIdleClose) {
  const fs::path raw = dir.path() / "device-output.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", raw.c_str());

  DiskRun run;
  ConsoleCapture console;
  DeviceFormat device;
  {
    SoundPlayer player(idle_close);
    player.warm_up();
    player.settle();
    run.had_audio = player.has_audio();
    device = player.device_format();
    run.rate = device.rate;
    script(player);
  }
  const Uint16 format = device.format;
  const int channels = device.channels;
  run.console = console.finish();

  if (!run.had_audio || format != AUDIO_S16SYS || channels < 1) {
    ADD_FAILURE() << "disk device not opened as 16-bit: format " << format << ", channels " << channels;
    return run;
  }
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  const std::size_t frames = bytes.size() / (2 * static_cast<std::size_t>(channels));
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
  run.output.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    double sum = 0.0;
    for (int c = 0; c < channels; ++c) sum += samples[f * channels + c];
    run.output[f] = static_cast<float>(sum / channels / 32768.0);
  }
  return run;
}

// Amplitude of the component at `hz` (Goertzel).
double level_at(std::span<const float> s, double hz, int rate) {
  const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
  double s1 = 0.0;
  double s2 = 0.0;
  for (float x : s) {
    const double s0 = x + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2);
  return 2.0 * std::sqrt(power) / static_cast<double>(s.size());
}

double peak(std::span<const float> s) {
  float p = 0.0f;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

// Which of the two test tones sound in each window of the output.
struct Heard {
  bool low;
  bool high;
};

std::vector<Heard> listen(const DiskRun& run) {
  const auto window = static_cast<std::size_t>(kWindowSeconds * run.rate);
  std::vector<Heard> heard;
  const std::span<const float> all(run.output);
  for (std::size_t at = 0; at + window <= all.size(); at += window) {
    const auto w = all.subspan(at, window);
    heard.push_back({level_at(w, kLowHz, run.rate) > kPresentLevel, level_at(w, kHighHz, run.rate) > kPresentLevel});
  }
  return heard;
}

// First and one-past-last window where `tone` is heard; {0, 0} if never.
template <typename Pred>
std::pair<std::size_t, std::size_t> span_of(const std::vector<Heard>& heard, Pred tone) {
  const auto first = std::find_if(heard.begin(), heard.end(), tone);
  if (first == heard.end()) return {0, 0};
  const auto last = std::find_if(heard.rbegin(), heard.rend(), tone);
  return {static_cast<std::size_t>(first - heard.begin()), static_cast<std::size_t>(heard.rend() - last)};
}

double seconds_of(std::pair<std::size_t, std::size_t> span) { return (span.second - span.first) * kWindowSeconds; }

TEST(SoundPlayer, PlaysTheCueSamplesOnTheDevice) {
  ScopedWorkDir dir;
  write_tone("low.wav", kLowHz, 0.4);

  const DiskRun run = run_on_disk(dir, [](SoundPlayer& player) {
    player.play("low.wav");
    std::this_thread::sleep_for(900ms);
  });

  EXPECT_TRUE(run.had_audio);
  EXPECT_EQ(run.console, "");
  ASSERT_GT(run.rate, 0);
  // The whole cue, at its own level and pitch, and nothing else.
  const auto loud = [](float x) { return std::abs(x) > 0.01f; };
  const auto first = std::find_if(run.output.begin(), run.output.end(), loud);
  ASSERT_NE(first, run.output.end()) << "the output stayed silent";
  const auto last = std::find_if(run.output.rbegin(), run.output.rend(), loud).base();
  EXPECT_NEAR(static_cast<double>(last - first) / run.rate, 0.4, 0.005);
  EXPECT_NEAR(peak(run.output), kToneLevel, 0.03);
  const std::span<const float> cue(first, last);
  EXPECT_NEAR(level_at(cue, kLowHz, run.rate), kToneLevel, 0.05);
  EXPECT_LT(level_at(cue, kHighHz, run.rate), 0.01);
}

TEST(SoundPlayer, NewCueCutsTheOneStillSounding) {
  ScopedWorkDir dir;
  write_tone("long-low.wav", kLowHz, 2.0);
  write_tone("high.wav", kHighHz, 0.3);

  const DiskRun run = run_on_disk(dir, [](SoundPlayer& player) {
    player.play("long-low.wav");
    std::this_thread::sleep_for(250ms);
    player.play("high.wav");
    std::this_thread::sleep_for(800ms);
  });

  EXPECT_EQ(run.console, "");
  const std::vector<Heard> heard = listen(run);
  const auto low = span_of(heard, [](Heard h) { return h.low; });
  const auto high = span_of(heard, [](Heard h) { return h.high; });
  ASSERT_GT(seconds_of(low), 0.0) << "the first cue never sounded";
  ASSERT_GT(seconds_of(high), 0.0) << "the second cue never sounded";

  // The low cue stops where the high one starts (one window may hold both),
  // long before its own end, and does not come back.
  EXPECT_LE(low.second, high.first + 1);
  EXPECT_LT(seconds_of(low), 1.0);
  EXPECT_NEAR(seconds_of(high), 0.3, 0.05);
  // Skip the window after the high cue too: it may hold the cue's last samples.
  const std::size_t after_high = (high.second + 1) * static_cast<std::size_t>(kWindowSeconds * run.rate);
  ASSERT_LT(after_high + run.rate / 5, run.output.size()) << "too little output after the second cue";
  EXPECT_LT(peak(std::span<const float>(run.output).subspan(after_high)), kSilentLevel);
}

// Cues that exist in name only: the player must stay silent and carry on.
class UnplayableCue : public testing::TestWithParam<const char*> {};

TEST_P(UnplayableCue, LeavesTheOutputSilent) {
  ScopedWorkDir dir;
  const std::string name = GetParam();
  if (name == "folder.wav") fs::create_directory(name);
  if (name == "empty.wav") std::ofstream{name};
  if (name == "garbage.wav") std::ofstream{name} << "This is not a sound, just some text pretending.\n";

  const DiskRun run = run_on_disk(dir, [&](SoundPlayer& player) {
    EXPECT_NO_THROW(player.play(name));
    std::this_thread::sleep_for(300ms);
  });

  EXPECT_TRUE(run.had_audio);
  EXPECT_EQ(run.console, "");
  ASSERT_GT(run.output.size(), static_cast<std::size_t>(run.rate / 10)) << "the device wrote no output";
  EXPECT_LT(peak(run.output), kSilentLevel);
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, UnplayableCue,
                         testing::Values("missing.wav", "folder.wav", "empty.wav", "garbage.wav"),
                         [](const testing::TestParamInfo<const char*>& tested) {
                           std::string n = tested.param;
                           return n.substr(0, n.find('.'));
                         });

// No audio device: the player gives up quietly, and playing is a no-op.
struct NoDevice {
  const char* label;
  const char* driver;  // nullptr: the player's own driver order
};

void PrintTo(const NoDevice& d, std::ostream* os) { *os << d.label; }

class WithoutDevice : public testing::TestWithParam<NoDevice> {};

TEST_P(WithoutDevice, StaysSilentAndQuiet) {
  ScopedWorkDir dir;
  write_tone("low.wav", kLowHz, 0.2);
  // Whatever the machine has, make every back end fail: ALSA is pointed at a
  // card that does not exist (it complains loudly about that), PulseAudio and
  // PipeWire at servers that are not there.
  std::ofstream("asound.conf") << "pcm.!default { type hw card \"ZorbatrixNoSuchCard\" }\n";
  ScopedEnv alsa("ALSA_CONFIG_PATH", (dir.path() / "asound.conf").c_str());
  ScopedEnv pulse("PULSE_SERVER", (dir.path() / "no-pulse-server").c_str());
  ScopedEnv pipewire("PIPEWIRE_REMOTE", "zorbatrix-no-pipewire");
  ScopedEnv driver("SDL_AUDIODRIVER", GetParam().driver);

  bool had_audio = true;
  ConsoleCapture console;
  {
    SoundPlayer player;
    player.warm_up();
    player.settle();
    had_audio = player.has_audio();
    player.play("low.wav");
    player.settle();
    player.play("missing.wav");
    player.settle();
  }
  const std::string text = console.finish();

  EXPECT_FALSE(had_audio);
  EXPECT_EQ(text, "");
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, WithoutDevice,
                         testing::Values(NoDevice{"DefaultOrder", nullptr}, NoDevice{"Alsa", "alsa"},
                                         NoDevice{"UnknownDriver", "zorbatrix-no-such-driver"}),
                         [](const testing::TestParamInfo<NoDevice>& tested) { return tested.param.label; });

// A cue is decoded once and kept; a new version of its file is read again.
TEST(SoundPlayer, KeepsEachCueUntilItsFileChanges) {
  ScopedWorkDir dir;
  write_tone("cue.wav", kLowHz, 0.15);
  int decodes_before_change = 0;
  int decodes_after_change = 0;

  const DiskRun run = run_on_disk(dir, [&](SoundPlayer& player) {
    for (int i = 0; i < 3; ++i) {
      player.play("cue.wav");
      player.settle();
    }
    decodes_before_change = player.decodes();
    EXPECT_GT(player.kept_bytes(), 0u);
    std::this_thread::sleep_for(300ms);
    // The same size and place on disk: only the modification time tells.
    const auto written = fs::last_write_time("cue.wav");
    write_tone("cue.wav", kHighHz, 0.15);
    fs::last_write_time("cue.wav", written + 1s);
    player.play("cue.wav");
    player.settle();
    decodes_after_change = player.decodes();
    std::this_thread::sleep_for(400ms);
  });

  EXPECT_EQ(decodes_before_change, 1);
  EXPECT_EQ(decodes_after_change, 2);
  const std::vector<Heard> heard = listen(run);
  const auto low = span_of(heard, [](Heard h) { return h.low; });
  const auto high = span_of(heard, [](Heard h) { return h.high; });
  ASSERT_GT(seconds_of(low), 0.0) << "the first version never sounded";
  ASSERT_GT(seconds_of(high), 0.0) << "the changed file never sounded";
  EXPECT_LE(low.second, high.first + 1);
}

// Files whose sound would be too large to keep: silence, and never read.
struct OversizedCue {
  const char* label;
  void (*make)(const fs::path& file);
};

void PrintTo(const OversizedCue& c, std::ostream* os) { *os << c.label; }

class Oversized : public testing::TestWithParam<OversizedCue> {};

TEST_P(Oversized, IsSilenceAndNeverDecoded) {
  ScopedWorkDir dir;
  GetParam().make("big.wav");
  int decodes = -1;
  std::size_t kept = 1;

  const DiskRun run = run_on_disk(dir, [&](SoundPlayer& player) {
    player.play("big.wav");
    player.settle();
    decodes = player.decodes();
    kept = player.kept_bytes();
    std::this_thread::sleep_for(200ms);
  });

  EXPECT_EQ(decodes, 0);
  EXPECT_EQ(kept, 0u);
  EXPECT_EQ(run.console, "");
  EXPECT_LT(peak(run.output), kSilentLevel);
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, Oversized,
                         testing::Values(
                             // A playable tone followed by a hole up to one byte past the limit.
                             OversizedCue{"LargerThanTheFileLimit",
                                          [](const fs::path& file) {
                                            write_tone(file, kLowHz, 0.2);
                                            fs::resize_file(file, SoundPlayer::kLargestFile + 1);
                                          }},
                             // A small file of 8 kHz 8-bit samples that would decode to about
                             // half a gigabyte of device samples.
                             OversizedCue{"LongerThanTheDecodedLimit",
                                          [](const fs::path& file) { write_pcm8(file, 8000, 8000, 9 * 1024 * 1024); }},
                             // A header that claims a vast byte rate at 1 Hz, so its length looks
                             // like nothing: it used to crash the decoder.
                             OversizedCue{"OneHertzClaimingAHugeByteRate",
                                          [](const fs::path& file) { write_pcm8(file, 1, 0xFFFFFFFF, 24348); }},
                             // The same at 100 Hz, 200,000 samples: it used to decode to 700 MB.
                             OversizedCue{"HundredHertzClaimingAHugeByteRate",
                                          [](const fs::path& file) { write_pcm8(file, 100, 0xFFFFFFFF, 200000); }},
                             // Honest about its rate, but far below any cue's.
                             OversizedCue{"HundredHertzHonestly",
                                          [](const fs::path& file) { write_pcm8(file, 100, 100, 200000); }}),
                         [](const testing::TestParamInfo<OversizedCue>& tested) { return tested.param.label; });

// Once the last cue has sounded the device is closed and SDL's audio
// subsystem, with its watch for devices, is shut; the next cue opens it again
// and plays the kept decoding.
// A pipe slipped in place of a cue while the player looks at it (between a
// look at the name and the open, in an earlier player) must never hold the
// player's thread, nor the end of the player. Run in a child process, so
// that a hang is seen as one and ends.
TEST(SoundPlayer, APipeSwappedInForACueNeverHoldsItUp) {
  ScopedWorkDir dir;
  std::ofstream("plain") << "not a wave";  // read again at every play: never kept
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir.path() / "device-output.raw").c_str(), 1);
    std::atomic<bool> swapping = true;
    std::thread swapper([&swapping] {
      for (bool fifo = false; swapping; fifo = !fifo) {
        if (link(fifo ? "pipe" : "plain", "next") == 0) rename("next", "select.wav");
      }
    });
    {
      // The device closes after every cue and opens for the next: the
      // longest stretch between a look at the name and the read.
      SoundPlayer player(0ms);
      for (const auto until = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < until;) {
        player.play("select.wav");
        player.settle();
      }
    }
    swapping = false;
    swapper.join();
    std::_Exit(0);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the player hung on the pipe";
    }
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SoundPlayer, ClosesTheDeviceWhenQuietAndOpensItForTheNextCue) {
  ScopedWorkDir dir;
  write_tone("low.wav", kLowHz, 0.1);
  bool closed = false;
  Uint32 audio_subsystem = 1;
  bool reopened = false;
  int decodes = 0;

  const DiskRun run = run_on_disk(
      dir,
      [&](SoundPlayer& player) {
        player.play("low.wav");
        closed = player.wait_until_closed(30s);
        audio_subsystem = SDL_WasInit(SDL_INIT_AUDIO);
        player.play("low.wav");
        player.settle();
        reopened = player.has_audio();
        decodes = player.decodes();
        std::this_thread::sleep_for(300ms);
      },
      0ms);

  EXPECT_TRUE(closed);
  EXPECT_EQ(audio_subsystem, 0u);
  EXPECT_TRUE(reopened);
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(run.console, "");
  const std::vector<Heard> heard = listen(run);
  EXPECT_GT(seconds_of(span_of(heard, [](Heard h) { return h.low; })), 0.0) << "the second cue never sounded";
}

}  // namespace
}  // namespace zorbatrix
