// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks and the screenshot tool hand the game instead of the machine's clock and
// its sound: a clock that moves only when told to, and a sound sink that plays nothing.
#include "app/clock.h"
#include "app/sound.h"

namespace zenquo::tools {

class StillClock final : public Clock {
 public:
  StillClock(double start_seconds, LocalDate date) : seconds(start_seconds), date_(date) {}
  double now() const override { return seconds; }
  LocalDate today() const override { return date_; }
  // Noon, whatever the hand-moved seconds say.
  int time_of_day() const override { return 12 * 3600; }
  double seconds;  // moved by hand, by those who need time to pass

 private:
  LocalDate date_;
};

class SilentSound final : public SoundSink {
 public:
  void play(Cue) override { ++played; }
  void beep() override { ++played; }
  long played = 0;  // cues and beeps asked for, a sign of work done
};

}  // namespace zenquo::tools
