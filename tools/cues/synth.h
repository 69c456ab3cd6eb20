// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few building blocks the cues are made of: tones built from partials, filtered noise and
// envelopes. Everything is deterministic so that every build makes the same files.
#include <cstdint>
#include <vector>

#include "wave_file.h"

namespace zenquo::cues {

using Samples = std::vector<double>;

inline int samples_for(double seconds) { return static_cast<int>(seconds * sample_rate + 0.5); }

// A fixed-seed generator: the same noise on every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  // Uniform in [-1, 1).
  double white();
  // Uniform in [0, 1).
  double unit() { return 0.5 * (white() + 1.0); }

 private:
  std::uint32_t state_;
};

// A second-order filter (the audio cookbook's band-pass, low-pass and high-pass).
class Biquad {
 public:
  static Biquad band_pass(double centre, double q);
  static Biquad low_pass(double cutoff, double q = 0.707);
  static Biquad high_pass(double cutoff, double q = 0.707);
  double operator()(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Tone {
  double frequency = 440.0;
  double amplitude = 0.3;
  double attack = 0.01;      // seconds of linear rise
  double decay = 0.3;        // time constant of the exponential fall after the attack
  double release = 0.02;     // fade at the very end, so no note ends in a click
  double vibrato_depth = 0;  // fraction of the frequency
  double vibrato_rate = 5.5;
  double glide_to = 0;  // when set, the pitch slides exponentially to this frequency
  // Relative strengths of harmonics 1, 2, 3, ...; partials above the Nyquist limit are left out.
  std::vector<double> partials{1.0};
};

// Adds a tone that starts at `start` seconds and lasts `duration` seconds; grows `out` if needed.
void add_tone(Samples& out, double start, double duration, const Tone& tone);

// Harmonic strengths of the classic waveforms, softened by `brightness` (1 = full).
std::vector<double> saw_partials(int count, double brightness = 1.0);
std::vector<double> square_partials(int count, double brightness = 1.0);

// Scales to the given peak and fades the last few milliseconds to silence.
void finish(Samples& samples, double peak);

}  // namespace zenquo::cues
