// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history file under the faults of real machines: two copies of the game at once, a writer
// killed in the middle, a full disk, a path that is a folder, a folder the player may not write.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "support/fakes.h"

extern char** environ;

namespace zenquo {
namespace {

using testing::FakeClock;
using testing::kept_scores;
using testing::read_file;
using testing::settings_for;
using testing::TempFolder;
using testing::write_file;

using Scores = std::vector<std::int16_t>;

constexpr const char* helper = HISTORY_APPEND_HELPER;
constexpr int helper_failed = 3;          // an operation of the helper returned false
constexpr int could_not_drop_root = 126;  // the child could not become nobody
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

std::vector<char*> argv_of(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

pid_t start_helper(std::vector<std::string> args) {
  args.insert(args.begin(), helper);
  std::vector<char*> argv = argv_of(args);
  pid_t pid = -1;
  if (::posix_spawn(&pid, helper, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Root may write any folder, so the permission case runs the helper as nobody. The build tree may
// be closed to nobody (a checkout in root's home, say), and so may the leak suppressions the
// environment names: nobody runs a copy of the helper from a folder open to all, without leak
// checks, since what is tested here is the permission.
class AsNobody {
 public:
  AsNobody() {
    std::error_code error;
    ::chmod(folder_.path().c_str(), 0755);
    program_ = folder_.file("history_append_helper");
    std::filesystem::copy_file(helper, program_, error);
    ::chmod(program_.c_str(), 0755);
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string(*e).rfind("LSAN_OPTIONS=", 0) != 0) env_strings_.emplace_back(*e);
    }
    env_strings_.emplace_back("LSAN_OPTIONS=detect_leaks=0");
    for (auto& e : env_strings_) env_.push_back(e.data());
    env_.push_back(nullptr);
  }

  // The child only makes system calls before exec: nothing in it may touch the sanitizers' state.
  pid_t start(std::vector<std::string> args) {
    args.insert(args.begin(), program_);
    std::vector<char*> argv = argv_of(args);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
        ::_exit(could_not_drop_root);
      ::execve(program_.c_str(), argv.data(), env_.data());
      ::_exit(127);
    }
    return pid;
  }

 private:
  TempFolder folder_;
  std::string program_;
  std::vector<std::string> env_strings_;
  std::vector<char*> env_;
};

// The helper's exit status, or 128 + the signal that ended it.
int wait_for(pid_t pid) {
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

Scores zero_to(int n) {
  Scores s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>(i));
  return s;
}

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', start)) {
    lines.push_back(bytes.substr(start, lf + 1 - start));
    start = lf + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

off_t file_size(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

TEST(HistoryFaults, TwoCopiesAppendingAtOnceLoseAndMixNoLines) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  const pid_t first = start_helper({"append", path, "Writer One", "10000"});
  const pid_t second = start_helper({"append", path, "Writer Two", "10000"});
  ASSERT_EQ(wait_for(first), 0);
  ASSERT_EQ(wait_for(second), 0);

  const std::vector<std::string> lines = lines_of(read_file(path));
  EXPECT_EQ(lines.size(), 20000u);
  int broken = 0;
  for (const std::string& line : lines) {
    if (!line.ends_with("\r\n") || !parse_history_line(line.substr(0, line.size() - 2))) {
      if (++broken <= 3) ADD_FAILURE() << "broken line [" << line << "]";
    }
  }
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(kept_scores(settings_for(path, "Writer One")), zero_to(10000));
  EXPECT_EQ(kept_scores(settings_for(path, "Writer Two")), zero_to(10000));
}

TEST(HistoryFaults, AWriterKilledMidwayLeavesEveryOtherRecordAndTheNextAppendIntact) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  FakeClock clock;
  GameSettings before = settings_for(path, "Before");
  ASSERT_TRUE(FileHistoryStore(before.data_file_path).append(before, 7, clock));

  const pid_t writer = start_helper({"append", path, "Killed", "30000"});
  ASSERT_GT(writer, 0);
  // Wait for a few hundred of its records, then kill it in the middle of its work.
  const off_t enough = file_size(path) + 300 * 44;
  for (int i = 0; i < 60000 && file_size(path) < enough; ++i) ::usleep(500);
  ASSERT_GE(file_size(path), enough) << "the writer never got going";
  ::kill(writer, SIGKILL);
  ASSERT_EQ(wait_for(writer), 128 + SIGKILL) << "the writer ended before it was killed";

  const std::string bytes = read_file(path);
  const auto written = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) - 1;
  GameSettings after = settings_for(path, "After");
  ASSERT_TRUE(FileHistoryStore(after.data_file_path).append(after, 9, clock));

  EXPECT_EQ(kept_scores(settings_for(path, "Before")), Scores{7});
  EXPECT_EQ(kept_scores(settings_for(path, "Killed")), zero_to(written));
  EXPECT_EQ(kept_scores(after), Scores{9});
  EXPECT_TRUE(read_file(path).ends_with("\r\n\"After\",\"03-07-2001\",101,#FALSE#,9,30,0\r\n"));
  after.known_players = load_known_players(after.data_file_path);
  EXPECT_EQ(after.known_players, (std::vector<std::string>{"Before", "Killed", "After"}));
}

TEST(HistoryFaults, AFullDiskIsNeverReportedAsSaved) {
  if (!file_exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  GameSettings s = settings_for("/dev/full", "Ann");
  FakeClock clock;
  EXPECT_FALSE(FileHistoryStore(s.data_file_path).append(s, 1180, clock));
}

// The disk fills up in the middle of the save: part of it is on disk when the write fails. The
// player is told the game does not count, so no reader may count it either, and the fragment
// must not spoil the next record: the file goes back to what it was, byte for byte. A file-size
// limit cuts the write at a chosen byte, from before the first byte of the save to between its
// CR and LF; a file whose last line has no end gets a CR LF of its own before the record.
TEST(HistoryFaults, ASaveCutShortLeavesTheFileAsItWas) {
  const std::string whole = "\"Ann\",\"03-07-2001\",101,#FALSE#,100,30,0\r\n";
  const std::string torn = whole + "\"Kim\",\"03-07-20";
  const std::string line = "\"Ann\",\"03-07-2001\",101,#FALSE#,200,30,0\r\n";
  const struct {
    const char* why;
    std::string before;
    std::size_t room;  // bytes of the save that get past the limit
  } cases[] = {
      {"no room at all", whole, 0},
      {"room for the first byte", whole, 1},
      {"room for part of the name", whole, 3},
      {"room up to the last digit", whole, line.size() - 2},
      {"room up to the CR", whole, line.size() - 1},
      {"torn last line, room for the CR only", torn, 1},
      {"torn last line, room for the CR LF only", torn, 2},
      {"torn last line, room for all but the LF", torn, 2 + line.size() - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    GameSettings s = settings_for(folder.file("vexdata.txt"), "Ann");
    write_file(s.data_file_path, c.before);
    FakeClock clock;
    {
      rlimit old{};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
      rlimit tight = old;
      tight.rlim_cur = static_cast<rlim_t>(c.before.size() + c.room);
      auto* old_handler = ::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
      const bool saved = FileHistoryStore(s.data_file_path).append(s, 200, clock);
      ::setrlimit(RLIMIT_FSIZE, &old);
      ::signal(SIGXFSZ, old_handler);
      EXPECT_FALSE(saved);
    }
    EXPECT_EQ(read_file(s.data_file_path), c.before);
    EXPECT_EQ(kept_scores(s), Scores{100});
    ASSERT_TRUE(FileHistoryStore(s.data_file_path).append(s, 300, clock));
    EXPECT_EQ(kept_scores(s), (Scores{100, 300}));
  }
}

// A file the player may append to but not read, as a shared results file can be: only the look
// at the last byte needs reading, so the record is saved. Unread, the last line may lack its
// end, so the record starts on a line of its own all the same: glued onto a torn line, both
// games would be lost as one unreadable line. In the place of the file, a FIFO that no one reads
// must be refused at once rather than keep the game waiting.
TEST(HistoryFaults, AWriteOnlyFile) {
  const std::string whole = "\"Ann\",\"03-07-2001\",101,#FALSE#,100,30,0\r\n";
  const std::string bob = "\"Bob\",\"03-07-2001\",101,#FALSE#,0,30,0\r\n";
  const struct {
    const char* why;
    bool fifo;
    std::string before;
    std::string after;  // when saved
    std::vector<std::string> players;
    int helper_exit;  // 0: saved
  } cases[] = {
      {"a write-only file takes the record", false, whole, whole + "\r\n" + bob, {"Ann", "Bob"}, 0},
      {"a write-only file whose last line has no end", false, whole + "\"Kim\",\"03-07-2001\",101,#FALSE#,50,30,0",
       whole + "\"Kim\",\"03-07-2001\",101,#FALSE#,50,30,0\r\n" + bob, {"Ann", "Kim", "Bob"}, 0},
      {"a write-only file with a torn last line", false, whole + "\"Kim\",\"03-07-20",
       whole + "\"Kim\",\"03-07-20\r\n" + bob, {"Ann", "Bob"}, 0},
      {"a write-only FIFO nobody reads is refused", true, whole, "", {}, helper_failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const std::string path = folder.file("vexdata.txt");
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0200), 0);
    } else {
      write_file(path, c.before);
    }
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    int status;
    if (::geteuid() != 0) {
      status = wait_for(start_helper({"append", path, "Bob", "1"}));
    } else {
      // Root reads any file: the player is nobody, who owns the file and may only write it.
      ASSERT_EQ(::chown(path.c_str(), nobody, nogroup), 0);
      AsNobody as_nobody;
      status = wait_for(as_nobody.start({"append", path, "Bob", "1"}));
      if (status == could_not_drop_root) GTEST_SKIP() << "cannot switch to user nobody here";
    }
    EXPECT_EQ(status, c.helper_exit);
    if (!c.fifo) {
      ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
      EXPECT_EQ(read_file(path), c.after);
      GameSettings s = settings_for(path, "Bob");
      EXPECT_EQ(kept_scores(s), Scores{0});
      s.known_players = load_known_players(s.data_file_path);
      EXPECT_EQ(s.known_players, c.players);
    }
  }
}

// Not a regular file: a device or a FIFO would take the line and keep nothing.
TEST(HistoryFaults, OnlyARegularFileTakesARecord) {
  TempFolder folder;
  const std::string fifo = folder.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    GameSettings s = settings_for(path, "Ann");
    FakeClock clock;
    EXPECT_FALSE(FileHistoryStore(s.data_file_path).append(s, 5, clock)) << path;
  }
}

TEST(HistoryFaults, AHistoryPathThatIsAFolder) {
  TempFolder folder;
  GameSettings s = settings_for(folder.path(), "Ann");
  FakeClock clock;
  EXPECT_FALSE(ensure_history_file(s.data_file_path));
  EXPECT_FALSE(FileHistoryStore(s.data_file_path).append(s, 5, clock));
  s.known_players = load_known_players(s.data_file_path);
  EXPECT_TRUE(s.known_players.empty());
  restore_player_settings(s, s.data_file_path, "Ann");
  EXPECT_TRUE(s.new_player);
  EXPECT_TRUE(kept_scores(s).empty());
}

TEST(HistoryFaults, AFolderThePlayerMayNotWrite) {
  TempFolder locked;
  ASSERT_EQ(::chmod(locked.path().c_str(), 0555), 0);
  const std::string path = locked.file("vexdata.txt");
  if (::geteuid() != 0) {
    GameSettings s = settings_for(path, "Ann");
    FakeClock clock;
    EXPECT_FALSE(ensure_history_file(s.data_file_path));
    EXPECT_FALSE(FileHistoryStore(s.data_file_path).append(s, 5, clock));
  } else {
    // First show that nobody can append where it may write, so that a refusal below can only
    // come from the permissions.
    TempFolder open;
    ASSERT_EQ(::chmod(open.path().c_str(), 0777), 0);
    AsNobody as_nobody;
    const int control = wait_for(as_nobody.start({"append", open.file("vexdata.txt"), "Ann", "1"}));
    if (control == could_not_drop_root)
      GTEST_SKIP() << "cannot switch to user nobody here, and root writes any folder";
    ASSERT_EQ(control, 0) << "the helper could not append as nobody to a folder open to all";
    EXPECT_EQ(wait_for(as_nobody.start({"ensure", path})), helper_failed);
    EXPECT_EQ(wait_for(as_nobody.start({"append", path, "Ann", "1"})), helper_failed);
  }
  EXPECT_FALSE(file_exists(path));
}

}  // namespace
}  // namespace zenquo
