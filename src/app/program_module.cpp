// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

extern char** environ;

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

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A 64-bit digest in four independent lanes of 64-bit words, so that the processor runs them side
// by side: several bytes a cycle. It is there to notice damage, not to resist a forger.
class Digest {
 public:
  void add(const unsigned char* bytes, std::size_t size) {
    length_ += size;
    while (size > 0) {
      const std::size_t take = std::min(size, sizeof stripe_ - filled_);
      std::memcpy(stripe_ + filled_, bytes, take);
      filled_ += take;
      bytes += take;
      size -= take;
      if (filled_ == sizeof stripe_) {
        for (int i = 0; i < 4; ++i) lane_[i] = round(lane_[i], word(stripe_ + 8 * i));
        filled_ = 0;
      }
      // Whole stripes straight from the input, without the copy.
      while (filled_ == 0 && size >= sizeof stripe_) {
        for (int i = 0; i < 4; ++i) lane_[i] = round(lane_[i], word(bytes + 8 * i));
        bytes += sizeof stripe_;
        size -= sizeof stripe_;
      }
    }
  }

  std::uint64_t finish() const {
    std::uint64_t h = rotate(lane_[0], 1) + rotate(lane_[1], 7) + rotate(lane_[2], 12) + rotate(lane_[3], 18);
    for (std::uint64_t lane : lane_) h = (h ^ round(0, lane)) * prime1 + prime4;
    h += length_;
    std::size_t at = 0;
    for (; at + 8 <= filled_; at += 8) h = rotate(h ^ round(0, word(stripe_ + at)), 27) * prime1 + prime4;
    for (; at < filled_; ++at) h = rotate(h ^ (stripe_[at] * prime5), 11) * prime1;
    h ^= h >> 33;
    h *= prime2;
    h ^= h >> 29;
    h *= prime3;
    h ^= h >> 32;
    return h;
  }

 private:
  static constexpr std::uint64_t prime1 = 0x9E3779B185EBCA87ULL;
  static constexpr std::uint64_t prime2 = 0xC2B2AE3D27D4EB4FULL;
  static constexpr std::uint64_t prime3 = 0x165667B19E3779F9ULL;
  static constexpr std::uint64_t prime4 = 0x85EBCA77C2B2AE63ULL;
  static constexpr std::uint64_t prime5 = 0x27D4EB2F165667C5ULL;

  static std::uint64_t rotate(std::uint64_t x, int by) { return (x << by) | (x >> (64 - by)); }
  static std::uint64_t word(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  static std::uint64_t round(std::uint64_t lane, std::uint64_t input) {
    return rotate(lane + input * prime2, 31) * prime1;
  }

  std::uint64_t lane_[4] = {prime1 + prime2, prime2, 0, 0 - prime1};
  unsigned char stripe_[32] = {};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

// "<size> <digest>" of the open regular file `fd`; empty when it cannot be read to its end.
std::string check_line_of(int fd, off_t size) {
  // Small enough that its pages are few: the game's module is checked before the splash shows,
  // and a block of a megabyte cost as many page faults as the rest of the check.
  constexpr std::size_t block = 64 << 10;
  const std::unique_ptr<unsigned char[]> buffer(new unsigned char[block]);
  Digest digest;
  off_t read_so_far = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.get(), block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    digest.add(buffer.get(), static_cast<std::size_t>(got));
    read_so_far += got;
  }
  if (read_so_far != size) return {};
  char line[64];
  std::snprintf(line, sizeof line, "%lld %016llx", static_cast<long long>(size),
                static_cast<unsigned long long>(digest.finish()));
  return line;
}

std::string file_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::string module_check_line(const std::string& path) {
  OpenFile module(path);
  struct stat info {};
  if (module.get() < 0 || ::fstat(module.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  const std::string line = check_line_of(module.get(), info.st_size);
  return line.empty() ? line : line + "\n";
}

std::string module_damage(const std::string& path) {
  const std::string name = file_name(path);
  OpenFile module(path);
  struct stat info {};
  if (module.get() < 0) {
    if (errno == ENOENT) return name + " is missing (" + path + ")";
    return name + " cannot be read: " + std::strerror(errno) + " (" + path + ")";
  }
  if (::fstat(module.get(), &info) != 0 || !S_ISREG(info.st_mode))
    return name + " is not a regular file (" + path + ")";

  // The check file is a few bytes; anything longer is not one.
  std::string expected;
  {
    OpenFile check(path + ".sum");
    char text[128];
    const ssize_t got = check.get() >= 0 ? ::read(check.get(), text, sizeof text) : -1;
    if (got <= 0 || got == static_cast<ssize_t>(sizeof text)) return name + " cannot be checked: " + path + ".sum is missing or unreadable";
    expected.assign(text, static_cast<std::size_t>(got));
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
  }
  // A size that differs needs no reading: the usual damage, a file cut short, costs one stat.
  const std::string expected_size = expected.substr(0, expected.find(' '));
  if (expected_size != std::to_string(info.st_size)) {
    return name + " is damaged: it has " + std::to_string(info.st_size) + " bytes, and " + expected_size +
           " were built (" + path + ")";
  }
  if (check_line_of(module.get(), info.st_size) != expected) {
    return name + " is damaged: its bytes are not the ones built (" + path + ")";
  }
  return {};
}

void* program_module_symbol(const char* path_from_program, const char* symbol, std::string* error) {
  const std::string folder = program_folder();
  if (folder.empty()) {
    if (error != nullptr) *error = "cannot find the program's own folder";
    return nullptr;
  }
  const std::string path = folder + path_from_program;
  if (const std::string damage = module_damage(path); !damage.empty()) {
    if (error != nullptr) *error = damage;
    return nullptr;
  }
  // Local, so that the module's own copies of the game's code never stand in for the program's.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = ::dlerror();
    if (error != nullptr)
      *error = file_name(path) + " cannot be loaded: " + (reason != nullptr ? reason : "");
    return nullptr;
  }
  ::dlerror();
  void* address = ::dlsym(module, symbol);
  if (address == nullptr && error != nullptr)
    *error = file_name(path) + " has no " + symbol + " (" + path + ")";
  return address;
}

std::string module_table_mismatch(const char* path_from_program, const char* interface_name,
                                  const char* version, const char* wanted_interface) {
  const std::string name = file_name(path_from_program);
  const auto text = [](const char* t) { return std::string(t != nullptr ? t : ""); };
  if (text(interface_name) != wanted_interface)
    return name + " is not the module of the " + wanted_interface + ": it holds the " + text(interface_name);
  if (text(version) != ZENQUO_VERSION)
    return name + " belongs to Zenquo " + text(version) + ", and this is Zenquo " ZENQUO_VERSION;
  return {};
}

void notify_desktop(const std::string& title, const std::string& text) {
  if (::isatty(STDERR_FILENO)) return;
  posix_spawn_file_actions_t quiet;
  if (::posix_spawn_file_actions_init(&quiet) != 0) return;
  ::posix_spawn_file_actions_addopen(&quiet, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = "notify-send";
  std::string urgency = "--urgency=critical";
  std::string icon = "--icon=dialog-error";
  std::string summary = title;
  std::string body = text;
  char* argv[] = {program.data(), urgency.data(), icon.data(), summary.data(), body.data(), nullptr};
  // Not waited for: the program may end at once, and the notifier then belongs to init.
  pid_t pid = -1;
  ::posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&quiet);
}

}  // namespace zenquo
