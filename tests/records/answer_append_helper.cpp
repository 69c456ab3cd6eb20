// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the game, as far as the answer file is concerned: it appends answers from its
// own process so that the fault tests can run two writers at once or kill one midway.
//
//   answer_append_helper <path> <player> <count>   answers whose parameter a runs 0 .. count-1
//
// Exit status: 0 when every answer was kept, 3 at the first that was not, 2 on bad usage (the
// sanitizers use 1 and 23 of their own).
#include <cstdlib>
#include <string>

#include "records/answer_file.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  zenquo::AnswerRecord answer;
  answer.date = {2001, 3, 7};
  answer.time_of_day = 36000;
  answer.player = argv[2];
  answer.game_code = 101;
  answer.tenths = 42;
  answer.right = true;
  answer.points = 110;
  const long count = std::strtol(argv[3], nullptr, 10);
  for (long i = 0; i < count; ++i) {
    answer.a = static_cast<std::int16_t>(i % 32768);
    if (!zenquo::append_answer_record(argv[1], answer)) return 3;
  }
  return 0;
}
