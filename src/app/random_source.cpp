// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/random_source.h"

#include <chrono>
#include <cmath>

namespace zenquo {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  // Each call steps x by a fixed odd constant and scrambles the result, so one seed fills the four
  // state words with different values.
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t clock_entropy() {
  using namespace std::chrono;
  auto a = static_cast<std::uint64_t>(system_clock::now().time_since_epoch().count());
  auto b = static_cast<std::uint64_t>(steady_clock::now().time_since_epoch().count());
  // Rotating the steady reading by half a word sets its fast-changing low bits against the system
  // reading's high bits before the xor.
  return a ^ rotl(b, 32);
}

}  // namespace

// With r in [0, 1), floor(k * r) lies in 0 to k - 1, so draw(random, 6, 1) yields 1 to 6.
int draw(RandomSource& random, int k, int m) { return static_cast<int>(std::floor(k * random.next())) + m; }

GameRandom::GameRandom(std::uint64_t seed) {
  for (auto& word : s_) word = splitmix(seed);
}

GameRandom::GameRandom() : GameRandom(clock_entropy()) {}

double GameRandom::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  // The top 53 bits scaled by 2^-53 give a double in [0, 1) with no rounding.
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

void GameRandom::seed_from_clock() { stir(clock_entropy()); }

void GameRandom::stir(std::uint64_t entropy) {
  std::uint64_t x = entropy;
  for (auto& word : s_) word ^= splitmix(x);
  // An all-zero state would only ever yield zeros, so one bit is set; the extra next() then moves
  // past the stirred words.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
  next();
}

}  // namespace zenquo
