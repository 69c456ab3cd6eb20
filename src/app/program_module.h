// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modules the program loads when it first needs them. They are installed relative to the
// program's own folder, and the build tree has the same layout.

#include <string>

namespace zenquo {

// The address of `symbol` in the module at `path_from_program`, a path relative to the folder
// of the running executable; nullptr when the module or the symbol is missing, with the reason
// in `error`. A module once loaded stays loaded until the program ends.
void* program_module_symbol(const char* path_from_program, const char* symbol, std::string* error);

}  // namespace zenquo
