// Synthesises the game's nine cue sounds and writes them as WAV files.
//
//   make_sounds <output folder>
//
// Everything is made from oscillators, filtered noise and envelopes, so the
// sounds need no recorded material and come out byte-identical on every build
// (the noise comes from a fixed-seed generator).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "common/splitmix64.hpp"
#include "game/cues.hpp"

namespace {

// ---------------------------------------------------------------------------
// Output format and levels

constexpr int kSampleRate = 44100;
constexpr double kNyquist = kSampleRate / 2.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

constexpr double kPeakDbfs = -3.0;
// Short fades at both ends of every cue, so no file starts or stops on a step.
constexpr double kEdgeFadeSeconds = 0.004;
// Corner of the high-pass that takes any DC offset out of the final mix.
constexpr double kDcBlockHz = 12.0;

using Samples = std::vector<double>;

std::size_t frames_for(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double time_of(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

// ---------------------------------------------------------------------------
// Pitches (MIDI note numbers, A4 = 69 = 440 Hz)

namespace note {
constexpr int kD3 = 50;
constexpr int kD4 = 62;
constexpr int kE4 = 64;
constexpr int kF4 = 65;
constexpr int kG4 = 67;
constexpr int kA4 = 69;
constexpr int kC5 = 72;
constexpr int kE5 = 76;
constexpr int kG5 = 79;
constexpr int kA5 = 81;
constexpr int kC6 = 84;
constexpr int kE6 = 88;
constexpr int kG6 = 91;
constexpr int kC7 = 96;
}  // namespace note

double hz_of(double midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69.0) / 12.0); }

double ramp_smooth(double x) {  // 0..1 -> 0..1 with zero slope at both ends
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// ---------------------------------------------------------------------------
// Deterministic noise (SplitMix64): the same seed gives the same sound.

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  double uniform() { return zorbatrix::unit_fraction(zorbatrix::splitmix64(state_)); }  // [0, 1)
  double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double bipolar() { return uniform(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Envelope: smooth attack, exponential decay towards a sustain level, smooth
// release at the end of the note. Raised-cosine ramps avoid clicks.

struct Envelope {
  double attack = 0.005;  // seconds from silence to full level
  double decay = 0.0;     // time constant of the fall after the attack; 0 holds full level
  double sustain = 0.0;   // level the decay settles at
  double release = 0.02;  // seconds of fade-out that end the note

  double at(double t, double length) const {
    if (t < 0.0 || t >= length) return 0.0;
    double level = 1.0;
    if (t < attack) {
      level = ramp_smooth(t / attack);
    } else if (decay > 0.0) {
      level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }
    const double release_start = length - release;
    if (t > release_start) level *= 1.0 - ramp_smooth((t - release_start) / release);
    return level;
  }
};

// ---------------------------------------------------------------------------
// Additive oscillator: a note is a sum of sine partials over one running phase,
// so pitch glides and vibrato bend every partial together.

struct Partial {
  double ratio;  // frequency relative to the fundamental
  double level;
  double decay = 0.0;  // own fade time constant (s): upper partials die first; 0 = none
};

struct Tone {
  double hz = 440.0;
  double seconds = 0.2;
  Envelope envelope;
  std::vector<Partial> partials = {};  // none: a plain sine
  double glide_from_hz = 0.0;          // 0: no glide; else the pitch slides from here to hz
  double glide_seconds = 0.0;
  double vibrato_hz = 0.0;
  double vibrato_cents = 0.0;
  double vibrato_delay = 0.0;  // vibrato fades in after this long
};

Samples render(const Tone& tone) {
  Samples out(frames_for(tone.seconds));
  double phase = 0.0;  // in cycles of the fundamental; not wrapped, partials may be inharmonic
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = time_of(i);
    double hz = tone.hz;
    if (tone.glide_from_hz > 0.0 && tone.glide_seconds > 0.0) {
      const double k = std::clamp(t / tone.glide_seconds, 0.0, 1.0);
      hz = tone.glide_from_hz * std::pow(tone.hz / tone.glide_from_hz, ramp_smooth(k));
    }
    if (tone.vibrato_cents > 0.0 && t > tone.vibrato_delay) {
      const double depth = tone.vibrato_cents * ramp_smooth((t - tone.vibrato_delay) / 0.15);
      hz *= std::pow(2.0, depth * std::sin(kTwoPi * tone.vibrato_hz * t) / 1200.0);
    }
    double sum = tone.partials.empty() ? std::sin(kTwoPi * phase) : 0.0;
    for (const Partial& p : tone.partials) {
      if (p.ratio * hz >= 0.9 * kNyquist) continue;  // keep clear of aliasing
      const double fade = p.decay > 0.0 ? std::exp(-t / p.decay) : 1.0;
      sum += p.level * fade * std::sin(kTwoPi * p.ratio * phase);
    }
    out[i] = sum * tone.envelope.at(t, tone.seconds);
    phase += hz / kSampleRate;
  }
  return out;
}

// Harmonic series with levels 1/n^tilt: tilt 1 is saw-like and bright, higher is duller.
std::vector<Partial> harmonics(int count, double tilt, double upper_decay = 0.0) {
  std::vector<Partial> partials;
  for (int n = 1; n <= count; ++n) {
    partials.push_back({static_cast<double>(n), 1.0 / std::pow(n, tilt), n == 1 ? 0.0 : upper_decay / n});
  }
  return partials;
}

// Odd harmonics only: the hollow, reedy colour of a clarinet or a square wave.
std::vector<Partial> odd_harmonics(int count, double tilt) {
  std::vector<Partial> partials;
  for (int n = 1; n <= 2 * count - 1; n += 2) {
    partials.push_back({static_cast<double>(n), 1.0 / std::pow(n, tilt)});
  }
  return partials;
}

// Inharmonic partials of a small struck bell; the high ones ring shortest.
std::vector<Partial> bell_partials() {
  return {{1.0, 1.0, 0.0}, {2.0, 0.45, 0.5}, {2.76, 0.35, 0.25}, {5.4, 0.2, 0.1}, {8.93, 0.1, 0.05}};
}

// ---------------------------------------------------------------------------
// Filters

// Zero-delay-feedback state-variable filter; stays stable while its cutoff moves.
class StateVariableFilter {
 public:
  struct Outputs {
    double low;
    double band;
    double high;
  };

  Outputs process(double x, double cutoff_hz, double q) {
    const double g = std::tan(std::numbers::pi * std::clamp(cutoff_hz, 10.0, 0.45 * kSampleRate) / kSampleRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

// Low-pass in place, the cutoff given as a function of time.
template <typename CutoffOfTime>
void low_pass(Samples& s, CutoffOfTime cutoff_at, double q = 0.707) {
  StateVariableFilter filter;
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = filter.process(s[i], cutoff_at(time_of(i)), q).low;
}

Samples white_noise(double seconds, Rng& rng) {
  Samples out(frames_for(seconds));
  for (double& x : out) x = rng.bipolar();
  return out;
}

void apply_envelope(Samples& s, const Envelope& envelope) {
  const double length = time_of(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= envelope.at(time_of(i), length);
}

// ---------------------------------------------------------------------------
// Mixer: lays parts on a timeline, then masters the result.

class Mixer {
 public:
  void add(const Samples& part, double at_seconds, double gain = 1.0) {
    const std::size_t offset = frames_for(at_seconds);
    if (out_.size() < offset + part.size()) out_.resize(offset + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) out_[offset + i] += gain * part[i];
  }

  // Gentle tanh saturation of the whole mix: makes a blast denser and punchier.
  void saturate(double drive) {
    for (double& x : out_) x = std::tanh(drive * x);
  }

  // DC blocking, click-free edges, peak normalised to kPeakDbfs.
  Samples master() && {
    remove_dc();
    fade_edges();
    normalise();
    return std::move(out_);
  }

 private:
  void remove_dc() {
    // One-pole high-pass run forwards then backwards: no DC, no phase smear.
    const double r = std::exp(-kTwoPi * kDcBlockHz / kSampleRate);
    auto pass = [r](auto first, auto last) {
      double prev_x = 0.0;
      double prev_y = 0.0;
      for (auto it = first; it != last; ++it) {
        const double y = *it - prev_x + r * prev_y;
        prev_x = *it;
        prev_y = y;
        *it = y;
      }
    };
    pass(out_.begin(), out_.end());
    pass(out_.rbegin(), out_.rend());
  }

  void fade_edges() {
    const std::size_t n = std::min(frames_for(kEdgeFadeSeconds), out_.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
      const double g = ramp_smooth(static_cast<double>(i) / static_cast<double>(n));
      out_[i] *= g;
      out_[out_.size() - 1 - i] *= g;
    }
  }

  void normalise() {
    double peak = 0.0;
    for (double x : out_) peak = std::max(peak, std::abs(x));
    if (peak <= 0.0) return;
    const double gain = std::pow(10.0, kPeakDbfs / 20.0) / peak;
    for (double& x : out_) x *= gain;
  }

  Samples out_;
};

// ---------------------------------------------------------------------------
// Building blocks shared by several cues

// A struck note of a small mallet instrument; `brightness` adds harmonics.
Samples mallet(double hz, double seconds, int brightness) {
  return render({.hz = hz,
                 .seconds = seconds,
                 .envelope = {.attack = 0.003, .decay = seconds / 3.0, .sustain = 0.0, .release = 0.04},
                 .partials = harmonics(brightness, 1.3, 0.6)});
}

Samples bell(double hz, double seconds) {
  return render({.hz = hz,
                 .seconds = seconds,
                 .envelope = {.attack = 0.002, .decay = seconds / 4.0, .sustain = 0.0, .release = 0.03},
                 .partials = bell_partials()});
}

// A scatter of short, high tinkles.
void add_sparkles(Mixer& mix, Rng& rng, int count, double from, double span, double gain) {
  for (int i = 0; i < count; ++i) {
    const double at = from + span * static_cast<double>(i) / count + rng.uniform(0.0, span / count);
    mix.add(bell(rng.uniform(3200.0, 5600.0), rng.uniform(0.06, 0.12)), at, gain * rng.uniform(0.6, 1.0));
  }
}

// Brass-like note: saw-ish harmonics through a low-pass that opens with the
// loudness, so the note brightens as it swells, as a real horn does.
Samples brass(double hz, double seconds) {
  const Tone t{.hz = hz,
               .seconds = seconds,
               .envelope = {.attack = 0.025, .decay = 0.25, .sustain = 0.7, .release = std::min(0.3, seconds / 4.0)},
               .partials = harmonics(12, 1.0),
               .vibrato_hz = 5.5,
               .vibrato_cents = 9.0,
               .vibrato_delay = 0.25};
  Samples s = render(t);
  const Envelope opening = t.envelope;
  low_pass(s, [&](double time) { return hz * (1.2 + 5.0 * opening.at(time, seconds)); });
  return s;
}

// ---------------------------------------------------------------------------
// The cues

// A group of balls was selected: a soft, short wooden tick.
Samples make_select() {
  constexpr double kLength = 0.09;
  const Tone tick{.hz = 1400.0,
                  .seconds = kLength,
                  .envelope = {.attack = 0.002, .decay = 0.014, .sustain = 0.0, .release = 0.03},
                  .partials = {{1.0, 1.0}, {2.0, 0.25, 0.008}},
                  .glide_from_hz = 1750.0,
                  .glide_seconds = 0.025};

  const Tone body{
      .hz = 700.0, .seconds = 0.06, .envelope = {.attack = 0.002, .decay = 0.012, .sustain = 0.0, .release = 0.02}};

  Mixer mix;
  mix.add(render(tick), 0.0, 1.0);
  mix.add(render(body), 0.0, 0.5);
  return std::move(mix).master();
}

// The click did nothing: a dull, low, muffled buzz with a thud under it.
Samples make_wrong() {
  constexpr double kLength = 0.22;
  Samples muffled = render({.hz = 92.0,
                            .seconds = kLength,
                            .envelope = {.attack = 0.006, .decay = 0.12, .sustain = 0.35, .release = 0.07},
                            .partials = odd_harmonics(8, 1.0),
                            .glide_from_hz = 128.0,
                            .glide_seconds = kLength});
  low_pass(muffled, [](double) { return 480.0; });

  const Tone thud{.hz = 55.0,
                  .seconds = 0.16,
                  .envelope = {.attack = 0.004, .decay = 0.05, .sustain = 0.0, .release = 0.05},
                  .glide_from_hz = 75.0,
                  .glide_seconds = 0.08};

  Mixer mix;
  mix.add(muffled, 0.0, 1.0);
  mix.add(render(thud), 0.0, 0.9);
  return std::move(mix).master();
}

// Removing a group. The four grades step up together in pitch, in the number
// of notes, in brightness and in length, so a bigger catch always sounds bigger.
struct RemovalGrade {
  std::vector<int> notes;  // played in turn, rising
  double step;             // seconds between note onsets
  double ring;             // how long each note rings
  int brightness;          // harmonics per note
  int sparkles;            // tinkles above the last note
  std::uint64_t seed;
};

Samples make_removal(const RemovalGrade& grade) {
  Mixer mix;
  double at = 0.0;
  for (int n : grade.notes) {
    mix.add(mallet(hz_of(n), grade.ring, grade.brightness), at);
    at += grade.step;
  }
  Rng rng(grade.seed);
  const double last_onset = at - grade.step;
  add_sparkles(mix, rng, grade.sparkles, last_onset, grade.ring * 0.6, 0.3);
  return std::move(mix).master();
}

// The smallest removal: a single round pop that scoops up into its note.
Samples make_normal() {
  const Tone pop{.hz = hz_of(note::kC5),
                 .seconds = 0.22,
                 .envelope = {.attack = 0.003, .decay = 0.055, .sustain = 0.0, .release = 0.05},
                 .partials = {{1.0, 1.0}, {2.0, 0.15, 0.03}},
                 .glide_from_hz = hz_of(note::kC5 - 7),
                 .glide_seconds = 0.035};
  Mixer mix;
  mix.add(render(pop), 0.0);
  return std::move(mix).master();
}

Samples make_bigrow3() {
  return make_removal(
      {.notes = {note::kE5, note::kA5}, .step = 0.085, .ring = 0.26, .brightness = 2, .sparkles = 0, .seed = 3});
}

Samples make_bigrow() {
  return make_removal({.notes = {note::kG5, note::kC6, note::kE6},
                       .step = 0.08,
                       .ring = 0.36,
                       .brightness = 3,
                       .sparkles = 2,
                       .seed = 1});
}

Samples make_bigrow2() {
  return make_removal({.notes = {note::kC6, note::kE6, note::kG6, note::kC7},
                       .step = 0.075,
                       .ring = 0.6,
                       .brightness = 4,
                       .sparkles = 7,
                       .seed = 2});
}

// A blast: a crack, a roar of noise whose colour darkens as it dies, and a
// falling low rumble underneath.
Samples make_boem() {
  constexpr double kLength = 1.05;
  Rng rng(0x5EEDB0E11ULL);

  Samples crack = white_noise(0.05, rng);
  low_pass(crack, [](double) { return 6000.0; });
  apply_envelope(crack, {.attack = 0.002, .decay = 0.012, .sustain = 0.0, .release = 0.02});

  Samples roar = white_noise(kLength, rng);
  // The roar's cut-off falls from a rush to a rumble.
  const auto roar_cutoff = [](double t) { return 3500.0 * std::exp(-t / 0.22) + 140.0; };
  low_pass(roar, roar_cutoff, 0.9);
  apply_envelope(roar, {.attack = 0.004, .decay = 0.22, .sustain = 0.0, .release = 0.25});

  Samples grumble = white_noise(kLength, rng);
  low_pass(grumble, [](double) { return 110.0; });
  low_pass(grumble, [](double) { return 110.0; });
  apply_envelope(grumble, {.attack = 0.01, .decay = 0.35, .sustain = 0.0, .release = 0.3});

  const Tone rumble{.hz = 36.0,
                    .seconds = kLength,
                    .envelope = {.attack = 0.008, .decay = 0.3, .sustain = 0.0, .release = 0.3},
                    .partials = {{1.0, 1.0}, {2.0, 0.3, 0.1}},
                    .glide_from_hz = 80.0,
                    .glide_seconds = 0.6};

  Mixer mix;
  mix.add(crack, 0.0, 0.6);
  mix.add(roar, 0.0, 1.0);
  mix.add(grumble, 0.0, 6.0);  // two low-pass stages leave little level: lift it back
  mix.add(render(rumble), 0.0, 0.7);
  mix.saturate(1.6);
  return std::move(mix).master();
}

// Game won: a brass pickup C-E-G into a held C major chord, with bells on top.
Samples make_congrats() {
  constexpr double kPickupStep = 0.13;
  constexpr double kChordAt = 3 * kPickupStep + 0.02;
  constexpr double kChordLength = 1.15;

  Mixer mix;
  const std::array pickup{note::kC5, note::kE5, note::kG5};
  for (std::size_t i = 0; i < pickup.size(); ++i) {
    mix.add(brass(hz_of(pickup[i]), kPickupStep + 0.03), kPickupStep * static_cast<double>(i), 0.8);
  }
  for (int n : {note::kC5, note::kE5, note::kG5, note::kC6}) {
    mix.add(brass(hz_of(n), kChordLength), kChordAt, n == note::kC6 ? 0.8 : 0.5);
  }
  mix.add(bell(hz_of(note::kC7), 0.9), kChordAt, 0.35);
  mix.add(bell(hz_of(note::kG6), 0.8), kChordAt + 0.12, 0.25);
  mix.add(bell(hz_of(note::kE6 + 12), 0.7), kChordAt + 0.24, 0.2);
  Rng rng(7);
  add_sparkles(mix, rng, 5, kChordAt + 0.1, 0.6, 0.12);
  return std::move(mix).master();
}

// A soft reed voice: hollow odd harmonics, muted by a low-pass.
Samples reed(const Tone& tone) {
  constexpr double kMuteHz = 2200.0;
  Samples s = render(tone);
  low_pass(s, [](double) { return kMuteHz; });
  return s;
}

// Game lost: a soft reed line falling A-F-E-D in D minor; the last note sags
// and wavers as it fades.
Samples make_lostgame() {
  constexpr double kStep = 0.3;
  const std::array line{note::kA4, note::kF4, note::kE4};
  Mixer mix;
  for (std::size_t i = 0; i < line.size(); ++i) {
    mix.add(reed({.hz = hz_of(line[i]),
                  .seconds = kStep + 0.06,
                  .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.6, .release = 0.08},
                  .partials = odd_harmonics(5, 1.4)}),
            kStep * static_cast<double>(i), 0.8);
  }

  const double last_at = kStep * static_cast<double>(line.size());
  const Envelope fading{.attack = 0.04, .decay = 0.5, .sustain = 0.2, .release = 0.35};
  const Tone last{.hz = hz_of(note::kD4 - 0.5),  // ends a little flat: deflated
                  .seconds = 0.95,
                  .envelope = fading,
                  .partials = odd_harmonics(5, 1.4),
                  .glide_from_hz = hz_of(note::kD4),
                  .glide_seconds = 0.9,
                  .vibrato_hz = 4.5,
                  .vibrato_cents = 18.0,
                  .vibrato_delay = 0.2};
  mix.add(reed(last), last_at, 0.9);

  // The same fall an octave lower, a plain steady sine under the reed.
  const Tone under{.hz = hz_of(note::kD3 - 0.5),
                   .seconds = last.seconds,
                   .envelope = fading,
                   .glide_from_hz = hz_of(note::kD3),
                   .glide_seconds = last.glide_seconds};
  mix.add(render(under), last_at, 0.4);

  return std::move(mix).master();
}

// ---------------------------------------------------------------------------
// WAV output: RIFF, 16-bit PCM, mono

void put_u16(std::ostream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put_u32(std::ostream& out, std::uint32_t v) {
  put_u16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put_u16(out, static_cast<std::uint16_t>(v >> 16));
}

bool write_wav(const std::filesystem::path& path, const Samples& samples) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write("RIFF", 4);
  put_u32(out, 36 + data_bytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, kChannels);
  put_u32(out, kSampleRate);
  put_u32(out, kSampleRate * kBlockAlign);
  put_u16(out, kBlockAlign);
  put_u16(out, kBits);
  out.write("data", 4);
  put_u32(out, data_bytes);
  for (double x : samples) {
    const double scaled = std::round(std::clamp(x, -1.0, 1.0) * 32767.0);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled)));
  }
  return static_cast<bool>(out);
}

struct Cue {
  std::string_view file;
  Samples (*make)();
};

constexpr std::array kCues{
    Cue{zorbatrix::cue::select, make_select},     Cue{zorbatrix::cue::wrong, make_wrong},
    Cue{zorbatrix::cue::normal, make_normal},     Cue{zorbatrix::cue::bigrow3, make_bigrow3},
    Cue{zorbatrix::cue::bigrow, make_bigrow},     Cue{zorbatrix::cue::bigrow2, make_bigrow2},
    Cue{zorbatrix::cue::boem, make_boem},         Cue{zorbatrix::cue::congrats, make_congrats},
    Cue{zorbatrix::cue::lostgame, make_lostgame},
};
static_assert(kCues.size() == zorbatrix::cue::all.size(), "one synthesis for every cue the game plays");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "make_sounds: cannot create " << folder << ": " << ec.message() << '\n';
    return 1;
  }
  for (const Cue& cue : kCues) {
    const std::filesystem::path path = folder / cue.file;
    if (!write_wav(path, cue.make())) {
      std::cerr << "make_sounds: cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}
