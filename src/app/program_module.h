// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modules the program loads when it first needs them. They are installed relative to the
// program's own folder, and the build tree has the same layout.
//
// Beside each module lies its check file, <module>.sum, written when the module is linked: the
// module's size and a digest of its bytes. A module cut short by a full disk or a broken copy
// would be mapped into memory by the loader and end the program with SIGBUS the first time a
// missing page is touched, without a word; checked first, it is refused like a missing one, with
// the reason.

#include <cstdint>
#include <string>

namespace zenquo {

// The address of `symbol` in the module at `path_from_program`, a path relative to the folder
// of the running executable; nullptr when the module is missing, damaged, or lacks the symbol,
// with the reason in `error`. A module once loaded stays loaded until the program ends.
void* program_module_symbol(const char* path_from_program, const char* symbol, std::string* error);

// The contents of the check file of the module at `path` ("<size> <digest>\n"); empty when it
// cannot be read.
std::string module_check_line(const std::string& path);

// Why the module at `path` must not be loaded: missing, not a regular file, or not what its
// check file says; empty when it matches. Reads the whole module once (the loader reads it
// next anyway, so it is in the page cache for that).
std::string module_damage(const std::string& path);

// Tells the person at the desktop `text` in a notification, when the program's error stream
// leads to no terminal (started from a desktop entry, its standard error goes to a log nobody
// reads). Never waits: the notifier runs on its own, and nothing happens where there is none.
void notify_desktop(const std::string& title, const std::string& text);

}  // namespace zenquo
