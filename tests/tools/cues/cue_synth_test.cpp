// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "app/sound.h"
#include "recipes.h"
#include "wave_file.h"

namespace zenquo::cues {
namespace {

// Joins four bytes, lowest first, into one number: the bytes 2E 00 00 00 give 46. The top byte is
// widened before its shift, because shifting a promoted int by 24 can overflow once that byte
// reaches 0x80.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Two bytes, lowest first: the bytes 18 FC read as 0xFC18.
std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// The four-letter chunk name starting at `at`, such as "RIFF" or "data".
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

// Every recipe made once for the whole suite: under the sanitizers each one takes a while.
const std::vector<Samples>& made_once() {
  // Built on the first call only, then reused by every test. Entry i belongs to cue_recipes()[i],
  // so the tests below index both lists alike.
  static const std::vector<Samples> made = [] {
    std::vector<Samples> all;
    for (const auto& recipe : cue_recipes()) all.push_back(recipe.make());
    return all;
  }();
  return made;
}

TEST(WaveFile, HeaderDescribesMonoSixteenBitPcm) {
  const std::vector<std::int16_t> pcm = {0, 1000, -1000, 32767, -32767};
  // A 44-byte header plus two bytes per sample: five samples give 54 bytes. The RIFF size counts
  // everything after its own eight bytes, so it is 36 + 10.
  const auto bytes = wave_bytes(pcm);
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(tag(bytes, 0), "RIFF");
  EXPECT_EQ(read32(bytes, 4), 36u + 10u);
  EXPECT_EQ(tag(bytes, 8), "WAVE");
  EXPECT_EQ(tag(bytes, 12), "fmt ");
  EXPECT_EQ(read32(bytes, 16), 16u);
  EXPECT_EQ(read16(bytes, 20), 1u);  // PCM
  EXPECT_EQ(read16(bytes, 22), 1u);  // mono
  EXPECT_EQ(read32(bytes, 24), static_cast<std::uint32_t>(sample_rate));
  // The byte rate is the sample rate times two bytes, one 16-bit channel per frame.
  EXPECT_EQ(read32(bytes, 28), static_cast<std::uint32_t>(sample_rate * 2));
  EXPECT_EQ(read16(bytes, 32), 2u);
  EXPECT_EQ(read16(bytes, 34), 16u);
  EXPECT_EQ(tag(bytes, 36), "data");
  EXPECT_EQ(read32(bytes, 40), 10u);
  // Little-endian samples: -1000 is 0xFC18.
  EXPECT_EQ(read16(bytes, 48), 0xFC18u);
}

TEST(WaveFile, SamplesOutsideTheRangeAreClipped) {
  // 2.0 clips to 32767 and -3.0 to -32767, one short of the int16 minimum; 0.5 becomes 16384.
  EXPECT_EQ(to_pcm({2.0, -3.0, 0.5}), (std::vector<std::int16_t>{32767, -32767, 16384}));
}

// The synthesiser writes exactly the files the game asks for, and the beep beside them.
TEST(CueRecipes, NameEveryCueFileOfTheGameAndTheBeep) {
  std::set<std::string> expected{"beep.wav"};
  for (Cue cue : all_cues) expected.insert(std::string(cue_file(cue)));
  std::set<std::string> made;
  // Two recipes with the same file name fold into one set entry, so this comparison would not
  // catch them.
  for (const auto& recipe : cue_recipes()) made.insert(recipe.file_name);
  EXPECT_EQ(made, expected);
}

TEST(CueRecipes, EachSoundIsShortAudibleUnclippedAndEndsInSilence) {
  for (std::size_t i = 0; i < cue_recipes().size(); ++i) {
    const auto& recipe = cue_recipes()[i];
    SCOPED_TRACE(recipe.file_name);
    const Samples& samples = made_once()[i];
    const double seconds = static_cast<double>(samples.size()) / sample_rate;
    // The drumroll may run up to 6 seconds; every other sound must stay under 2.5.
    const double limit = recipe.file_name == "drumroll.wav" ? 6.0 : 2.5;
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, limit);
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3);
    EXPECT_LE(peak, 0.9);
    EXPECT_LT(std::abs(samples.back()), 0.01);
  }
}

TEST(CueRecipes, NoTwoSoundsAreAlike) {
  const auto& made = made_once();
  for (std::size_t i = 0; i < made.size(); ++i) {
    for (std::size_t j = i + 1; j < made.size(); ++j) {
      // Each pair is compared once, sample by sample, for exact equality.
      EXPECT_FALSE(made[i] == made[j]) << cue_recipes()[i].file_name << " and " << cue_recipes()[j].file_name;
    }
  }
}

TEST(CueRecipes, AreTheSameOnEveryBuild) {
  for (std::size_t i = 0; i < cue_recipes().size(); ++i) {
    // A second make() must give exactly the samples of the first, so the output depends only on
    // the recipe.
    EXPECT_TRUE(cue_recipes()[i].make() == made_once()[i]) << cue_recipes()[i].file_name;
  }
}

}  // namespace
}  // namespace zenquo::cues
