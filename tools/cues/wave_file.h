// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mono 16-bit PCM wave files, the one format every sound back end reads.
#include <cstdint>
#include <string>
#include <vector>

namespace zenquo::cues {

inline constexpr int sample_rate = 22050;

// Samples in [-1, 1]; anything outside is clipped.
std::vector<std::int16_t> to_pcm(const std::vector<double>& samples);

// The whole file image: RIFF header, "fmt " chunk and "data" chunk.
std::vector<std::uint8_t> wave_bytes(const std::vector<std::int16_t>& pcm);

// False when the file cannot be written.
bool write_wave_file(const std::string& path, const std::vector<std::int16_t>& pcm);

}  // namespace zenquo::cues
