// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program run as a child process in a folder of its own, with what a test needs around
// it: its environment changed, its standard output on a file of the test's choosing (appended to,
// too), limits on the file size or the address space, and the memory it used at its peak.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "records/history_fixture.h"

extern char** environ;

namespace zenquo::testing {

// The program under test; ZENQUO_TEST_PROGRAM runs the same tests on another build of it.
inline const char* program_under_test() {
  const char* other = std::getenv("ZENQUO_TEST_PROGRAM");
  return other != nullptr && *other != '\0' ? other : ZENQUO_EXECUTABLE;
}

struct ProcessRun {
  std::vector<std::string> args;
  std::vector<std::string> set_env = {};    // NAME=VALUE, in place of the test's own
  std::vector<std::string> unset_env = {};  // names
  std::string stdout_path = {};             // empty: <folder>/.out, read back into `out`
  bool stdout_append = false;
  rlim_t file_size_limit = RLIM_INFINITY;
  rlim_t address_space_limit = RLIM_INFINITY;
};

struct ProcessEnd {
  int status = -1;  // the exit status; -signal when a signal ended it
  std::string out;
  std::string err;
  long max_rss_kib = 0;
};

inline std::string env_name(const std::string& entry) { return entry.substr(0, entry.find('=')); }

inline ProcessEnd run_process(const TempFolder& folder, const ProcessRun& run) {
  std::vector<std::string> args = run.args;
  args.insert(args.begin(), program_under_test());
  std::vector<std::string> env = run.set_env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string name = env_name(*e);
    bool replaced = false;
    for (const std::string& entry : run.set_env) replaced = replaced || env_name(entry) == name;
    for (const std::string& gone : run.unset_env) replaced = replaced || gone == name;
    if (!replaced) env.emplace_back(*e);
  }
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string out_path = run.stdout_path.empty() ? folder.file(".out") : run.stdout_path;
  const std::string err_path = folder.file(".err");
  const int out_flags = O_WRONLY | O_CREAT | (run.stdout_append ? O_APPEND : O_TRUNC);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only system calls between fork and exec.
    const int out = ::open(out_path.c_str(), out_flags, 0600);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0 ||
        ::chdir(folder.path().c_str()) != 0)
      ::_exit(126);
    const rlimit size{run.file_size_limit, run.file_size_limit};
    const rlimit space{run.address_space_limit, run.address_space_limit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0 || ::setrlimit(RLIMIT_AS, &space) != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ProcessEnd end;
  EXPECT_GT(pid, 0);
  int status = 0;
  rusage usage{};
  // A command line taken for the game's would run it until killed: half a minute is more than any
  // report here takes, even under the sanitizers.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  pid_t ended = 0;
  while (pid > 0 && (ended = ::wait4(pid, &status, WNOHANG, &usage)) == 0) {
    if (std::chrono::steady_clock::now() > give_up) {
      ADD_FAILURE() << "still running after half a minute: " << (args.size() > 1 ? args[1] : args[0]);
      ::kill(pid, SIGKILL);
      ended = ::wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (pid > 0 && ended == pid) {
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    end.max_rss_kib = usage.ru_maxrss;
  }
  // A standard output of the test's choosing may be a device that never ends (/dev/full, /dev/zero).
  if (run.stdout_path.empty()) end.out = read_file(out_path);
  end.err = read_file(err_path);
  return end;
}

inline ProcessEnd run_report(const TempFolder& folder, const std::vector<std::string>& args) {
  return run_process(folder, {args});
}

}  // namespace zenquo::testing
