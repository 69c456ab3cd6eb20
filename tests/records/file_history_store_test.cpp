// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history as the program keeps it: the board and the score summary reach the file through
// this store, so it must write and read exactly what the file's own functions do.
#include "records/file_history_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "history_fixture.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::FakeClock;
using testing::read_file;
using testing::settings_for;
using testing::TempFolder;

using Scores = std::vector<std::int16_t>;

TEST(FileHistoryStore, AppendsTheFilesLineAndCollectsItBack) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Alex Doe", 203, false, choose_formula);
  s.last_game_score = 7;
  FakeClock clock;
  FileHistoryStore file_store(s.data_file_path);
  HistoryStore& store = file_store;

  ASSERT_TRUE(store.append(s, 1180, clock));
  ASSERT_TRUE(store.append(s, -45, clock));
  EXPECT_EQ(read_file(s.data_file_path),
            "\"Alex Doe\",\"03-07-2001\",203,#FALSE#,1180,30,1\r\n"
            "\"Alex Doe\",\"03-07-2001\",203,#FALSE#,-45,30,1\r\n");
  EXPECT_EQ(store.collect_game_scores(s), (Scores{1180, -45}));
  EXPECT_EQ(store.collect_game_scores(s), collect_game_scores(s.data_file_path, s.player_name, s.game_code,
                                                              s.time_trial_game, s.way_to_play));
  // Keeping a game is all it does: the settings stay the caller's.
  EXPECT_EQ(s.last_game_score, 7);

  GameSettings time_trial = s;
  time_trial.time_trial_game = true;
  EXPECT_EQ(store.collect_game_scores(time_trial), Scores{});
}

TEST(FileHistoryStore, AnAppendThatCannotReachTheFileSaysSo) {
  TempFolder folder;
  const GameSettings s = settings_for(folder.file("no such folder/vexdata.txt"), "Alex Doe");
  FakeClock clock;
  FileHistoryStore store(s.data_file_path);
  EXPECT_FALSE(store.append(s, 900, clock));
  EXPECT_EQ(store.collect_game_scores(s), Scores{});
}

}  // namespace
}  // namespace zenquo
