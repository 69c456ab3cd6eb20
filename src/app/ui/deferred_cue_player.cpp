// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the CuePlayer itself: whatever links this file must not link Qt Multimedia.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "app/program_module.h"
#include "app/ui/cue_player.h"

namespace zenquo {

DeferredCuePlayer::DeferredCuePlayer(std::string module_path) : module_path_(std::move(module_path)) {}

DeferredCuePlayer::~DeferredCuePlayer() = default;

void DeferredCuePlayer::load() {
  if (tried_) return;
  tried_ = true;
  const CuePlayerEntries* module =
      load_program_module<CuePlayerEntries>(module_path_.c_str(), &why_not_loaded_);
  if (module != nullptr) {
    player_.reset(module->make_cue_player());
    return;
  }
  // The game goes on with the alert beep; whoever reads the error stream learns why.
  std::fprintf(stderr, "zenquo: the sound cues cannot be played: %s\n", why_not_loaded_.c_str());
}

void DeferredCuePlayer::play(Cue cue) {
  load();
  if (player_ != nullptr)
    player_->play(cue);
  else
    beep();
}

void DeferredCuePlayer::beep() {
  load();
  if (player_ != nullptr) {
    player_->beep();
    return;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) QApplication::beep();
}

}  // namespace zenquo
