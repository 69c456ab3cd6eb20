// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the cue player's module, found by name by DeferredCuePlayer.
#include <type_traits>

#include "app/ui/cue_player.h"

extern "C" __attribute__((visibility("default"))) zenquo::SoundSink* zenquo_make_cue_player() {
  return new zenquo::CuePlayer();
}

static_assert(std::is_same_v<decltype(&zenquo_make_cue_player), zenquo::MakeCuePlayer>);
