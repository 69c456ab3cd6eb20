// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's module as a build of an older version leaves it: the right interface, another
// version, and entry points nobody may call.
#include "app/program_module.h"
#include "program/game_module.h"

extern "C" __attribute__((visibility("default"))) const zenquo::ModuleTable<zenquo::GameModuleEntries>*
zenquo_module_table() {
  static const zenquo::ModuleTable<zenquo::GameModuleEntries> table{
      zenquo::GameModuleEntries::interface_name, "0.0.1", zenquo::GameModuleEntries{nullptr, nullptr}};
  return &table;
}
