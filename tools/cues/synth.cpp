// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zenquo::cues {

// Xorshift never leaves a nonzero state, and the constructor turns seed 0 into 1, so the state
// ranges over 1 to 2^32-1; dividing by 2^31 and subtracting 1 maps that onto [-1, 1), e.g. state
// 2147483648 gives 0.0.
double Noise::white() {
  // xorshift32: plenty for noise, and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

namespace {

struct Coefficients {
  double w0, cosw, alpha;
};

// Returns w0 in radians per sample, its cosine and alpha = sin(w0)/(2q); a larger q gives a
// smaller alpha and a narrower band.
Coefficients prepare(double frequency, double q) {
  const double w0 = 2.0 * std::numbers::pi * frequency / sample_rate;
  return {w0, std::cos(w0), std::sin(w0) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::band_pass(double centre, double q) {
  const auto [w0, cosw, alpha] = prepare(centre, q);
  (void)w0;
  // Every coefficient is divided by a0, so operator() can use the recurrence with no a0 term.
  const double a0 = 1.0 + alpha;
  Biquad f;
  // b0 = -b2 and b1 = 0, so a constant input cancels and the gain at 0 Hz is zero.
  f.b0_ = alpha / a0;
  f.b1_ = 0.0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2.0 * cosw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::low_pass(double cutoff, double q) {
  const auto [w0, cosw, alpha] = prepare(cutoff, q);
  (void)w0;
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 - cosw) / 2.0 / a0;
  f.b1_ = (1.0 - cosw) / a0;
  // b0 + b1 + b2 equals 1 + a1 + a2 here, which gives unity gain at 0 Hz.
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * cosw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::high_pass(double cutoff, double q) {
  const auto [w0, cosw, alpha] = prepare(cutoff, q);
  (void)w0;
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 + cosw) / 2.0 / a0;
  f.b1_ = -(1.0 + cosw) / a0;
  // b0 + b1 + b2 sums to zero, so a constant offset is removed.
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * cosw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

// Each Biquad keeps its last two inputs and outputs, so one instance must filter a single stream,
// one sample at a time and in order.
double Biquad::operator()(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void add_tone(Samples& out, double start, double duration, const Tone& tone) {
  const int first = samples_for(start);
  const int count = samples_for(duration);
  if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<std::size_t>(first + count), 0.0);
  const double nyquist = sample_rate / 2.0;
  std::vector<double> phases(tone.partials.size(), 0.0);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double f = tone.frequency;
    // The pitch slides exponentially from frequency at t = 0 to glide_to at t = duration; for 2400
    // to 350 Hz it is about 917 Hz halfway.
    if (tone.glide_to > 0) f = tone.frequency * std::pow(tone.glide_to / tone.frequency, t / duration);
    f *= 1.0 + tone.vibrato_depth * std::sin(2.0 * std::numbers::pi * tone.vibrato_rate * t);
    // With attack 0.01 and decay 0.3, the envelope is about 0.37 at t = 0.31.
    double envelope = t < tone.attack ? t / tone.attack : std::exp(-(t - tone.attack) / tone.decay);
    const double left = duration - t;
    if (left < tone.release) envelope *= left / tone.release;
    double sample = 0.0;
    for (std::size_t h = 0; h < tone.partials.size(); ++h) {
      const double fh = f * static_cast<double>(h + 1);
      // Each partial's phase keeps accumulating, so glides and vibrato change pitch without jumps
      // in the waveform.
      phases[h] += 2.0 * std::numbers::pi * fh / sample_rate;
      if (fh < nyquist * 0.9) sample += tone.partials[h] * std::sin(phases[h]);
    }
    out[static_cast<std::size_t>(first + i)] += tone.amplitude * envelope * sample;
  }
}

std::vector<double> saw_partials(int count, double brightness) {
  std::vector<double> p;
  // For count 3 and brightness 0.8 this gives 1, 0.4 and about 0.213.
  for (int n = 1; n <= count; ++n) p.push_back(std::pow(brightness, n - 1) / n);
  return p;
}

std::vector<double> square_partials(int count, double brightness) {
  std::vector<double> p;
  for (int n = 1; n <= count; ++n) p.push_back(n % 2 == 1 ? std::pow(brightness, n - 1) / n : 0.0);
  return p;
}

void finish(Samples& samples, double peak) {
  double highest = 0.0;
  for (double s : samples) highest = std::max(highest, std::abs(s));
  // Silent input is left unscaled so that nothing is divided by zero.
  if (highest > 0.0) {
    for (double& s : samples) s *= peak / highest;
  }
  // The fade lasts 5 ms, or the whole buffer if that is shorter; the last sample is multiplied by
  // 0 and ends exactly at silence.
  const int fade = std::min(static_cast<int>(samples.size()), samples_for(0.005));
  for (int i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<double>(i) / fade;
  }
}

}  // namespace zenquo::cues
