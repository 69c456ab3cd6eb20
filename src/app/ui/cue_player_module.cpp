// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cue player's module: its table of entry points, which DeferredCuePlayer loads.
#include "app/program_module.h"
#include "app/ui/cue_player.h"

namespace {

zenquo::SoundSink* make_cue_player() { return new zenquo::CuePlayer(); }

}  // namespace

ZENQUO_MODULE_TABLE(zenquo::CuePlayerEntries, make_cue_player)
