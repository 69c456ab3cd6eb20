// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history_lines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "history_fixture.h"

namespace zenquo {
namespace {

using testing::TempFolder;
using testing::write_file;
using Lines = std::vector<std::string>;

Lines read_lines(const std::string& path, std::size_t block_size, std::size_t line_limit) {
  HistoryLines lines(path, block_size, line_limit);
  Lines result;
  for (std::string_view line; lines.next(line);) result.emplace_back(line);
  return result;
}

std::string shown(const Lines& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += "[";
    for (char c : line)
      out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    out += "]";
  }
  return out;
}

// Every kind of line end, and lines at and beyond the limit. Each case is read with blocks of
// every size from the smallest allowed up, so that each line end, each CR LF pair and the
// byte-order mark fall across the edge of a block somewhere.
TEST(HistoryLines, LineEndsByteOrderMarkAndOverlongLines) {
  constexpr std::size_t limit = 8;
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"\r\n", {""}},
      {"\n\r", {"", ""}},
      {"\r\r\n\n", {"", "", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\xEF\xBB\xBF"
       "a\r\nb\r\n",
       {"a", "b"}},
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB", {"\xEF\xBB"}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "a",
       {"\xEF\xBB\xBF"
        "a"}},
      {"a\r\n\xEF\xBB\xBF"
       "b",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
      {"12345678\r\nb", {"12345678", "b"}},
      {"123456789\r\nb\r\n", {"b"}},
      {"123456789\rb", {"b"}},
      {"123456789\nb", {"b"}},
      {"a\r\n1234567890123456789012345\r\n\r\nb", {"a", "", "b"}},
      {"a\n123456789", {"a"}},
      {"123456789", {}},
      {"\xEF\xBB\xBF"
       "12345678",
       {"12345678"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.file("vexdata.txt");
    write_file(path, c.bytes);
    for (std::size_t block = limit + 2; block <= limit + 20; ++block) {
      EXPECT_EQ(shown(read_lines(path, block, limit)), shown(c.lines))
          << "file " << shown({c.bytes}) << " in blocks of " << block;
    }
    EXPECT_EQ(shown(read_lines(path, history_block_size, limit)), shown(c.lines))
        << "file " << shown({c.bytes});
  }
}

// The line end is looked for many bytes at a time: wherever it falls in a long line, and
// whichever kind it is, the line ends there and not a byte before or after.
TEST(HistoryLines, AnEndIsFoundAtEveryPlaceOfALongLine) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  for (const std::string end : {"\n", "\r", "\r\n"}) {
    for (std::size_t length = 0; length <= 140; ++length) {
      const std::string line(length, 'x');
      write_file(path, line + end + "b" + end + line);
      const Lines expected = length == 0 ? Lines{"", "b"} : Lines{line, "b", line};
      EXPECT_EQ(shown(read_lines(path, history_block_size, history_line_limit)), shown(expected))
          << length << " bytes, end " << shown({end});
    }
  }
}

// A file cut into stretches reads, stretch after stretch, exactly the lines of the whole file:
// each stretch begins just after a LF, so neither a line nor a CR LF is ever cut in two.
TEST(HistoryLines, StretchesOfAFileTogetherHoldItsLines) {
  const std::string cases[] = {
      "a\nbb\nccc\ndddd\neeeee\nf\ng\nh\n",
      "a\r\nbb\r\nccc\r\ndddd\r\neeeee\r\nf",
      "\xEF\xBB\xBF"
      "a\r\nb\rc\n\n\r\r\nd\re\nf\n",
      "only\rcarriage\rreturns\rhere\r",
      "123456789012\na\n123456789012345\r\nb\nc",
      "\n\n\n\n\n\n",
  };
  for (const std::string& bytes : cases) {
    TempFolder folder;
    const std::string path = folder.file("vexdata.txt");
    write_file(path, bytes);
    const Lines whole = read_lines(path, 10, 8);
    for (int parts = 1; parts <= 12; ++parts) {
      const std::vector<HistoryByteRange> ranges = split_history_file(path, parts, 0);
      ASSERT_FALSE(ranges.empty());
      EXPECT_LE(ranges.size(), static_cast<std::size_t>(parts));
      EXPECT_EQ(ranges.front().begin, 0u);
      EXPECT_EQ(ranges.back().end, 0u);
      Lines joined;
      for (std::size_t k = 0; k < ranges.size(); ++k) {
        if (k > 0) {
          EXPECT_EQ(ranges[k].begin, ranges[k - 1].end);
          EXPECT_GT(ranges[k].begin, ranges[k - 1].begin);
          EXPECT_EQ(bytes[ranges[k].begin - 1], '\n');
        }
        HistoryLines lines(path, ranges[k], 10, 8);
        for (std::string_view line; lines.next(line);) joined.emplace_back(line);
      }
      EXPECT_EQ(shown(joined), shown(whole)) << "file " << shown({bytes}) << " in " << parts << " parts";
    }
  }
}

TEST(HistoryLines, OnlyALargeRegularFileIsCut) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  const std::string line = std::string(499, 'x') + "\n";
  write_file(path, line + line + line + line);
  const std::vector<HistoryByteRange> whole{HistoryByteRange{}};
  // As many stretches as asked for, as long as each can hold the given number of bytes.
  EXPECT_EQ(split_history_file(path, 4, 1500), whole);
  EXPECT_EQ(split_history_file(path, 4, 1000), (std::vector<HistoryByteRange>{{0, 1000}, {1000, 0}}));
  EXPECT_EQ(split_history_file(path, 4, 500),
            (std::vector<HistoryByteRange>{{0, 500}, {500, 1000}, {1000, 1500}, {1500, 0}}));
  EXPECT_EQ(split_history_file(folder.file("missing"), 4, 0), whole);
  EXPECT_EQ(split_history_file("/dev/zero", 4, 0), whole);
  EXPECT_EQ(split_history_file(folder.path(), 4, 0), whole);
}

// What lies at the path may not be a file at all. None of these may wait, spin or fill memory:
// the alarm ends the test run if reading does not come back.
TEST(HistoryLines, APathThatIsNotARegularFileHasNoLines) {
  TempFolder folder;
  const std::string fifo = folder.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::mkdir(folder.file("folder").c_str(), 0700);
  const std::vector<std::string> targets = {fifo, "/dev/zero", "/dev/urandom", folder.file("folder"),
                                            folder.file("missing")};
  for (const std::string& target : targets) {
    const std::string link = folder.file("vexdata.txt");
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << target;
    for (const std::string& path : {target, link}) {
      ::alarm(20);
      EXPECT_EQ(shown(read_lines(path, history_block_size, history_line_limit)), "") << path;
      ::alarm(0);
    }
  }
}

long resident_kib(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return -1;
}

// One line of 256 MiB of zero bytes (a sparse file, so the test writes almost nothing), then a
// record: the record is read, and the peak memory of the process grows by about one block, not
// by the length of the line.
TEST(HistoryLines, AnOverlongLineIsPassedOverWithoutBeingHeld) {
  TempFolder folder;
  const std::string path = folder.file("vexdata.txt");
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 256 << 20), 0);
    ASSERT_EQ(::lseek(fd, 0, SEEK_END), 256 << 20);
    const std::string after = "\r\nnext\r\n";
    ASSERT_EQ(::write(fd, after.data(), after.size()), static_cast<ssize_t>(after.size()));
    ::close(fd);
  }
  // Writing 5 to clear_refs starts the peak (VmHWM) afresh at the present size (VmRSS).
  {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
  }
  const long before = resident_kib("VmRSS:");
  if (before < 0 || resident_kib("VmHWM:") > before + 1024)
    GTEST_SKIP() << "the peak memory cannot be reset here";
  EXPECT_EQ(shown(read_lines(path, history_block_size, history_line_limit)), "[next]");
  const long growth_mib = (resident_kib("VmHWM:") - before) / 1024;
  EXPECT_LT(growth_mib, 32) << "reading a line of 256 MiB raised the peak memory by " << growth_mib << " MiB";
}

}  // namespace
}  // namespace zenquo
