// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clocks of a problem for a player given more time (Settings > Time). Every time the board
// measures against (the time bonus's window, the hint delays, Combat's answer and steal limits)
// passes through here, so that one factor stretches all of them alike.
#include <cstdint>

#include "app/game_settings.h"

namespace zenquo {

struct ProblemTiming {
  TimeAllowance allowance = TimeAllowance::normal;

  // False for no time limit: no countdown runs out and no time bonus is earned.
  bool limited() const { return allowance != TimeAllowance::unlimited; }
  // The seconds of the designed game that `t` seconds of this one count as, for the time bonus.
  double designed_seconds(double t) const;
  // A hint delay: hints are help, not a limit, so without a time limit they keep the delay chosen.
  double hint_delay(double designed) const;
  // Combat's answer and steal limits, in whole seconds as their countdowns show them; without a
  // time limit they are never reached.
  std::int16_t limit(std::int16_t designed) const;
};

}  // namespace zenquo
