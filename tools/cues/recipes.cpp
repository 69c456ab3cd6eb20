// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace zenquo::cues {
namespace {

// Equal-tempered pitches used below.
constexpr double c3 = 130.81, g3 = 196.00, a3 = 220.00, c4 = 261.63, d4 = 293.66, e4 = 329.63, g4 = 392.00,
                 b4 = 493.88, c5 = 523.25, d5 = 587.33, e5 = 659.26, g5 = 783.99, c6 = 1046.50;

void mix(Samples& out, const Samples& part, double start, double gain) {
  const auto first = static_cast<std::size_t>(samples_for(start));
  if (out.size() < first + part.size()) out.resize(first + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) out[first + i] += gain * part[i];
}

// A burst of filtered noise: claps, drum strokes, the breath of a crowd.
Samples noise_burst(Noise& noise, double duration, double decay, Biquad filter, double attack = 0.001) {
  Samples burst(static_cast<std::size_t>(samples_for(duration)));
  for (std::size_t i = 0; i < burst.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    burst[i] = filter(noise.white()) * envelope;
  }
  return burst;
}

// Click: two quick wooden mallet notes, a fifth apart, like a marimba.
Samples click() {
  Samples out;
  Tone note;
  note.amplitude = 0.5;
  note.attack = 0.002;
  note.decay = 0.04;
  note.release = 0.01;
  note.partials = {1.0, 0.0, 0.0, 0.3};
  note.frequency = g5;
  add_tone(out, 0.0, 0.12, note);
  note.frequency = c6;
  add_tone(out, 0.045, 0.13, note);
  finish(out, 0.7);
  return out;
}

// Right answer: a short pick-up chord and a long bright major chord of brass.
Samples tada() {
  Samples out;
  Tone brass;
  brass.partials = saw_partials(10, 0.8);
  brass.amplitude = 0.2;
  brass.attack = 0.015;
  brass.decay = 0.25;
  for (double f : {g4, b4, d5}) {
    brass.frequency = f;
    add_tone(out, 0.0, 0.13, brass);
  }
  brass.attack = 0.03;
  brass.decay = 0.55;
  brass.release = 0.2;
  brass.vibrato_depth = 0.006;
  for (double f : {c4, c5, e5, g5}) {
    brass.frequency = f;
    add_tone(out, 0.17, 1.1, brass);
  }
  finish(out, 0.8);
  return out;
}

// Wrong answer: a soft "uh-oh", two hollow notes falling a fourth.
Samples wrong_answer() {
  Samples out;
  Tone note;
  note.partials = square_partials(9, 0.8);
  note.amplitude = 0.4;
  note.attack = 0.01;
  note.decay = 0.3;
  note.release = 0.04;
  note.frequency = d4;
  add_tone(out, 0.0, 0.16, note);
  note.frequency = a3;
  note.glide_to = 207.65;
  note.decay = 0.35;
  note.release = 0.1;
  add_tone(out, 0.2, 0.4, note);
  finish(out, 0.7);
  return out;
}

// New problem: a zap that falls from high to low with a fast warble, and its echo.
Samples laser() {
  Samples out;
  Tone zap;
  zap.frequency = 2400.0;
  zap.glide_to = 350.0;
  zap.partials = {1.0, 0.0, 0.25};
  zap.amplitude = 0.5;
  zap.attack = 0.003;
  zap.decay = 0.2;
  zap.release = 0.03;
  zap.vibrato_depth = 0.03;
  zap.vibrato_rate = 30.0;
  add_tone(out, 0.0, 0.32, zap);
  zap.amplitude = 0.15;
  add_tone(out, 0.07, 0.32, zap);
  finish(out, 0.7);
  return out;
}

// Applause: a small crowd clapping, each pair of hands with its own pitch and pace.
Samples applause() {
  Noise noise(0xA991A05E);
  const double length = 2.3;
  Samples out(static_cast<std::size_t>(samples_for(length)), 0.0);
  for (int clapper = 0; clapper < 28; ++clapper) {
    const double centre = 900.0 + 1700.0 * noise.unit();
    const double pace = 1.0 / (3.5 + 2.0 * noise.unit());
    const double stop = 1.3 + 0.9 * noise.unit();
    for (double t = 0.25 * noise.unit(); t < stop; t += pace * (0.85 + 0.3 * noise.unit())) {
      // The crowd swells in quickly and thins out towards the end.
      const double swell = std::min(1.0, t / 0.2) * (t > 1.4 ? std::exp(-(t - 1.4) / 0.4) : 1.0);
      mix(out, noise_burst(noise, 0.04, 0.006, Biquad::band_pass(centre, 1.5)), t,
          swell * (0.7 + 0.3 * noise.unit()));
    }
  }
  out.resize(static_cast<std::size_t>(samples_for(length)));
  finish(out, 0.75);
  return out;
}

// Cheer: a crowd shouting "woo!" over the rush of its breath, with two whistles.
Samples cheer() {
  Noise noise(0xC4EE7u);
  const double length = 2.3;
  Samples out(static_cast<std::size_t>(samples_for(length)), 0.0);
  for (int voice = 0; voice < 12; ++voice) {
    const bool low = voice % 2 == 0;
    Tone shout;
    shout.frequency = (low ? 130.0 : 240.0) * (1.0 + 0.35 * noise.unit());
    shout.glide_to = shout.frequency * 1.35;
    shout.partials = saw_partials(24, 0.92);
    shout.amplitude = 0.3;
    shout.attack = 0.12;
    shout.decay = 0.9;
    shout.release = 0.35;
    shout.vibrato_depth = 0.02;
    shout.vibrato_rate = 5.0 + 2.0 * noise.unit();
    Samples raw;
    const double start = 0.3 * noise.unit();
    add_tone(raw, 0.0, std::min(1.3 + 0.6 * noise.unit(), length - start), shout);
    // Two formants turn the buzz into an open vowel.
    Biquad first = Biquad::band_pass(low ? 600.0 : 750.0, 4.0);
    Biquad second = Biquad::band_pass(low ? 1000.0 : 1250.0, 5.0);
    for (double& s : raw) s = first(s) + 0.6 * second(s);
    mix(out, raw, start, 1.0);
  }
  Biquad breath = Biquad::band_pass(1200.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double swell = std::min(1.0, t / 0.15) * (t > 1.5 ? std::exp(-(t - 1.5) / 0.3) : 1.0);
    out[i] += 0.35 * swell * breath(noise.white());
  }
  Tone whistle;
  whistle.partials = {1.0};
  whistle.amplitude = 0.08;
  whistle.attack = 0.05;
  whistle.decay = 1.0;
  whistle.release = 0.1;
  whistle.vibrato_depth = 0.01;
  whistle.frequency = 2200.0;
  whistle.glide_to = 2900.0;
  add_tone(out, 0.3, 0.5, whistle);
  whistle.frequency = 2600.0;
  whistle.glide_to = 1900.0;
  add_tone(out, 0.95, 0.45, whistle);
  out.resize(static_cast<std::size_t>(samples_for(length)));
  finish(out, 0.75);
  return out;
}

// Promotion: a rising brass arpeggio, a timpani stroke and a swelling string chord.
Samples promotion() {
  Noise noise(0xD5915u);
  Samples out;
  Tone brass;
  brass.partials = saw_partials(8, 0.75);
  brass.amplitude = 0.22;
  brass.attack = 0.02;
  brass.decay = 0.2;
  brass.release = 0.05;
  const double arpeggio[] = {c4, g4, c5, e5};
  for (int i = 0; i < 4; ++i) {
    brass.frequency = arpeggio[i];
    add_tone(out, 0.12 * i, 0.45, brass);
  }
  const double hit = 0.48;
  Tone timpani;
  timpani.frequency = 98.0;
  timpani.glide_to = 92.0;
  timpani.partials = {1.0, 0.3, 0.1};
  timpani.amplitude = 0.6;
  timpani.attack = 0.004;
  timpani.decay = 0.5;
  timpani.release = 0.1;
  add_tone(out, hit, 1.4, timpani);
  mix(out, noise_burst(noise, 0.08, 0.02, Biquad::low_pass(500.0)), hit, 0.6);
  Samples strings;
  Tone bow;
  bow.partials = saw_partials(12, 0.85);
  bow.amplitude = 0.07;
  bow.attack = 0.25;
  bow.decay = 1.2;
  bow.release = 0.4;
  bow.vibrato_depth = 0.004;
  for (double f : {c3, g3, c4, e4, g4, d5, e5}) {
    for (double detune : {0.996, 1.0, 1.004}) {
      bow.frequency = f * detune;
      bow.vibrato_rate = 4.5 + 1.5 * noise.unit();
      add_tone(strings, 0.0, 1.9, bow);
    }
  }
  Biquad soften = Biquad::low_pass(4500.0);
  for (double& s : strings) s = soften(s);
  mix(out, strings, hit, 1.0);
  finish(out, 0.8);
  return out;
}

Samples snare_stroke(Noise& noise, double level) {
  Samples stroke = noise_burst(noise, 0.09, 0.025, Biquad::band_pass(3500.0, 0.7));
  Tone body;
  body.frequency = 185.0;
  body.amplitude = 0.5;
  body.attack = 0.001;
  body.decay = 0.03;
  body.release = 0.01;
  add_tone(stroke, 0.0, 0.09, body);
  for (double& s : stroke) s *= level;
  return stroke;
}

// Drum roll: a snare roll that grows from soft to loud and lands on a crash as the splash's
// title appears (about four seconds after the first tick).
Samples drum_roll() {
  Noise noise(0xD2E11u);
  const double roll_end = 4.05;
  Samples out;
  int hand = 0;
  for (double t = 0.0; t < roll_end;) {
    const double progress = t / roll_end;
    const double level = (0.25 + 0.75 * progress * progress) * (hand++ % 2 == 0 ? 1.0 : 0.88);
    mix(out, snare_stroke(noise, level), std::max(0.0, t + 0.004 * noise.white()), 1.0);
    t += 1.0 / (14.0 + 8.0 * progress);
  }
  mix(out, snare_stroke(noise, 1.4), roll_end, 1.0);
  Tone bass;
  bass.frequency = 90.0;
  bass.glide_to = 55.0;
  bass.amplitude = 0.5;
  bass.attack = 0.002;
  bass.decay = 0.25;
  bass.release = 0.1;
  add_tone(out, roll_end, 0.6, bass);
  Biquad shimmer = Biquad::high_pass(4000.0);
  mix(out, noise_burst(noise, 1.2, 0.45, shimmer, 0.003), roll_end, 0.9);
  finish(out, 0.8);
  return out;
}

// The alert beep: a plain, soft tone.
Samples beep() {
  Samples out;
  Tone tone;
  tone.frequency = 880.0;
  tone.partials = {1.0, 0.15};
  tone.amplitude = 0.5;
  tone.attack = 0.005;
  tone.decay = 1.0;
  tone.release = 0.05;
  add_tone(out, 0.0, 0.2, tone);
  finish(out, 0.6);
  return out;
}

// No default: a cue added to the game but not here is a -Wswitch warning, an error in the tests.
decltype(CueRecipe::make) recipe_for(Cue cue) {
  switch (cue) {
    case Cue::cheer: return cheer;
    case Cue::right_answer: return tada;
    case Cue::wrong_answer: return wrong_answer;
    case Cue::click: return click;
    case Cue::applause: return applause;
    case Cue::new_problem: return laser;
    case Cue::promotion: return promotion;
    case Cue::drum_roll: return drum_roll;
  }
  return nullptr;
}

}  // namespace

const std::vector<CueRecipe>& cue_recipes() {
  static const std::vector<CueRecipe> recipes = [] {
    std::vector<CueRecipe> all;
    for (Cue cue : all_cues) all.push_back({std::string(cue_file(cue)), recipe_for(cue)});
    all.push_back({beep_file, beep});
    return all;
  }();
  return recipes;
}

}  // namespace zenquo::cues
