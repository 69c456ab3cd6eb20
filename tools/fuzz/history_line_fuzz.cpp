// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history line reader under libFuzzer. Whatever bytes a hand edit, another program or a torn
// write leave in the file, the reader must get through them without a crash or a sanitizer
// report; and a line it accepts must survive a round trip: the writer's line for that record
// must read back as the same record, or a returning player's next game would be stored under
// another name or another game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/history_file.h"

namespace {

bool same(const zenquo::HistoryRecord& a, const zenquo::HistoryRecord& b) {
  return a.name == b.name && a.date == b.date && a.game_code == b.game_code && a.time_trial == b.time_trial &&
         a.score == b.score && a.hint_delay == b.hint_delay && a.way_to_play == b.way_to_play;
}

// A text with every byte outside printable ASCII as \xHH, so that the report shows what differs.
std::string shown(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += ch;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

void print_record(const char* label, const zenquo::HistoryRecord& r) {
  std::fprintf(
      stderr,
      "  %s: name \"%s\" date \"%s\" game_code %d time_trial %d score %d hint_delay %d way_to_play %d\n",
      label, shown(r.name).c_str(), shown(r.date).c_str(), r.game_code, r.time_trial, r.score, r.hint_delay,
      r.way_to_play);
}

[[noreturn]] void fail(const char* what, std::string_view written) {
  std::fprintf(stderr, "history_line_fuzz: %s\n  written: \"%s\"\n", what, shown(written).c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto record = zenquo::parse_history_line(line);
  if (!record) return 0;

  const std::string written = zenquo::format_history_line(*record);
  if (!written.ends_with("\r\n") || written.find('\n') != written.size() - 1) {
    fail("the writer's line does not end in CR LF, or has a line end inside", written);
  }
  const auto again = zenquo::parse_history_line(std::string_view(written).substr(0, written.size() - 2));
  if (!again) fail("the writer's line does not read back", written);
  if (!same(*record, *again)) {
    print_record("read first", *record);
    print_record("read back", *again);
    fail("the writer's line reads back as another record", written);
  }
  return 0;
}
