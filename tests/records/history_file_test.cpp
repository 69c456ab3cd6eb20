// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::describe;
using testing::FakeClock;
using testing::kept_scores;
using testing::read_file;
using testing::settings_for;
using testing::TempFolder;
using testing::write_file;

using Scores = std::vector<std::int16_t>;

HistoryRecord record(std::string name, int game_code, bool time_trial, int score, int hint_delay, int way,
                     std::string date = "03-07-2001") {
  return {std::move(name),
          std::move(date),
          static_cast<std::int16_t>(game_code),
          time_trial,
          static_cast<std::int16_t>(score),
          static_cast<std::int16_t>(hint_delay),
          static_cast<std::int16_t>(way)};
}

std::string line_of(const HistoryRecord& r) { return format_history_line(r); }

TEST(HistoryFormat, TheDesignedExampleLineByteForByte) {
  EXPECT_EQ(format_history_line(record("Alex Doe", 203, false, 1180, 30, 1)),
            "\"Alex Doe\",\"03-07-2001\",203,#FALSE#,1180,30,1\r\n");
  EXPECT_EQ(format_history_line(record("Ann", 222, true, -45, 1000, 2, "12-31-1999")),
            "\"Ann\",\"12-31-1999\",222,#TRUE#,-45,1000,2\r\n");
}

// Quotes and commas are looked for many bytes at a time, and texts are checked for bytes above
// 127 a word at a time: a name of any length, plain or with one such byte anywhere, and one
// with blanks or more after its closing quote, reads back as itself.
TEST(HistoryFormat, NamesOfEveryLengthReadBack) {
  for (std::size_t length = 0; length <= 70; ++length) {
    for (std::size_t accent = 0; accent <= length; ++accent) {
      std::string name(length, 'n');
      std::string expected = name;
      if (accent < length) {
        // A Latin-1 letter, which reads as its UTF-8 form.
        name[accent] = '\xe9';
        expected = name.substr(0, accent) + "\xc3\xa9" + name.substr(accent + 1);
      }
      for (const char* after : {",", " ,", "x ,"}) {
        const std::string line = "\"" + name + "\"" + after + "\"01-02-2026\",101,#FALSE#,900,30,0\r\n";
        const std::optional<HistoryRecord> record = parse_history_line(line);
        ASSERT_TRUE(record.has_value()) << length << " " << accent << " " << after;
        EXPECT_EQ(record->name, expected) << length << " " << accent << " " << after;
        EXPECT_EQ(record->date, "01-02-2026");
        EXPECT_EQ(record->score, 900);
      }
    }
  }
}

TEST(HistoryFormat, AppendWritesTheDesignedLineWithTodaysDate) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Alex Doe", 203, false, choose_formula);
  FakeClock clock;
  clock.date = {2001, 3, 7};
  ASSERT_TRUE(FileHistoryStore(s.data_file_path).append(s, 1180, clock));
  clock.date = {2024, 11, 25};
  set_game_type(s, time_trial_game_type);
  s.hint_delay = hint_delay_none;
  ASSERT_TRUE(FileHistoryStore(s.data_file_path).append(s, -3, clock));
  EXPECT_EQ(read_file(s.data_file_path),
            "\"Alex Doe\",\"03-07-2001\",203,#FALSE#,1180,30,1\r\n"
            "\"Alex Doe\",\"11-25-2024\",203,#TRUE#,-3,1000,1\r\n");
}

TEST(HistoryFormat, RecordsReadBackWhole) {
  const HistoryRecord cases[] = {
      record("Doe, Alex", 203, false, 1180, 30, 1),
      record("  Alex Doe  ", 101, true, 0, 5, 0),
      record(" ", 121, false, -32768, 60, 2),
      record("Zoë Ångström", 202, true, 32767, 1000, 0),
      record("O'Brien, Pat-Lee (2nd)", 222, false, -1, 45, 2),
  };
  for (const HistoryRecord& r : cases) {
    std::string line = line_of(r);
    line.resize(line.size() - 2);
    const auto parsed = parse_history_line(line);
    ASSERT_TRUE(parsed.has_value()) << line;
    EXPECT_EQ(describe(*parsed), describe(r));
  }
}

// The reader looks at eight bytes at a time; the quote and the comma can fall on any of them.
TEST(HistoryFormat, NamesOfEveryLengthReadBackWhole) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  std::string bytes;
  std::vector<std::string> names;
  for (int length = 1; length <= 40; ++length) {
    std::string name;
    for (int i = 0; i < length; ++i) name += static_cast<char>(i % 5 == 4 ? ' ' : 'a' + (length + i) % 26);
    names.push_back(name);
    bytes += format_history_line(record(name, 101, false, length, 30, 0));
  }
  write_file(path, bytes);
  GameSettings s = settings_for(path);
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(kept_scores(settings_for(path, names[i])), Scores{static_cast<std::int16_t>(i + 1)})
        << "[" << names[i] << "]";
  }
}

TEST(HistoryFormat, NamesWithCommasAndBlanksSurviveTheFile) {
  TempFolder folder;
  FakeClock clock;
  const std::vector<std::string> names = {"Doe, Alex", "  Alex Doe  ", "Alex Doe"};
  for (const std::string& name : names) {
    GameSettings s = settings_for(folder.file("vexdata.txt"), name, 205);
    ASSERT_TRUE(FileHistoryStore(s.data_file_path).append(s, -20, clock)) << name;
  }
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, names);
  for (const std::string& name : names) {
    EXPECT_EQ(kept_scores(settings_for(s.data_file_path, name, 205)), Scores{-20}) << name;
  }
}

// What the reader makes of lines it did not write itself.
TEST(HistoryFormat, ReadingRules) {
  const struct {
    const char* line;
    const char* name;  // nullptr: the line is skipped
    int score;
  } cases[] = {
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1", "Ann", 1180},
      {"  \"Ann\",  \"03-07-2001\", 203,  #TRUE#, -5,  30, 1", "Ann", -5},
      {"\"Ann\" junk,\"03-07-2001\"x,203,#FALSE#,7,30,1", "Ann", 7},
      {"Ann Lee,03-07-2001,203,#FALSE#,7,30,1", "Ann Lee", 7},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1\r", "Ann", 1180},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,-32768,30,1", "Ann", -32768},
      {"\"\",\"03-07-2001\",203,#FALSE#,9,30,1", "", 9},
      // Blanks left around numbers and the flag by a hand edit.
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1 ", "Ann", 1180},
      {"\"Ann\",\"03-07-2001\",203 ,#TRUE#  ,-5 ,30 ,1  ", "Ann", -5},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1\r\n", "Ann", 1180},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1\n", "Ann", 1180},
      // Not seven fields of the right kinds.
      {"", nullptr, 0},
      {"   ", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1,4", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,11x0,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,FALSE,1180,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#false#,1180,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,+1180,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,32768,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,-32769,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,99999999999999999999,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1 x", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,11 80,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,- 1180,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1\t", nullptr, 0},
      // A line end inside makes it two lines.
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30\r,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1180,30,1\r\r", nullptr, 0},
      {"\"A\nn\",\"03-07-2001\",203,#FALSE#,1180,30,1", nullptr, 0},
      {"\"Ann,\"03-07-2001\",203,#FALSE#,1180,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FA\"Bob\",\"03-07-2001\",203,#FALSE#,1180,30,1", nullptr, 0},
      // A bare name with a quote in it could never be written back as itself.
      {"Bob\"s,\"03-07-2001\",101,#FALSE#,100,30,0", nullptr, 0},
      // Values the board cannot be set to.
      {"\"Ann\",\"03-07-2001\",100,#FALSE#,1,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",122,#FALSE#,1,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",201,#FALSE#,1,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",223,#FALSE#,1,30,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1,30,3", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1,30,-1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1,0,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1,7,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1,65,1", nullptr, 0},
      {"\"Ann\",\"03-07-2001\",203,#FALSE#,1,999,1", nullptr, 0},
      // The edges of the domains are still records.
      {"\"Ann\",\"03-07-2001\",101,#FALSE#,1,5,0", "Ann", 1},
      {"\"Ann\",\"03-07-2001\",121,#FALSE#,2,60,2", "Ann", 2},
      {"\"Ann\",\"03-07-2001\",202,#FALSE#,3,1000,0", "Ann", 3},
      {"\"Ann\",\"03-07-2001\",222,#FALSE#,4,55,2", "Ann", 4},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_history_line(c.line);
    if (c.name == nullptr) {
      EXPECT_FALSE(parsed.has_value()) << "[" << c.line << "] read as " << describe(*parsed);
    } else if (!parsed.has_value()) {
      ADD_FAILURE() << "[" << c.line << "] was skipped";
    } else {
      EXPECT_EQ(parsed->name, c.name) << c.line;
      EXPECT_EQ(parsed->score, c.score) << c.line;
    }
  }
}

TEST(HistoryFormat, ALineThatIsNotUtf8IsReadAsLatin1) {
  // "René" and "Zoë" from a single-byte writer, then the same names as UTF-8.
  const std::string latin1_rene = "\"Ren\xE9\",\"03-07-2001\",101,#FALSE#,10,30,0";
  const std::string latin1_zoe = "\"Zo\xEB\",\"03-07-2001\",105,#FALSE#,20,30,2";
  const std::string utf8_rene = "\"Ren\xC3\xA9\",\"03-07-2001\",101,#FALSE#,30,30,0";
  ASSERT_TRUE(parse_history_line(latin1_rene).has_value());
  EXPECT_EQ(parse_history_line(latin1_rene)->name, "Ren\xC3\xA9");
  EXPECT_EQ(parse_history_line(utf8_rene)->name, "Ren\xC3\xA9");

  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Ren\xC3\xA9", 101);
  write_file(s.data_file_path, latin1_rene + "\r\n" + latin1_zoe + "\r\n" + utf8_rene + "\r\n");
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, (std::vector<std::string>{"Ren\xC3\xA9", "Zo\xC3\xAB"}));
  EXPECT_EQ(kept_scores(s), (Scores{10, 30}));
  restore_player_settings(s, s.data_file_path, "Zo\xC3\xAB");
  EXPECT_EQ(s.game_code, 105);
  EXPECT_EQ(s.way_to_play, figure_formula);
  EXPECT_FALSE(s.new_player);
}

// The history of a few players; the comments give each line's role in the tests below.
const std::vector<HistoryRecord> mixed_history = {
    record("Ann", 105, false, 100, 30, 2),  // Ann's only Figure Formula game
    record("Bob", 210, true, 50, 45, 1),     record("Ann", 203, false, 110, 30, 1),  // collected
    record("ann", 203, false, 900, 30, 1),                                           // another player
    record("Ann", 203, true, 800, 30, 1),                                            // a Time Trial Game
    record("Ann", 203, false, 120, 1000, 1),  // another hint delay: collected
    record("Ann", 203, false, 700, 30, 0),    // another way to play
    record("Ann ", 203, false, 600, 30, 1),   // another player
    record("Ann", 204, false, 500, 30, 1),    // another game
    record("Ann", 203, false, -130, 5, 1),    // collected
    record("Ann", 207, true, 140, 40, 0),     // Ann's last game
};

std::string file_of(const std::vector<HistoryRecord>& records) {
  std::string bytes;
  for (const auto& r : records) bytes += format_history_line(r);
  return bytes;
}

TEST(HistoryReaders, CollectMatchesNameGameTypeAndWayButNotHintDelay) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  write_file(path, file_of(mixed_history));
  const struct {
    const char* name;
    int game_code;
    bool time_trial;
    int way;
    Scores expected;
  } cases[] = {
      {"Ann", 203, false, 1, {110, 120, -130}},
      {"ann", 203, false, 1, {900}},
      {"Ann ", 203, false, 1, {600}},
      {"Ann", 203, true, 1, {800}},
      {"Ann", 203, false, 0, {700}},
      {"Ann", 204, false, 1, {500}},
      {"Ann", 207, true, 0, {140}},
      {"Ann", 207, false, 0, {}},
      {"ANN", 203, false, 1, {}},
      {"Carol", 203, false, 1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kept_scores(settings_for(path, c.name, c.game_code, c.time_trial, c.way)), c.expected)
        << c.name << " " << c.game_code << " " << c.time_trial << " " << c.way;
  }
}

TEST(HistoryReaders, RestoreTakesTheLastRecordAndAnyFigureFormulaGame) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path, file_of(mixed_history));
  set_game_type(s, combat_game_type);
  s.sound_on = false;
  restore_player_settings(s, s.data_file_path, "Ann");
  EXPECT_EQ(s.game_code, 207);
  EXPECT_TRUE(s.time_trial_game);
  EXPECT_EQ(s.hint_delay, 40);
  EXPECT_EQ(s.way_to_play, calculate_value);
  EXPECT_EQ(s.game_type, time_trial_game_type);
  EXPECT_FALSE(s.new_player);
  EXPECT_TRUE(s.figure_tutorial_seen);
  // The file stores no Combat game: the restored Time Trial replaces it, flag and all.
  EXPECT_FALSE(s.combat_game);
  // Nor the sound, which stays as it was.
  EXPECT_FALSE(s.sound_on);
}

TEST(HistoryReaders, RestoreOfATenProblemPlayerWithoutFigureFormulaGames) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path, file_of(mixed_history));
  set_game_type(s, time_trial_game_type);
  restore_player_settings(s, s.data_file_path, "ann");
  EXPECT_EQ(s.game_code, 203);
  EXPECT_FALSE(s.time_trial_game);
  EXPECT_EQ(s.hint_delay, 30);
  EXPECT_EQ(s.way_to_play, choose_formula);
  EXPECT_EQ(s.game_type, ten_problem_game);
  EXPECT_FALSE(s.new_player);
  EXPECT_FALSE(s.figure_tutorial_seen);
}

TEST(HistoryReaders, RestoreLeavesASeenTutorialSeenAndAnUnknownNameUntouched) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path, file_of(mixed_history));
  s.figure_tutorial_seen = true;
  restore_player_settings(s, s.data_file_path, "Bob");
  EXPECT_TRUE(s.figure_tutorial_seen);
  EXPECT_EQ(s.game_code, 210);

  GameSettings fresh = settings_for(s.data_file_path);
  restore_player_settings(fresh, fresh.data_file_path, "Carol");
  const GameSettings defaults;
  EXPECT_TRUE(fresh.new_player);
  EXPECT_EQ(fresh.game_code, defaults.game_code);
  EXPECT_EQ(fresh.hint_delay, defaults.hint_delay);
  EXPECT_EQ(fresh.way_to_play, defaults.way_to_play);
  EXPECT_EQ(fresh.game_type, defaults.game_type);
}

TEST(HistoryReaders, KnownPlayersInFirstMetOrderComparedExactly) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path, file_of(mixed_history) + file_of({record("", 101, false, 1, 30, 0)}) +
                                   "\"Dora\",\"03-07-2001\",101,#FALSE#,1,30,7\r\n");
  s.known_players = {"left over"};
  s.known_players = load_known_players(s.data_file_path);
  // The nameless record and Dora's record with way 7 add nobody.
  EXPECT_EQ(s.known_players, (std::vector<std::string>{"Ann", "Bob", "ann", "Ann "}));
}

TEST(HistoryReaders, ANameIsListedWhereItsFirstTrustworthyRecordStands) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path,
             "\"Eve\",\"03-07-2001\",101,#FALSE#,1,30,9\r\n"
             "\"Ann\",\"03-07-2001\",101,#FALSE#,1,30,0\r\n"
             "\"Eve\",\"03-07-2001\",101,#FALSE#,1,30,0\r\n");
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, (std::vector<std::string>{"Ann", "Eve"}));
}

// Found by fuzzing: a bare name with a quote was listed at sign-in, and the first game under it
// was saved between quotes and read back as another, shorter name.
TEST(HistoryReaders, ABareNameWithAQuoteIsNotAPlayer) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path,
             "Bob\"s,\"03-07-2001\",101,#FALSE#,100,30,0\r\n"
             "\"Ann\",\"03-07-2001\",101,#FALSE#,1,30,0\r\n");
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, (std::vector<std::string>{"Ann"}));
}

TEST(HistoryReaders, ManyPlayersEachListedOnce) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  std::vector<std::string> expected;
  for (int i = 0; i < 5000; ++i) expected.push_back("Player " + std::to_string(i * 7919 % 100003));
  std::string bytes;
  for (int round = 0; round < 3; ++round) {
    for (const std::string& name : expected)
      bytes += format_history_line(record(name, 101, false, round, 30, 0));
  }
  write_file(s.data_file_path, bytes);
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, expected);
}

TEST(HistoryReaders, AFirstStartCreatesAnEmptyFile) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Ann");
  const GameSettings before = s;
  EXPECT_TRUE(kept_scores(s).empty());  // a missing file has no records
  ASSERT_TRUE(ensure_history_file(s.data_file_path));
  EXPECT_EQ(read_file(s.data_file_path), "");
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_TRUE(s.known_players.empty());
  restore_player_settings(s, s.data_file_path, "Ann");
  EXPECT_TRUE(s.new_player);
  EXPECT_EQ(s.game_code, before.game_code);
  EXPECT_TRUE(kept_scores(s).empty());
}

TEST(HistoryReaders, EnsureLeavesAnExistingFileUnchanged) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  const std::string bytes = file_of(mixed_history) + "\"Ann\",\"03-0";
  write_file(s.data_file_path, bytes);
  ASSERT_TRUE(ensure_history_file(s.data_file_path));
  EXPECT_EQ(read_file(s.data_file_path), bytes);
}

// Power was lost three times while a line was written: twice long ago, after which the game went
// on appending, and once just now. Each fragment is skipped, everything around it counts.
TEST(HistoryReaders, TornLinesAreSkippedAndTheNextRecordStartsAFreshLine) {
  const std::string fixture =
      "\"Ann\",\"03-01-2001\",203,#FALSE#,100,30,1\r\n"
      "\"Bob\",\"03-01-2001\",203,#FALSE#,200,30,1\r\n"
      "\"Carol\",\"03-02-2001\",203,#FA\r\n"
      "\"Ann\",\"03-02-2001\",203,#FALSE#,300,30,1\r\n"
      "\"Dan\r\n"
      "\"Ann\",\"03-02-2001\",203,#FALSE#,310,30,1\r\n"
      "\"Ann\",\"03-03-2001\",203,#FALSE#,4";
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Ann", 203, false, choose_formula);
  write_file(s.data_file_path, fixture);

  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(kept_scores(s), (Scores{100, 300, 310}));

  FakeClock clock;
  ASSERT_TRUE(FileHistoryStore(s.data_file_path).append(s, 500, clock));
  EXPECT_EQ(read_file(s.data_file_path), fixture + "\r\n\"Ann\",\"03-07-2001\",203,#FALSE#,500,30,1\r\n");
  EXPECT_EQ(kept_scores(s), (Scores{100, 300, 310, 500}));
}

TEST(HistoryReaders, ALastLineEndingInCrAloneStillLetsTheNextRecordThrough) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Ann", 203, false, choose_formula);
  write_file(s.data_file_path, "\"Ann\",\"03-01-2001\",203,#FALSE#,100,30,1\r");
  FakeClock clock;
  ASSERT_TRUE(FileHistoryStore(s.data_file_path).append(s, 200, clock));
  EXPECT_EQ(kept_scores(s), (Scores{100, 200}));
}

// Lines cross the edges of the read blocks everywhere in a long file. A line longer than any
// record the game can write is passed over, and the records after it still count.
TEST(HistoryReaders, LinesAcrossReadBlocksAndLongerThanAnyRecord) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Ann", 101);
  std::string bytes;
  Scores expected;
  for (int i = 0; i < 60000; ++i) {
    bytes += format_history_line(record(i % 3 == 0 ? "Ann" : "Bob", 101, false, i % 30000, 30, 0));
    if (i % 3 == 0) expected.push_back(static_cast<std::int16_t>(i % 30000));
  }
  const std::string longest_name(32767 * 3, 'x');
  bytes += format_history_line(record(longest_name, 101, false, 1, 30, 0));
  bytes += format_history_line(record(std::string(3 << 20, 'y'), 101, false, 1, 30, 0));
  bytes += format_history_line(record("Ann", 101, false, -7, 30, 0));
  expected.push_back(-7);
  write_file(s.data_file_path, bytes);
  EXPECT_EQ(kept_scores(s), expected);
  s.known_players = load_known_players(s.data_file_path);
  ASSERT_EQ(s.known_players.size(), 3u);
  EXPECT_EQ(s.known_players[0], "Ann");
  EXPECT_EQ(s.known_players[1], "Bob");
  EXPECT_TRUE(s.known_players[2] == longest_name) << "the longest name the sign-in takes came back altered";
}

// Files written or edited elsewhere: line ends of another system, a byte-order mark from an
// editor, and each file's records must all count. Before, a CR alone hid the records on both
// sides of it and a byte-order mark hid the first record.
TEST(HistoryReaders, EveryKindOfLineEndAndAByteOrderMark) {
  const std::string ann1 = "\"Ann\",\"03-01-2001\",101,#FALSE#,10,30,0";
  const std::string bob = "\"Bob\",\"03-01-2001\",101,#FALSE#,20,30,0";
  const std::string ann2 = "\"Ann\",\"03-02-2001\",101,#FALSE#,30,30,0";
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"CR LF", ann1 + "\r\n" + bob + "\r\n" + ann2 + "\r\n"},
      {"LF", ann1 + "\n" + bob + "\n" + ann2 + "\n"},
      {"CR", ann1 + "\r" + bob + "\r" + ann2 + "\r"},
      {"one CR among CR LF", ann1 + "\r\n" + bob + "\r" + ann2 + "\r\n"},
      {"mixed, no last end", ann1 + "\r" + bob + "\n" + ann2},
      {"byte-order mark", "\xEF\xBB\xBF" + ann1 + "\r\n" + bob + "\r\n" + ann2 + "\r\n"},
      {"byte-order mark, CR", "\xEF\xBB\xBF" + ann1 + "\r" + bob + "\r" + ann2},
      {"blank lines between", "\r\n" + ann1 + "\r\n\r\n" + bob + "\n\n\r\r" + ann2 + "\r\n\r\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    GameSettings s = settings_for(folder.file("vexdata.txt"), "Ann", 101);
    write_file(s.data_file_path, c.bytes);
    s.known_players = load_known_players(s.data_file_path);
    EXPECT_EQ(s.known_players, (std::vector<std::string>{"Ann", "Bob"})) << c.label;
    EXPECT_EQ(kept_scores(s), (Scores{10, 30})) << c.label;
    GameSettings bob_settings = settings_for(s.data_file_path);
    restore_player_settings(bob_settings, bob_settings.data_file_path, "Bob");
    EXPECT_FALSE(bob_settings.new_player) << c.label;
  }
}

// The encoding is judged for each text on its own: one stray byte in the date made the whole line
// Latin-1 and so turned "Zoë" into a second, garbled player.
TEST(HistoryReaders, EachTextOfALineHasItsOwnEncoding) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"), "Zo\xC3\xAB", 101);
  write_file(s.data_file_path,
             "\"Zo\xC3\xAB\",\"03-07-2001\",101,#FALSE#,10,30,0\r\n"
             "\"Zo\xC3\xAB\",\"03-07-2001\xFF\",101,#FALSE#,20,30,0\r\n"
             "\"Zo\xEB\",\"03-07-2001\",101,#FALSE#,30,30,0\r\n"
             "\"Ren\xE9\",\"03-\xC3\xA9-2001\",101,#FALSE#,40,30,0\r\n");
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_EQ(s.known_players, (std::vector<std::string>{"Zo\xC3\xAB", "Ren\xC3\xA9"}));
  EXPECT_EQ(kept_scores(s), (Scores{10, 20, 30}));
  const auto mixed = parse_history_line("\"Zo\xC3\xAB\",\"03-07-2001\xFF\",101,#FALSE#,20,30,0");
  ASSERT_TRUE(mixed.has_value());
  EXPECT_EQ(mixed->name, "Zo\xC3\xAB");
  EXPECT_EQ(mixed->date, "03-07-2001\xC3\xBF");
}

// What lies at the path may be a pipe nobody writes, an endless device or a folder. The game
// must start with an empty list and say that a result cannot be saved; nothing may wait, spin or
// fill memory (the alarm ends the run if anything does not come back).
TEST(HistoryReaders, APathThatIsNotARegularFileIsAnUnreadableHistory) {
  TempFolder folder;
  const std::string fifo = folder.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(folder.file("folder").c_str(), 0700), 0);
  for (const std::string& target :
       {fifo, std::string("/dev/zero"), std::string("/dev/urandom"), folder.file("folder")}) {
    const std::string link = folder.file("vexdata.txt");
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << target;
    ::alarm(20);
    GameSettings s = settings_for(link, "Ann");
    const GameSettings before = s;
    FakeClock clock;
    EXPECT_FALSE(ensure_history_file(s.data_file_path)) << target;
    s.known_players = load_known_players(s.data_file_path);
    EXPECT_TRUE(s.known_players.empty()) << target;
    restore_player_settings(s, s.data_file_path, "Ann");
    EXPECT_TRUE(s.new_player) << target;
    EXPECT_EQ(s.game_code, before.game_code) << target;
    EXPECT_TRUE(kept_scores(s).empty()) << target;
    EXPECT_FALSE(FileHistoryStore(s.data_file_path).append(s, 5, clock)) << target;
    ::alarm(0);
  }
}

}  // namespace
}  // namespace zenquo
