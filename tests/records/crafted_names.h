// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Player names crafted the way an attacker with the source would craft them against the hash the
// list of known players once used: a fixed function with no key, whose slot is the low bits of
// the hash. Every name made here has bits 10 to 18 of that hash clear, so in any table of up to
// 2^19 slots all of them start their search among the first 1024 slots and pile up into one
// long run.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zenquo::testing {

inline std::uint64_t fixed_seed_name_hash(std::string_view name) {
  const auto load8 = [](const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  };
  const auto mix = [](std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0xBF58476D1CE4E5B9u;
    return h ^ (h >> 29);
  };
  const std::size_t n = name.size();
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ n;
  std::uint64_t tail = 0;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) h = mix(h, load8(name.data() + i));
    tail = load8(name.data() + n - 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) tail = (tail << 8) | static_cast<unsigned char>(name[i]);
  }
  h ^= tail;
  h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDu;
  h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53u;
  return h ^ (h >> 33);
}

// `count` distinct ASCII names, "Pupil 000000123" and so on, that collide under the old hash.
inline std::vector<std::string> names_colliding_under_fixed_seed(std::size_t count) {
  std::vector<std::string> names;
  names.reserve(count);
  std::string name = "Pupil 000000000";
  for (std::uint64_t i = 0; names.size() < count; ++i) {
    std::uint64_t v = i;
    for (std::size_t d = name.size() - 1; d >= 6; --d, v /= 10) name[d] = static_cast<char>('0' + v % 10);
    if (((fixed_seed_name_hash(name) >> 10) & 0x1FF) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace zenquo::testing
