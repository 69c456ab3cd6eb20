// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/problem_timing.h"

#include <cmath>

#include "app/rounding.h"

namespace zenquo {

double ProblemTiming::designed_seconds(double t) const {
  return limited() ? t / time_factor(allowance) : t;
}

double ProblemTiming::hint_delay(double designed) const {
  return limited() ? designed * time_factor(allowance) : designed;
}

std::int16_t ProblemTiming::limit(std::int16_t designed) const {
  // Rounded up: a stretched limit never gives less than the factor promises.
  return saturate16(static_cast<long>(std::ceil(designed * (limited() ? time_factor(allowance) : 1.0))));
}

}  // namespace zenquo
