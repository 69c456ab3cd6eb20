// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's source of chance. Tests script the draws; the game uses GameRandom.
#include <cstdint>

namespace zenquo {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
  // The game reseeds from the clock when a problem starts and before the answer squares are
  // filled (see GameRandom for why this stirs rather than restarts).
  virtual void seed_from_clock() = 0;
};

// int(k * r) + m: uniform over the k integers m to m + k - 1.
int draw(RandomSource& random, int k, int m = 0);

// A small fast generator (xoshiro256**). Seeding from the clock mixes the clock reading into the
// running state instead of restarting the sequence: two seedings within the same clock tick
// (a problem start and its answer squares, a millisecond apart) must not replay the same
// draws, or the right answer's position would follow the family draw.
class GameRandom final : public RandomSource {
 public:
  explicit GameRandom(std::uint64_t seed);
  GameRandom();  // seeded from the clock
  double next() override;
  void seed_from_clock() override;
  void stir(std::uint64_t entropy);

 private:
  std::uint64_t s_[4];
};

// The game's own generator, for a run that must come out the same wherever and whenever it runs
// (the browser's and the desktop's builds compared, a test's replayed game): a reseeding stirs in
// a count of reseedings instead of the clock.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : random_(seed) {}
  double next() override { return random_.next(); }
  void seed_from_clock() override { random_.stir(++stirs_); }

 private:
  GameRandom random_;
  std::uint64_t stirs_ = 0;
};

}  // namespace zenquo
