// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped program (or a copy of it) as a child process, started in a folder of the test's
// choosing as the launcher would start it, optionally played by the player plugin
// (tests/release/player) that Qt loads into it from the environment. What the player reports on
// standard output and what the program writes on standard error are collected through pipes; the
// end is the child's own, waited for with a deadline far beyond any run on a loaded machine.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace zenquo::testing {

struct ChildOutcome {
  int exit_status = -1;  // -1 unless the program ended by itself
  int signal = 0;        // the signal that ended it, if one did
  bool gave_up = false;  // still running at the deadline, and killed
  std::string said;      // standard output: what the player plugin reported
  std::string errors;    // standard error
};

struct ChildGame {
  std::string program;
  std::string folder;                                   // the current folder of the child
  std::vector<std::pair<std::string, std::string>> env; // set (an empty value unsets)
  std::string player_plugins;                           // empty: nobody plays
  rlim_t file_size_limit = RLIM_INFINITY;               // RLIM_INFINITY: the test's own limit
  std::chrono::seconds give_up = std::chrono::minutes(4);
};

inline std::vector<std::string> child_environment(const ChildGame& game) {
  std::vector<std::pair<std::string, std::string>> changes = {{"QT_QPA_PLATFORM", "offscreen"}};
  if (!game.player_plugins.empty()) {
    changes.emplace_back("QT_PLUGIN_PATH", game.player_plugins);
    changes.emplace_back("QT_QPA_GENERIC_PLUGINS", "zenquo_player");
  }
  changes.insert(changes.end(), game.env.begin(), game.env.end());
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool changed = false;
    for (const auto& change : changes) changed = changed || entry.starts_with(change.first + "=");
    if (!changed) env.push_back(entry);
  }
  // The last word on each name wins, so a case may choose another platform than offscreen.
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    bool later = false;
    for (auto after = changes.rbegin(); after != it; ++after) later = later || after->first == it->first;
    if (!later && !it->second.empty()) env.push_back(it->first + "=" + it->second);
  }
  return env;
}

inline ChildOutcome run_child_game(const ChildGame& game) {
  std::vector<std::string> env_strings = child_environment(game);
  std::vector<char*> env;
  for (auto& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);
  std::string argv0 = game.program;
  char* argv[] = {argv0.data(), nullptr};

  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only system calls between fork and exec.
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    if (::chdir(game.folder.c_str()) != 0) ::_exit(126);
    const rlimit tight{game.file_size_limit, game.file_size_limit};
    if (game.file_size_limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &tight) != 0) ::_exit(126);
    ::execve(game.program.c_str(), argv, env.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  ChildOutcome outcome;
  // The sound system or a notifier may outlive the program and keep a pipe open, so the end is
  // the child's, not the pipes'. A pipe whose writers have all gone is read no more.
  int fds[2] = {out[0], err[0]};
  std::string* texts[2] = {&outcome.said, &outcome.errors};
  const auto drain = [&](int wait_ms) {
    pollfd p[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    if (::poll(p, 2, wait_ms) <= 0) return;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      if (fds[i] < 0 || (p[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t got = ::read(fds[i], buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        ::close(fds[i]);
        fds[i] = -1;
      }
    }
  };
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  for (;;) {
    drain(20);
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid || ended < 0) break;
    if (std::chrono::steady_clock::now() - start > game.give_up) {
      outcome.gave_up = true;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
  }
  // What the program wrote last, without waiting for anyone who inherited the pipes.
  for (int i = 0; i < 64 && (fds[0] >= 0 || fds[1] >= 0); ++i) {
    pollfd p[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    if (::poll(p, 2, 0) <= 0) break;
    drain(0);
  }
  for (int fd : fds) {
    if (fd >= 0) ::close(fd);
  }
  if (!outcome.gave_up && WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (!outcome.gave_up && WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

}  // namespace zenquo::testing
