// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/name_index.h"

#include <bit>
#include <cstring>
#include <random>

namespace zenquo {
namespace {

// Reads `n` bytes as a little-endian word, byte `i` into bits 8i and up; bytes 01 02 give 0x0201.
// For `n` of 0 the word is 0.
std::uint64_t load_le(const char* p, std::size_t n) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < n; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  return word;
}

// On a little-endian host a plain copy gives the same word as the byte-by-byte loop.
std::uint64_t load8_le(const char* p) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  }
  return load_le(p, 8);
}

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }
};

// The rounds as constants, so that the compiler unrolls them: the index hashes one name per line.
template <int compression_rounds, int final_rounds>
std::uint64_t sip(std::string_view data, const NameHashKey& key) {
  // The four state words start as the key words, each xored with a fixed constant.
  SipState s{key.k0 ^ 0x736f6d6570736575u, key.k1 ^ 0x646f72616e646f6du, key.k0 ^ 0x6c7967656e657261u,
             key.k1 ^ 0x7465646279746573u};
  const std::size_t n = data.size();
  const char* p = data.data();
  // Rounds the length down to a multiple of eight: for 13 bytes, the loop takes 8 and leaves 5.
  const char* const whole_end = p + (n & ~std::size_t{7});
  for (; p != whole_end; p += 8) {
    const std::uint64_t m = load8_le(p);
    s.v3 ^= m;
    for (int i = 0; i < compression_rounds; ++i) s.round();
    s.v0 ^= m;
  }
  // The last word holds the leftover bytes low and the length modulo 256 in the top byte; 13 bytes
  // give a 5-byte tail under 13. A length of 8 leaves only the length byte.
  const std::uint64_t last = (std::uint64_t{n & 0xFF} << 56) | load_le(p, n & 7);
  s.v3 ^= last;
  for (int i = 0; i < compression_rounds; ++i) s.round();
  s.v0 ^= last;
  s.v2 ^= 0xFF;
  for (int i = 0; i < final_rounds; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace

NameHashKey run_name_hash_key() {
  // A function-local static is set up once, on the first call; every later call returns the same
  // key.
  static const NameHashKey key = [] {
    std::random_device device;
    NameHashKey k;
    k.k0 = (std::uint64_t{device()} << 32) | device();
    k.k1 = (std::uint64_t{device()} << 32) | device();
    return k;
  }();
  return key;
}

std::uint64_t sip_hash_1_3(std::string_view data, const NameHashKey& key) { return sip<1, 3>(data, key); }

std::uint64_t sip_hash_2_4(std::string_view data, const NameHashKey& key) { return sip<2, 4>(data, key); }

// 1024 is a power of two, and each grow() doubles it, so `size - 1` works as a mask in find().
NameIndex::NameIndex(const std::vector<std::string>& names, NameHashKey key)
    : names_(names), key_(key), slots_(1024) {}

NameIndex::Place NameIndex::look_up(std::string_view name) const {
  Place place;
  place.hash = hash(name);
  place.slot = find(name, place.hash);
  place.found = slots_[place.slot].index != 0;
  return place;
}

void NameIndex::add_last(const Place& place) {
  std::size_t slot = place.slot;
  // Half full at most: with a hash no one can aim, a search then looks at two slots or so.
  if (2 * (count_ + 1) > slots_.size()) {
    grow();
    // The place found before growing points into the old slots, so the search is repeated in the
    // new ones.
    slot = find(names_.back(), place.hash);
  }
  // The index is the list size, that is, the last name's position plus one.
  slots_[slot] = {static_cast<std::uint32_t>(place.hash), static_cast<std::uint32_t>(names_.size())};
  ++count_;
}

std::size_t NameIndex::find(std::string_view name, std::uint64_t h) const {
  const std::size_t mask = slots_.size() - 1;
  // The probe always ends, because at least half the slots stay free.
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    ++probes_;
    const Slot& slot = slots_[i];
    if (slot.index == 0) return i;
    // Comparing the kept 32 bits first skips most string comparisons.
    if (slot.hash == static_cast<std::uint32_t>(h) && names_[slot.index - 1] == name) return i;
  }
}

void NameIndex::grow() {
  // After the swap, `old` holds the previous slots. They are reinserted without comparing names,
  // since no two entries are the same.
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.index == 0) continue;
    // The low 32 bits kept in the slot pick the same slot as the whole hash would.
    std::size_t i = slot.hash & mask;
    while (slots_[i].index != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace zenquo
