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

// SipHash with `compression_rounds` rounds per eight bytes and `final_rounds` at the end: 1 and 3
// for the index (short names, one lookup per line), 2 and 4 for the published test vectors.
std::uint64_t sip_hash(std::string_view data, const NameHashKey& key, int compression_rounds = 1,
                       int final_rounds = 3);

// An open-addressing table of positions in a list of names, so that a lookup builds no string and
// a name is stored only once: in the list itself.
class NameIndex {
 public:
  explicit NameIndex(const std::vector<std::string>& names, NameHashKey key = run_name_hash_key());

  bool contains(std::string_view name) const;

  // `name` must not be in the index yet and must just have been added at the end of the list.
  void add_last(std::string_view name);

  // The slots looked at by every search so far: what names crafted to collide would drive up.
  std::size_t probes() const { return probes_; }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t index = 0;  // 1 + the position in the list; 0 for a free slot
  };

  std::uint64_t hash(std::string_view name) const { return sip_hash(name, key_); }
  std::size_t find(std::string_view name, std::uint64_t h) const;
  void grow();

  const std::vector<std::string>& names_;
  NameHashKey key_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  mutable std::size_t probes_ = 0;
};

}  // namespace zenquo
