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

#include "app/version.h"

namespace zenquo {

// Every module hands out its entry points the same way: one table of them, under one exported
// name, stamped with the interface and the version of the game it was built for. A module left
// over from another version, or another module under its name, is then refused with the reason
// instead of being called through entry points it does not have.
template <class Entries>
struct ModuleTable {
  const char* interface_name;  // Entries::interface_name
  const char* version;         // ZENQUO_VERSION
  Entries entries;
};

// The name every module exports its table under.
inline constexpr const char* module_table_symbol = "zenquo_module_table";

// Defines the module's one export, its table: `Entries` (which names its interface in
// `Entries::interface_name`) filled with the entry points that follow, in the order of its fields.
// Used once in each module.
#define ZENQUO_MODULE_TABLE(Entries, ...)                                                      \
  extern "C" __attribute__((visibility("default"))) const ::zenquo::ModuleTable<Entries>*      \
  zenquo_module_table() {                                                                      \
    static const ::zenquo::ModuleTable<Entries> table{Entries::interface_name, ZENQUO_VERSION, \
                                                      Entries{__VA_ARGS__}};                   \
    return &table;                                                                             \
  }

// The address of `symbol` in the module at `path_from_program`, a path relative to the folder
// of the running executable; nullptr when the module is missing, damaged, cannot be loaded or
// lacks the symbol, with the reason, naming the module, in `error`. A module once loaded stays
// loaded until the program ends.
void* program_module_symbol(const char* path_from_program, const char* symbol, std::string* error);

// Why a module whose table names `interface_name` and `version` cannot serve where
// `wanted_interface` of this version of the game is wanted; empty when it can.
std::string module_table_mismatch(const char* path_from_program, const char* interface_name,
                                  const char* version, const char* wanted_interface);

// The entry points of the module at `path_from_program`; nullptr, with the reason in `error`,
// when it cannot be loaded or is not the module of `Entries` for this version of the game.
template <class Entries>
const Entries* load_program_module(const char* path_from_program, std::string* error) {
  using Table = const ModuleTable<Entries>* (*)();
  const auto table_of =
      reinterpret_cast<Table>(program_module_symbol(path_from_program, module_table_symbol, error));
  if (table_of == nullptr) return nullptr;
  const ModuleTable<Entries>* table = table_of();
  const std::string mismatch = module_table_mismatch(path_from_program, table->interface_name, table->version,
                                                     Entries::interface_name);
  if (!mismatch.empty()) {
    if (error != nullptr) *error = mismatch;
    return nullptr;
  }
  return &table->entries;
}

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
