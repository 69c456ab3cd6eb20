// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace zenquo {

namespace {

// The running executable's folder, with its trailing slash; empty when it cannot be told.
std::string program_folder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

}  // namespace

void* program_module_symbol(const char* path_from_program, const char* symbol, std::string* error) {
  const std::string folder = program_folder();
  if (folder.empty()) {
    if (error != nullptr) *error = "cannot find the program's own folder";
    return nullptr;
  }
  // Local, so that the module's own copies of the game's code never stand in for the program's.
  void* module = ::dlopen((folder + path_from_program).c_str(), RTLD_NOW | RTLD_LOCAL);
  void* address = module != nullptr ? ::dlsym(module, symbol) : nullptr;
  if (address == nullptr && error != nullptr) {
    const char* reason = ::dlerror();
    *error = reason != nullptr ? reason : std::string("no ") + symbol;
  }
  return address;
}

}  // namespace zenquo
