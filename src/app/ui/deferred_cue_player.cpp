// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the CuePlayer itself: whatever links this file must not link Qt Multimedia.
#include <QApplication>
#include <QCoreApplication>

#include "app/program_module.h"
#include "app/ui/cue_player.h"

namespace zenquo {

DeferredCuePlayer::DeferredCuePlayer(std::string module_path) : module_path_(std::move(module_path)) {}

DeferredCuePlayer::~DeferredCuePlayer() = default;

void DeferredCuePlayer::load() {
  if (tried_) return;
  tried_ = true;
  const auto make = reinterpret_cast<MakeCuePlayer>(
      program_module_symbol(module_path_.c_str(), make_cue_player_symbol, nullptr));
  if (make != nullptr) player_.reset(make());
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
