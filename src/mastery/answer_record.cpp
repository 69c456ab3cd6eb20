// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastery/answer_record.h"

#include "catalogue/catalogue.h"

namespace zenquo {
namespace {

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The caller must keep month within 1 to 12, since it indexes days[month - 1]; February of 2024
  // gives 29, of 2100 gives 28.
  return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

}  // namespace

bool is_valid_answer(const AnswerRecord& r) {
  // The month's range is checked before days_in_month runs, and && stops at the first false, so
  // days is never indexed out of range.
  const bool date_ok = r.date.year >= 1 && r.date.year <= 9999 && r.date.month >= 1 && r.date.month <= 12 &&
                       r.date.day >= 1 && r.date.day <= days_in_month(r.date.year, r.date.month);
  return date_ok && r.time_of_day >= 0 && r.time_of_day < 24 * 60 * 60 && is_valid_game_code(r.game_code) &&
         r.way_to_play >= calculate_value && r.way_to_play <= figure_formula &&
         r.option >= ten_problem_game && r.option <= combat_game_type && r.function >= 1 &&
         r.function <= function_count && family_of_variant(r.variant) == r.function && r.tenths >= 0 &&
         r.tenths <= max_answer_tenths && r.hints >= 0 && r.hints <= 4 &&
         static_cast<int>(r.time_allowance) >= 0 && static_cast<int>(r.time_allowance) < time_allowance_count;
}

// Howard Hinnant's days_from_civil: exact for every date of the proleptic Gregorian calendar.
std::int32_t day_number(const LocalDate& date) {
  // January and February count as the last months of the year before, so a leap day falls at the
  // end of y; for 1970-01-01, y=1969, era 4, year_of_era 369, day_of_year 306, day_of_era 135080,
  // and 584388 + 135080 - 719468 gives 0.
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

}  // namespace zenquo
