// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/crafted_names.h"

namespace zenquo {
namespace {

// The published SipHash-2-4 vectors (key 00 01 .. 0F, message 00 01 .. of the given length): the
// index uses the same code with fewer rounds.
TEST(NameHash, SipHashMatchesThePublishedVectors) {
  const NameHashKey key{0x0706050403020100u, 0x0F0E0D0C0B0A0908u};
  std::string message;
  for (int i = 0; i < 15; ++i) message += static_cast<char>(i);
  EXPECT_EQ(sip_hash_2_4(std::string_view(), key), 0x726FDB47DD0E0E31u);
  EXPECT_EQ(sip_hash_2_4(message, key), 0xA129CA6149BE45E5u);
}

TEST(NameHash, TheKeyIsDrawnOncePerRun) {
  const NameHashKey first = run_name_hash_key();
  const NameHashKey again = run_name_hash_key();
  EXPECT_EQ(first.k0, again.k0);
  EXPECT_EQ(first.k1, again.k1);
  EXPECT_NE(sip_hash_1_3("Ann", first), sip_hash_1_3("Ann", NameHashKey{first.k0 ^ 1, first.k1}));
}

// Names crafted to share a run of slots under the fixed hash the list once used made every search
// walk the whole run: 100,000 of them froze start-up for half a minute. Counted in slots looked
// at, so that the figure does not depend on the machine.
TEST(NameIndex, NamesCraftedAgainstAFixedHashDoNotPileUp) {
  const std::vector<std::string> crafted = testing::names_colliding_under_fixed_seed(5000);
  std::vector<std::string> names;
  NameIndex index(names);
  for (const std::string& name : crafted) {
    ASSERT_FALSE(index.contains(name)) << name;
    names.push_back(name);
    index.add_last(name);
  }
  for (const std::string& name : crafted) EXPECT_TRUE(index.contains(name)) << name;
  const std::size_t searches = 3 * crafted.size();
  // A half-full table with a hash no one can aim looks at two or three slots per search.
  EXPECT_LT(index.probes(), 4 * searches) << "slots looked at for " << searches << " searches";
}

TEST(NameIndex, FindsEveryNameAddedAndNoOther) {
  std::vector<std::string> names;
  NameIndex index(names);
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "Player " + std::to_string(i);
    names.push_back(name);
    index.add_last(name);
  }
  const struct {
    const char* name;
    bool listed;
  } cases[] = {{"Player 0", true},  {"Player 2999", true}, {"Player 3000", false},
               {"player 1", false}, {"Player 1 ", false},  {"", false}};
  for (const auto& c : cases) EXPECT_EQ(index.contains(c.name), c.listed) << "[" << c.name << "]";
}

}  // namespace
}  // namespace zenquo
