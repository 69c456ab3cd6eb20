// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program_module.h"
#include "program/game_module.h"
#include "summary/report_command.h"

namespace {

const zenquo::GameModuleEntries* game_module() {
  std::string error;
  const auto* module =
      zenquo::load_program_module<zenquo::GameModuleEntries>(ZENQUO_GAME_MODULE_FROM_PROGRAM, &error);
  if (module == nullptr) {
    std::fprintf(stderr, "zenquo: cannot load the game: %s\n", error.c_str());
    // Started from the desktop, nobody reads the error stream; the player would see nothing.
    zenquo::notify_desktop("Zenquo cannot start", "Cannot load the game: " + error);
  }
  return module;
}

bool write_pdf(const std::string& path, const std::vector<zenquo::ReportRow>& rows,
               const std::string& subtitle, int argc, char** argv) {
  const zenquo::GameModuleEntries* module = game_module();
  if (module == nullptr) return false;
  // Qt wants a runtime folder and warns on standard error without one, as under cron or su. A
  // report's standard error is for the report's own messages: a private folder stands in.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string private_runtime;
  if (runtime == nullptr || *runtime == '\0') {
    char pattern[] = "/tmp/zenquo-runtime-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) {
      private_runtime = pattern;
      ::setenv("XDG_RUNTIME_DIR", pattern, 1);
    }
  }
  const bool written = module->write_report_pdf(path, rows, subtitle, argc, argv);
  if (!private_runtime.empty()) {
    ::unsetenv("XDG_RUNTIME_DIR");
    ::rmdir(private_runtime.c_str());
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) a write past it raises SIGXFSZ, which ends the process.
  // Ignored, the write fails with EFBIG and the writer's own error path runs: the sound system
  // does without the shared memory it sizes at start, and a game that cannot be saved says
  // "Score Not Saved".
  std::signal(SIGXFSZ, SIG_IGN);
  // A report or the help from the command line opens no window and never starts the game.
  if (const int status = zenquo::run_report_command_line(argc, argv, write_pdf); status >= 0) return status;
  const zenquo::GameModuleEntries* module = game_module();
  return module != nullptr ? module->run_game(argc, argv) : 1;
}
