// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the game appends to a file of its own records (the history, the answers): a whole
// line in one write, under an exclusive lock that other copies of the game take too, on a line of
// its own even after a torn last line, and synced before it counts.
#include <string>
#include <string_view>

namespace zenquo {

// Appends `line` (which carries its own line end) to the regular file at `path`, creating it when
// missing. True only when the whole line is on disk; on failure the file is left as it was, so a
// record reported as not saved is never read back either. A pipe, a device or a folder at the
// path is refused at once, without waiting.
bool append_whole_line(const std::string& path, std::string_view line);

}  // namespace zenquo
