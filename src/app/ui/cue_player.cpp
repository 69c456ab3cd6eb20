// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/cue_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace zenquo {

QStringList cue_folders() {
  const QString executable_dir = QCoreApplication::applicationDirPath();
  // Searched in this order, so a copy in the current folder takes precedence over the ones beside
  // the executable; cleanPath removes the ".." from the installed path.
  return {QDir::currentPath(), QDir(executable_dir).filePath(QStringLiteral("sounds")),
          QDir::cleanPath(QDir(executable_dir).filePath(QStringLiteral("../share/zenquo/sounds")))};
}

QString find_cue_file(const QString& file_name, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo candidate(QDir(folder), file_name);
    // isFile rules out a folder or a missing entry of that name; the first hit wins and later
    // folders are not tried.
    if (candidate.isFile()) return candidate.absoluteFilePath();
  }
  return {};
}

CuePlayer::CuePlayer(QObject* parent) : QObject(parent) {}

// folders_fixed_ makes effect_for search only these folders, instead of calling cue_folders(),
// which depends on the current folder at each lookup.
CuePlayer::CuePlayer(QStringList folders, QObject* parent)
    : QObject(parent), folders_(std::move(folders)), folders_fixed_(true) {}

CuePlayer::~CuePlayer() = default;

const QSoundEffect* CuePlayer::effect(const QString& file_name) const {
  auto found = effects_.find(file_name);
  return found == effects_.end() ? nullptr : found->second;
}

QSoundEffect* CuePlayer::effect_for(const QString& file_name) {
  auto found = effects_.find(file_name);
  if (found != effects_.end()) return found->second;
  // Looked up again on every play until found, so a file put in place while the game runs counts.
  const QString path = find_cue_file(file_name, folders_fixed_ ? folders_ : cue_folders());
  if (path.isEmpty()) return nullptr;
  // Each effect is a child of the player and is deleted with it; the map only borrows the
  // pointers.
  auto* effect = new QSoundEffect(this);
  // Connected before setSource, so that a load error reported after setSource still reaches
  // on_status_changed.
  connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { on_status_changed(effect); });
  effect->setSource(QUrl::fromLocalFile(path));
  effects_.emplace(file_name, effect);
  return effect;
}

void CuePlayer::play(Cue cue) { start_cue(QString::fromLatin1(cue_file(cue))); }

void CuePlayer::start_cue(const QString& file_name) {
  QSoundEffect* effect = effect_for(file_name);
  // A file that is not found, or is already known to be unplayable, is replaced by the beep. An
  // effect that is still loading has no Error status yet, so it is played.
  if (effect == nullptr || effect->status() == QSoundEffect::Error) {
    beep();
    return;
  }
  // Only a different cue is stopped here; the same effect is restarted from its beginning by the
  // stop and play below.
  if (current_cue_ != nullptr && current_cue_ != effect) current_cue_->stop();
  current_cue_ = effect;
  effect->stop();
  effect->play();
}

void CuePlayer::beep() {
  // The platform bell needs a widget application; under a plain QCoreApplication only beep.wav is
  // tried.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) QApplication::beep();
  QSoundEffect* effect = effect_for(QString::fromLatin1(beep_file));
  // The beep's effect never becomes current_cue_, so it cuts off no cue, and an error in it sounds
  // nothing further.
  if (effect == nullptr || effect->status() == QSoundEffect::Error) return;
  effect->stop();
  effect->play();
}

void CuePlayer::on_status_changed(QSoundEffect* effect) {
  // A file that turns out unplayable once loaded still gets its substitute beep.
  if (effect->status() == QSoundEffect::Error && effect == current_cue_) {
    // Cleared before beeping, so a later status change of the same effect cannot beep a second
    // time.
    current_cue_ = nullptr;
    beep();
  }
}

}  // namespace zenquo
