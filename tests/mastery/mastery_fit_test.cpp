// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mastery rules against pupils whose true abilities are known: the step they use foresees
// answers better than its neighbours, and after 200 answers their skills follow the true
// abilities. The table's pupils answer through the answer file, as the game will keep them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mastery/mastery.h"
#include "records/answer_file.h"
#include "records/history_fixture.h"
#include "simulated_pupils.h"

namespace zenquo {
namespace {

using testing::answer_of;
using testing::correlation;
using testing::drawn_pupils;
using testing::pupil_of;
using testing::pupil_table;
using testing::SimulatedPupil;
using testing::TempFolder;

// The population the step was fitted on; its pupils answer in turn, 200 problems each, of
// functions drawn evenly.
struct Outcome {
  double log_loss = 0;
  double correlation = 0;
};

Outcome run(const std::vector<SimulatedPupil>& pupils, MasteryStep step) {
  Mastery mastery(step);
  GameRandom random(77);
  double loss = 0;
  int answers = 0;
  for (int t = 0; t < 200; ++t) {
    for (const SimulatedPupil& pupil : pupils) {
      const AnswerRecord a = answer_of(pupil, draw(random, function_count, 1), {2001, 3, 7}, random);
      const double chance = mastery.foreseen(a);
      loss -= std::log(a.right ? chance : 1 - chance);
      ++answers;
      mastery.learn(a);
    }
  }
  std::vector<double> truth, skill;
  for (const SimulatedPupil& pupil : pupils) {
    for (int f = 1; f <= function_count; ++f) {
      truth.push_back(pupil.abilities[f]);
      skill.push_back(mastery.of(pupil.name, calculate_value, f).skill);
    }
  }
  return {loss / answers, correlation(truth, skill)};
}

const std::vector<SimulatedPupil>& fitting_population() {
  static const std::vector<SimulatedPupil> pupils = [] {
    GameRandom random(2024);
    return drawn_pupils(120, 0.8, random);
  }();
  return pupils;
}

TEST(MasteryFit, TheStepForeseesBetterThanItsNeighbours) {
  const Outcome fitted = run(fitting_population(), mastery_step);
  const double a = mastery_step.alpha, b = mastery_step.beta;
  const struct {
    const char* why;
    MasteryStep step;
  } others[] = {
      {"a larger alpha", {a + 0.1, b}},
      {"a smaller alpha", {a - 0.1, b}},
      {"a larger beta", {a, b + 0.05}},
      {"a smaller beta", {a, b - 0.05}},
      {"no shrinking", {a, 0}},
      {"the best constant step", {0.2, 0}},
      {"a small constant step", {0.05, 0}},
      {"a large constant step", {1.0, 0}},
  };
  for (const auto& other : others) {
    EXPECT_LT(fitted.log_loss, run(fitting_population(), other.step).log_loss) << other.why;
  }
  EXPECT_GE(fitted.correlation, 0.9);
  RecordProperty("log_loss", std::to_string(fitted.log_loss));
  RecordProperty("correlation", std::to_string(fitted.correlation));
}

// The table's pupils, each answering 200 problems in turn with fixed draws, through the answer
// file: the skills the rules learn from the file correlate with the true abilities at 0.9 or more.
TEST(MasteryFit, TheTablesPupilsAreSeenAsTheyAre) {
  TempFolder folder;
  const std::string path = folder.file("vexanswers.txt");
  std::vector<SimulatedPupil> pupils;
  for (const auto& row : pupil_table()) pupils.push_back(pupil_of(row));
  GameRandom random(7);
  AnswerRecorder recorder(path);
  for (int t = 0; t < 200; ++t) {
    for (const SimulatedPupil& pupil : pupils) {
      recorder.record(answer_of(pupil, draw(random, function_count, 1), {2001, 3, 7}, random));
    }
  }
  ASSERT_TRUE(recorder.all_kept());

  Mastery mastery;
  const AnswerReadCounts counts =
      for_each_answer_record(path, [&](const AnswerRecord& a) { mastery.learn(a); });
  ASSERT_EQ(counts.records, 200 * static_cast<long>(pupils.size()));
  std::vector<double> truth, skill;
  for (const SimulatedPupil& pupil : pupils) {
    std::vector<double> own_truth, own_skill;
    for (int f = 1; f <= function_count; ++f) {
      own_truth.push_back(pupil.abilities[f]);
      own_skill.push_back(mastery.of(pupil.name, calculate_value, f).skill);
    }
    truth.insert(truth.end(), own_truth.begin(), own_truth.end());
    skill.insert(skill.end(), own_skill.begin(), own_skill.end());
    // Each pupil on its own, with some ten answers a function, follows its abilities too.
    EXPECT_GE(correlation(own_truth, own_skill), 0.8) << pupil.name;
  }
  const double r = correlation(truth, skill);
  EXPECT_GE(r, 0.9);
  RecordProperty("correlation", std::to_string(r));
}

}  // namespace
}  // namespace zenquo
