// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer file under the faults of real machines, as the history file is tested: two copies of
// the game at once, a writer killed in the middle, a full disk, a write cut short.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "answer_fixture.h"
#include "history_fixture.h"
#include "records/answer_file.h"

extern char** environ;

namespace zenquo {
namespace {

using testing::read_answers;
using testing::read_file;
using testing::sample_answer;
using testing::TempFolder;
using testing::write_file;

constexpr const char* helper = ANSWER_APPEND_HELPER;

pid_t start_helper(std::vector<std::string> args) {
  args.insert(args.begin(), helper);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, helper, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// The helper's exit status, or 128 + the signal that ended it.
int wait_for(pid_t pid) {
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

off_t file_size(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// The parameters a of one player's answers, in file order.
std::vector<int> parameters_of(const std::string& path, const std::string& player) {
  std::vector<int> found;
  for_each_answer_record(path, [&](const AnswerRecord& r) {
    if (r.player == player) found.push_back(r.a);
  });
  return found;
}

std::vector<int> zero_to(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

TEST(AnswerFaults, TwoCopiesAppendingAtOnceLoseAndMixNoLines) {
  TempFolder folder;
  const std::string path = folder.file("vexanswers.txt");
  const pid_t first = start_helper({path, "Writer One", "1000"});
  const pid_t second = start_helper({path, "Writer Two", "1000"});
  ASSERT_EQ(wait_for(first), 0);
  ASSERT_EQ(wait_for(second), 0);
  const auto reading = read_answers(path);
  EXPECT_EQ(reading.counts.records, 2000);
  EXPECT_EQ(reading.counts.skipped_lines, 0);
  const std::string bytes = read_file(path);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2000);
  EXPECT_EQ(parameters_of(path, "Writer One"), zero_to(1000));
  EXPECT_EQ(parameters_of(path, "Writer Two"), zero_to(1000));
}

TEST(AnswerFaults, AWriterKilledMidwayLeavesEveryOtherAnswerAndTheNextAppendIntact) {
  TempFolder folder;
  const std::string path = folder.file("vexanswers.txt");
  ASSERT_TRUE(append_answer_record(path, sample_answer("Before")));
  const pid_t writer = start_helper({path, "Killed", "30000"});
  ASSERT_GT(writer, 0);
  const off_t enough = file_size(path) + 200 * 60;
  for (int i = 0; i < 60000 && file_size(path) < enough; ++i) ::usleep(500);
  ASSERT_GE(file_size(path), enough) << "the writer never got going";
  ::kill(writer, SIGKILL);
  ASSERT_EQ(wait_for(writer), 128 + SIGKILL) << "the writer ended before it was killed";

  const std::string bytes = read_file(path);
  const auto written = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) - 1;
  ASSERT_TRUE(append_answer_record(path, sample_answer("After")));
  EXPECT_EQ(parameters_of(path, "Killed"), zero_to(written));
  const auto reading = read_answers(path);
  ASSERT_EQ(reading.counts.records, written + 2);
  EXPECT_EQ(reading.records.front(), sample_answer("Before"));
  EXPECT_EQ(reading.records.back(), sample_answer("After"));
}

TEST(AnswerFaults, AFullDiskIsNeverReportedAsKept) {
  struct stat info {};
  if (::stat("/dev/full", &info) != 0) GTEST_SKIP() << "this system has no /dev/full";
  AnswerRecorder recorder("/dev/full");
  EXPECT_FALSE(recorder.record(sample_answer()));
  EXPECT_FALSE(recorder.all_kept());
}

// The disk fills up in the middle of the answer's line. The game will say the answers were not
// all kept, so no reader may count this one, and the fragment must not spoil the next answer: the
// file goes back to what it was, byte for byte. A file-size limit cuts the write at a chosen byte.
TEST(AnswerFaults, AnAppendCutShortLeavesTheFileAsItWas) {
  const std::string whole = format_answer_line(sample_answer("Ann"));
  const std::string torn = whole + "2001-03-07,14:0";
  const std::string line = format_answer_line(sample_answer("Bob"));
  const struct {
    const char* why;
    std::string before;
    std::size_t room;  // bytes of the append that get past the limit
  } cases[] = {
      {"no room at all", whole, 0},
      {"room for the first byte", whole, 1},
      {"room up to the name", whole, line.size() - 6},
      {"room up to the closing quote", whole, line.size() - 2},
      {"room up to the CR", whole, line.size() - 1},
      {"torn last line, room for the CR LF only", torn, 2},
      {"torn last line, room for all but the LF", torn, 2 + line.size() - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    const std::string path = folder.file("vexanswers.txt");
    write_file(path, c.before);
    {
      rlimit old{};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
      rlimit tight = old;
      tight.rlim_cur = static_cast<rlim_t>(c.before.size() + c.room);
      auto* old_handler = ::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
      const bool kept = append_answer_record(path, sample_answer("Bob"));
      ::setrlimit(RLIMIT_FSIZE, &old);
      ::signal(SIGXFSZ, old_handler);
      EXPECT_FALSE(kept);
    }
    EXPECT_EQ(read_file(path), c.before);
    EXPECT_TRUE(parameters_of(path, "Bob").empty());
    ASSERT_TRUE(append_answer_record(path, sample_answer("Bob")));
    const auto reading = read_answers(path);
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records.back(), sample_answer("Bob"));
  }
}

// Root writes any folder, so this case runs only for a plain user.
TEST(AnswerFaults, AFolderThePlayerMayNotWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  TempFolder locked;
  ASSERT_EQ(::chmod(locked.path().c_str(), 0555), 0);
  const std::string path = locked.file("vexanswers.txt");
  EXPECT_FALSE(append_answer_record(path, sample_answer()));
  struct stat info {};
  EXPECT_NE(::stat(path.c_str(), &info), 0);
}

}  // namespace
}  // namespace zenquo
