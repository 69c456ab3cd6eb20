// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zenquo::cues {
namespace {

// Writes the value little-endian, low byte first, as RIFF headers store every number.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Four bytes, low first: 22050 (0x5622) becomes 22 56 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// Copies only the four tag characters, leaving out the literal's closing NUL.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<std::int16_t> to_pcm(const std::vector<double>& samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (double s : samples) {
    const double clipped = std::clamp(s, -1.0, 1.0);
    // Scales by 32767, so -1.0 gives -32767 and -32768 is never produced; lround rounds halves
    // away from zero, so 0.5 gives 16384.
    pcm.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0)));
  }
  return pcm;
}

std::vector<std::uint8_t> wave_bytes(const std::vector<std::int16_t>& pcm) {
  const auto data_size = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_size);
  put_tag(out, "RIFF");
  // Counts every byte after this field: "WAVE" (4), the fmt chunk (24) and the data chunk header
  // (8), that is 36, plus the samples.
  put32(out, 36 + data_size);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, sample_rate);
  // Byte rate is the sample rate times the two bytes of a mono 16-bit frame, 44100 here.
  put32(out, sample_rate * 2);
  put16(out, 2);
  put16(out, 16);
  put_tag(out, "data");
  put32(out, data_size);
  // The cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool write_wave_file(const std::string& path, const std::vector<std::int16_t>& pcm) {
  const auto bytes = wave_bytes(pcm);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // A failed open, write or close-time flush leaves the stream failed, so false comes back.
  return static_cast<bool>(file);
}

}  // namespace zenquo::cues
