// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time comes in from outside so that tests can move it forward tick by tick.

namespace zenquo {

struct LocalDate {
  int year = 2001;
  int month = 1;
  int day = 1;
  bool operator==(const LocalDate&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a clock that never goes back (midnight and changes of the system clock do not
  // touch it). Every duration of the game is a difference of two of these readings.
  virtual double now() const = 0;
  // Today's date on the local calendar, for the history file.
  virtual LocalDate today() const = 0;
  // Seconds since local midnight, 0 to 86399: when an answer was given, for the answer record.
  virtual int time_of_day() const = 0;
};

// The real clocks of the machine.
class SystemClock final : public Clock {
 public:
  double now() const override;
  LocalDate today() const override;
  int time_of_day() const override;
};

}  // namespace zenquo
