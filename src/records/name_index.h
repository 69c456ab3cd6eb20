// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the list of known players, searched once per line of the history file. Anyone who
// can edit the file chooses the names, so the table's hash is keyed with a key drawn afresh on
// every run: names crafted to fall on one chain of slots for one key are spread out by the next.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zenquo {

struct NameHashKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

// Drawn from the system's random source on the first call, then the same for the whole run.
NameHashKey run_name_hash_key();

// SipHash under `key`: with 1 round per eight bytes and 3 at the end for the index (short names,
// one lookup per line of the file), and with 2 and 4, the form of the published test vectors.
std::uint64_t sip_hash_1_3(std::string_view data, const NameHashKey& key);
std::uint64_t sip_hash_2_4(std::string_view data, const NameHashKey& key);

// An open-addressing table of positions in a list of names, so that a lookup builds no string and
// a name is stored only once: in the list itself.
class NameIndex {
 public:
  explicit NameIndex(const std::vector<std::string>& names, NameHashKey key = run_name_hash_key());

  // Where a name stands in the table, or the free slot where it would go.
  struct Place {
    std::uint64_t hash = 0;
    std::size_t slot = 0;
    bool found = false;
  };
  Place look_up(std::string_view name) const;

  bool contains(std::string_view name) const { return look_up(name).found; }
  // Where in the list a name that was found stands.
  std::size_t position(const Place& place) const { return slots_[place.slot].index - 1; }

  // `name` must not be in the index yet and must just have been added at the end of the list.
  void add_last(std::string_view name) { add_last(look_up(name)); }
  // The same with the place look_up() gave for the name, with nothing added in between: a name
  // new to the list is then hashed and searched for once, not twice.
  void add_last(const Place& place);

  // The slots looked at by every search so far: what names crafted to collide would drive up.
  std::size_t probes() const { return probes_; }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t index = 0;  // the position in the list plus one; 0 for a free slot
  };

  std::uint64_t hash(std::string_view name) const { return sip_hash_1_3(name, key_); }
  std::size_t find(std::string_view name, std::uint64_t h) const;
  void grow();

  const std::vector<std::string>& names_;
  NameHashKey key_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  mutable std::size_t probes_ = 0;
};

}  // namespace zenquo
