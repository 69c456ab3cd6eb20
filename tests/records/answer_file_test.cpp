// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer file's line format, and its reader on damaged and hostile files.
#include "records/answer_file.h"
#include "records/file_answer_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "answer_fixture.h"
#include "history_fixture.h"
#include "records/history_lines.h"

namespace zenquo {
namespace {

using namespace std::string_literals;

using testing::describe;
using testing::read_answers;
using testing::read_file;
using testing::sample_answer;
using testing::sample_line;
using testing::TempFolder;
using testing::write_file;

TEST(AnswerFile, TheFileLiesBesideTheHistory) {
  const struct {
    std::string history;
    std::string answers;
  } cases[] = {
      {"vexdata.txt", "vexanswers.txt"},
      {"/home/ann/.local/share/zenquo/vexdata.txt", "/home/ann/.local/share/zenquo/vexanswers.txt"},
      {"/vexdata.txt", "/vexanswers.txt"},
      {"games/other.txt", "games/vexanswers.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_file_path(c.history), c.answers) << c.history;
}

TEST(AnswerFile, ALineAsWritten) { EXPECT_EQ(format_answer_line(sample_answer()), sample_line); }

// A game with more time carries its factor in tenths before the name; one timed as designed is
// written as lines always were, so that lines of older games and of this one read alike.
TEST(AnswerFile, AGameWithMoreTimeIsMarked) {
  const std::string head = "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,";
  const struct {
    TimeAllowance allowance;
    std::string line;
  } cases[] = {
      {TimeAllowance::normal, head + "\"Alex Doe\"\r\n"},
      {TimeAllowance::one_and_a_half, head + "15,\"Alex Doe\"\r\n"},
      {TimeAllowance::twice, head + "20,\"Alex Doe\"\r\n"},
      {TimeAllowance::three_times, head + "30,\"Alex Doe\"\r\n"},
      {TimeAllowance::unlimited, head + "0,\"Alex Doe\"\r\n"},
  };
  for (const auto& c : cases) {
    AnswerRecord r = sample_answer();
    r.time_allowance = c.allowance;
    EXPECT_EQ(format_answer_line(r), c.line);
    const auto back = parse_answer_line(c.line);
    ASSERT_TRUE(back.has_value()) << c.line;
    EXPECT_EQ(*back, r) << c.line;
  }
  // A name that looks like the field is still the name.
  AnswerRecord named = sample_answer("20,\"Ann");
  named.time_allowance = TimeAllowance::twice;
  const auto back = parse_answer_line(format_answer_line(named));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, named);
  // A line written before the field existed reads as a game timed as designed.
  ASSERT_TRUE(parse_answer_line(sample_line).has_value());
  EXPECT_EQ(parse_answer_line(sample_line)->time_allowance, TimeAllowance::normal);
}

// The more-time field takes only the factors the game offers, and never the designed one.
TEST(AnswerFile, AMoreTimeFieldOutOfItsRangeIsNoRecord) {
  const std::string head = "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,";
  for (const std::string field : {"10", "1", "25", "40", "-15", "+20", "2.0", "", "20 ", " 20", "300"}) {
    EXPECT_FALSE(parse_answer_line(head + field + ",\"Alex Doe\"").has_value()) << "[" << field << "]";
  }
  AnswerRecord r = sample_answer();
  r.time_allowance = static_cast<TimeAllowance>(5);
  EXPECT_EQ(format_answer_line(r), "");
}

// Every field at the edges of its range, and names the history keeps, read back as written.
TEST(AnswerFile, EveryRecordReadsBackAsItself) {
  const std::vector<std::function<void(AnswerRecord&)>> changes = {
      [](AnswerRecord&) {},
      [](AnswerRecord& r) { r.player = "Doe, Alex"; },
      [](AnswerRecord& r) { r.player = " Alex  "; },
      [](AnswerRecord& r) { r.player = "Say \"Hi\""; },
      [](AnswerRecord& r) { r.player = "\",\""; },
      [](AnswerRecord& r) { r.player = ""; },
      [](AnswerRecord& r) { r.player = "Zo\xC3\xAB \xE6\x97\xA5"; },
      [](AnswerRecord& r) {
        r.date = {9999, 12, 31};
      },
      [](AnswerRecord& r) {
        r.date = {2004, 2, 29};
      },
      [](AnswerRecord& r) { r.time_of_day = 0; },
      [](AnswerRecord& r) { r.time_of_day = 86399; },
      [](AnswerRecord& r) {
        r.a = -32768;
        r.b = 32767;
        r.c = -1;
      },
      [](AnswerRecord& r) {
        r.right = false;
        r.first_try = false;
        r.points = -20;
      },
      [](AnswerRecord& r) { r.tenths = 0; },
      [](AnswerRecord& r) { r.tenths = max_answer_tenths; },
      [](AnswerRecord& r) { r.hints = 4; },
      [](AnswerRecord& r) {
        r.game_code = 222;
        r.way_to_play = figure_formula;
        r.option = time_trial_game_type;
        r.function = 21;
        r.variant = 33;
      },
      [](AnswerRecord& r) {
        r.option = combat_game_type;
        r.function = 2;
        r.variant = 3;
      },
  };
  for (const auto& change : changes) {
    AnswerRecord r = sample_answer();
    change(r);
    const std::string line = format_answer_line(r);
    ASSERT_TRUE(line.ends_with("\r\n")) << describe(r);
    const auto back = parse_answer_line(line);
    ASSERT_TRUE(back.has_value()) << line;
    EXPECT_EQ(*back, r) << line << describe(*back);
  }
}

// A record that could not be read back as itself is not written at all.
TEST(AnswerFile, ARecordOutOfRangeIsNotWritten) {
  const struct {
    const char* why;
    std::function<void(AnswerRecord&)> change;
  } cases[] = {
      {"a CR in the name", [](AnswerRecord& r) { r.player = "Ann\rBob"; }},
      {"a LF in the name", [](AnswerRecord& r) { r.player = "Ann\n"; }},
      {"no such day",
       [](AnswerRecord& r) {
         r.date = {2001, 2, 29};
       }},
      {"no such month",
       [](AnswerRecord& r) {
         r.date = {2001, 13, 1};
       }},
      {"year 10000",
       [](AnswerRecord& r) {
         r.date = {10000, 1, 1};
       }},
      {"a day long", [](AnswerRecord& r) { r.time_of_day = 86400; }},
      {"no such game", [](AnswerRecord& r) { r.game_code = 201; }},
      {"no such way", [](AnswerRecord& r) { r.way_to_play = 3; }},
      {"no such option", [](AnswerRecord& r) { r.option = 0; }},
      {"function 0", [](AnswerRecord& r) { r.function = 0; }},
      {"function 22", [](AnswerRecord& r) { r.function = 22; }},
      {"a variant of another function", [](AnswerRecord& r) { r.variant = 4; }},
      {"five hints", [](AnswerRecord& r) { r.hints = 5; }},
      {"time going back", [](AnswerRecord& r) { r.tenths = -1; }},
      {"more time than a line holds", [](AnswerRecord& r) { r.tenths = max_answer_tenths + 1; }},
  };
  for (const auto& c : cases) {
    AnswerRecord r = sample_answer();
    c.change(r);
    EXPECT_EQ(format_answer_line(r), "") << c.why;
    EXPECT_FALSE(append_answer_record("/nonexistent/vexanswers.txt", r)) << c.why;
  }
}

// Lines a crash, a hand edit or another program may leave: none of them is a record, and none
// may be taken for a different one.
TEST(AnswerFile, LinesThatAreNotRecords) {
  const std::string body = "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,";
  const struct {
    const char* why;
    std::string line;
  } cases[] = {
      {"empty", ""},
      {"torn in the name", body + "\"Alex Do"},
      {"torn before the name", body},
      {"torn in a number", "2001-03-07,14:05:09,10"},
      {"name without quotes", body + "Alex Doe"},
      {"name without its closing quote", body + "\"Alex Doe"},
      {"blank after the name", body + "\"Alex Doe\" "},
      {"a history line", "\"Alex Doe\",\"03-07-2001\",103,#FALSE#,1180,30,0"},
      {"month-day-year", "03-07-2001,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\""},
      {"one-digit month", "2001-3-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\""},
      {"25 o'clock", "2001-03-07,25:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\""},
      {"minute 60", "2001-03-07,14:60:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\""},
      {"blank before a number", "2001-03-07,14:05:09, 103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\""},
      {"plus sign", "2001-03-07,14:05:09,103,0,1,3,5,+3,-2,0,1,1,12.3,0,119,\"A\""},
      {"a parameter beyond 16 bits", "2001-03-07,14:05:09,103,0,1,3,5,32768,-2,0,1,1,12.3,0,119,\"A\""},
      {"a parameter below 16 bits", "2001-03-07,14:05:09,103,0,1,3,5,-32769,-2,0,1,1,12.3,0,119,\"A\""},
      {"endless digits", "2001-03-07,14:05:09,103,0,1,3,5,99999999999999999999,-2,0,1,1,12.3,0,119,\"A\""},
      {"flag 2", "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,2,1,12.3,0,119,\"A\""},
      {"seconds without a decimal", "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12,0,119,\"A\""},
      {"seconds with two decimals", "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.34,0,119,\"A\""},
      {"negative seconds", "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,-1.0,0,119,\"A\""},
      {"a field too few", "2001-03-07,14:05:09,103,0,1,3,5,-2,0,1,1,12.3,0,119,\"A\""},
      {"a field too many", "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,0,1,1,12.3,0,119,\"A\""},
      {"a variant of another function", "2001-03-07,14:05:09,103,0,1,3,4,3,-2,0,1,1,12.3,0,119,\"A\""},
      {"a line end inside", "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\r\nB\""},
      {"a NUL inside a number",
       "2001-03-07,14:05:09,1\0"
       "3,0,1,3,3,3,-2,0,1,1,12.3,0,119,\"A\""s},
      {"UTF-16",
       "2\0"
       "0\0"
       "0\0"
       "1\0"
       "-\0"
       "0\0"
       "3\0"
       "-\0"
       "0\0"
       "7\0"
       ",\0"s},
  };
  // Each case differs from one of these in one fault only.
  ASSERT_TRUE(parse_answer_line(body + "\"Alex Doe\"").has_value());
  ASSERT_TRUE(parse_answer_line("2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"A\"").has_value());
  for (const auto& c : cases) EXPECT_FALSE(parse_answer_line(c.line).has_value()) << c.why;
}

// Line ends of every kind, a byte-order mark, blank lines, and a torn last line between records:
// the records are read, the rest counted as skipped.
TEST(AnswerFile, TheReaderTakesTheHistorysLineEnds) {
  const std::string one = "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"Ann\"";
  const std::string two = "2001-03-08,09:00:00,104,0,1,4,6,1,2,0,0,1,3.0,0,-20,\"Bob\"";
  const struct {
    const char* why;
    std::string bytes;
    long skipped;
  } cases[] = {
      {"CR LF", one + "\r\n" + two + "\r\n", 0},
      {"LF", one + "\n" + two + "\n", 0},
      {"CR", one + "\r" + two + "\r", 0},
      {"mixed, no last end", one + "\r" + two, 0},
      {"byte-order mark", "\xEF\xBB\xBF" + one + "\r\n" + two + "\r\n", 0},
      {"blank lines", "\r\n" + one + "\r\n\r\n" + two + "\n", 2},
      {"a torn line between", one + "\r\n2001-03-07,14:05:09,10\r\n" + two + "\r\n", 1},
      {"a torn last line", one + "\r\n" + two + "\r\n2001-03-07,14:0", 1},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.file("vexanswers.txt");
    write_file(path, c.bytes);
    const auto reading = read_answers(path);
    EXPECT_TRUE(reading.counts.readable) << c.why;
    ASSERT_EQ(reading.records.size(), 2u) << c.why;
    EXPECT_EQ(reading.counts.records, 2) << c.why;
    EXPECT_EQ(reading.counts.skipped_lines, c.skipped) << c.why;
    EXPECT_EQ(reading.records[0].player, "Ann") << c.why;
    EXPECT_EQ(reading.records[1].player, "Bob") << c.why;
    EXPECT_EQ(reading.records[1].points, -20) << c.why;
  }
}

// An older single-byte writer's name is Latin-1: read in UTF-8, as the history reads it, so the
// answers and the games of a player stay under one name.
TEST(AnswerFile, ALatin1NameReadsAsUtf8) {
  const std::string head = "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,";
  const struct {
    std::string name;
    std::string read;
  } cases[] = {
      {"Zo\xEB", "Zo\xC3\xAB"},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},
      {"Ren\xE9 \xFF", "Ren\xC3\xA9 \xC3\xBF"},
  };
  for (const auto& c : cases) {
    const auto r = parse_answer_line(head + "\"" + c.name + "\"");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->player, c.read);
  }
}

// A line beyond the line limit is passed over without being held, and the next one still counts.
TEST(AnswerFile, AHugeLineIsSkipped) {
  TempFolder folder;
  const std::string path = folder.file("vexanswers.txt");
  const std::string huge = "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"" +
                           std::string(history_line_limit, 'x') + "\"\r\n";
  write_file(path, huge + sample_line + std::string(3 * history_line_limit, ',') + "\n" + sample_line);
  const auto reading = read_answers(path);
  EXPECT_EQ(reading.records.size(), 2u);
  EXPECT_EQ(reading.counts.skipped_lines, 2);
  for (const auto& r : reading.records) EXPECT_EQ(r, sample_answer());
}

// Junk of every byte value, and files in other encodings: nothing is taken for a record, nothing
// crashes, every line is counted as skipped, and a record after the junk still counts.
TEST(AnswerFile, JunkAndOtherEncodingsAreSkipped) {
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 167 + 13) % 256);
  const auto utf16 = [](const std::string& text, bool little_endian) {
    std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
      if (little_endian) out += c;
      out += '\0';
      if (!little_endian) out += c;
    }
    return out;
  };
  const std::string line = format_answer_line(sample_answer());
  const struct {
    const char* why;
    std::string bytes;
  } cases[] = {
      {"junk", junk},
      {"UTF-16, little end first", utf16(line + line, true)},
      {"UTF-16, big end first", utf16(line + line, false)},
      {"UTF-32", "\xFF\xFE\0\0" + utf16(line, true)},
      {"NULs", std::string(1000, '\0')},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.file("vexanswers.txt");
    write_file(path, c.bytes + "\n" + sample_line);
    const auto reading = read_answers(path);
    ASSERT_EQ(reading.records.size(), 1u) << c.why;
    EXPECT_EQ(reading.records[0], sample_answer()) << c.why;
    EXPECT_GT(reading.counts.skipped_lines, 0) << c.why;
  }
}

// What lies at the path may be a pipe nobody writes, an endless device or a folder: the reader
// finds no record and says the file is unreadable, and the writer refuses, neither waiting nor
// spinning nor filling memory (the alarm ends the run if anything does not come back).
TEST(AnswerFile, APathThatIsNotARegularFile) {
  TempFolder folder;
  const std::string fifo = folder.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(folder.file("folder").c_str(), 0700), 0);
  for (const std::string& target : {fifo, std::string("/dev/zero"), std::string("/dev/urandom"),
                                    std::string("/dev/null"), folder.file("folder")}) {
    const std::string link = folder.file("vexanswers.txt");
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << target;
    ::alarm(20);
    const auto reading = read_answers(link);
    EXPECT_FALSE(reading.counts.readable) << target;
    EXPECT_TRUE(reading.records.empty()) << target;
    EXPECT_FALSE(append_answer_record(link, sample_answer())) << target;
    AnswerRecorder recorder(link);
    EXPECT_FALSE(recorder.record(sample_answer())) << target;
    EXPECT_FALSE(recorder.all_kept()) << target;
    ::alarm(0);
  }
  const auto missing = read_answers(folder.file("missing.txt"));
  EXPECT_FALSE(missing.counts.readable);
  EXPECT_TRUE(missing.records.empty());
}

// Appending starts a missing file, adds each answer as one line, and starts afresh after a torn
// last line so that the fragment cannot swallow the answer.
TEST(AnswerFile, AppendingKeepsEveryAnswer) {
  TempFolder folder;
  const std::string path = folder.file("vexanswers.txt");
  AnswerRecorder recorder(path);
  EXPECT_TRUE(recorder.record(sample_answer("Ann")));
  write_file(path, read_file(path) + "2001-03-07,14:0");
  EXPECT_TRUE(recorder.record(sample_answer("Bob")));
  EXPECT_TRUE(recorder.all_kept());
  const std::string bytes = read_file(path);
  EXPECT_TRUE(bytes.ends_with("2001-03-07,14:0\r\n" + format_answer_line(sample_answer("Bob"))));
  const auto reading = read_answers(path);
  ASSERT_EQ(reading.records.size(), 2u);
  EXPECT_EQ(reading.records[0], sample_answer("Ann"));
  EXPECT_EQ(reading.records[1], sample_answer("Bob"));
  EXPECT_EQ(reading.counts.skipped_lines, 1);
}

// One failure is remembered for the game's end, whatever follows it.
TEST(AnswerFile, TheRecorderRemembersAFailure) {
  TempFolder folder;
  AnswerRecorder recorder(folder.file("vexanswers.txt"));
  AnswerRecord bad = sample_answer();
  bad.function = 0;
  EXPECT_TRUE(recorder.record(sample_answer()));
  EXPECT_TRUE(recorder.all_kept());
  EXPECT_FALSE(recorder.record(bad));
  EXPECT_TRUE(recorder.record(sample_answer()));
  EXPECT_FALSE(recorder.all_kept());
  EXPECT_EQ(read_answers(folder.file("vexanswers.txt")).records.size(), 2u);
}

// The store the program hands the board: the answer file, read back whole, a missing file as no
// answers yet, and a folder where the file should be as a store that cannot be read.
TEST(AnswerFile, TheStoreKeepsAnswersInTheFile) {
  TempFolder folder;
  const std::string path = folder.file("vexanswers.txt");
  FileAnswerStore store(path);
  std::vector<AnswerRecord> read;
  EXPECT_TRUE(store.for_each_answer([&read](const AnswerRecord& a) { read.push_back(a); }));
  EXPECT_TRUE(read.empty());
  EXPECT_TRUE(store.append(sample_answer("Ann")));
  AnswerRecord bad = sample_answer("Bob");
  bad.hints = 5;
  EXPECT_FALSE(store.append(bad));
  EXPECT_TRUE(store.append(sample_answer("Cy")));
  EXPECT_EQ(read_file(path),
            format_answer_line(sample_answer("Ann")) + format_answer_line(sample_answer("Cy")));
  EXPECT_TRUE(store.for_each_answer([&read](const AnswerRecord& a) { read.push_back(a); }));
  EXPECT_EQ(read, (std::vector<AnswerRecord>{sample_answer("Ann"), sample_answer("Cy")}));

  FileAnswerStore folder_store(folder.file(""));
  EXPECT_FALSE(folder_store.for_each_answer([](const AnswerRecord&) {}));
  EXPECT_FALSE(folder_store.append(sample_answer()));
}

}  // namespace
}  // namespace zenquo
