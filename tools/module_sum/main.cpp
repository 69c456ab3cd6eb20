// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zenquo-module-sum <module>...: writes <module>.sum beside each module, the line the program
// checks the module against before it loads it.
#include <cstdio>
#include <fstream>
#include <string>

#include "app/program_module.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zenquo-module-sum <module>...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string module = argv[i];
    const std::string line = zenquo::module_check_line(module);
    if (line.empty()) {
      std::fprintf(stderr, "zenquo-module-sum: cannot read %s\n", module.c_str());
      return 1;
    }
    std::ofstream sum(module + ".sum", std::ios::binary | std::ios::trunc);
    sum << line;
    if (!sum.flush()) {
      std::fprintf(stderr, "zenquo-module-sum: cannot write %s.sum\n", module.c_str());
      return 1;
    }
  }
  return 0;
}
