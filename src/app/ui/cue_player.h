// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the game's wave files through Qt Multimedia. Every call returns at once and nothing can
// fail the game: without an audio device or without the files the game simply goes on.
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "app/sound.h"

class QSoundEffect;

namespace zenquo {

// The folders searched for a wave file, in order: the current folder, the folder "sounds" beside
// the executable, then "../share/zenquo/sounds" relative to the executable (an installed game).
QStringList cue_folders();

// The path of the first folder's copy of `file_name`; empty when no folder has it.
QString find_cue_file(const QString& file_name, const QStringList& folders);

// No Q_OBJECT: it has no signals or slots of its own, and a meta-object would put its virtual
// table, and with it Qt Multimedia, into everything that links the windows' library.
class CuePlayer final : public QObject, public SoundSink {
 public:
  explicit CuePlayer(QObject* parent = nullptr);
  // Searches the given folders instead of cue_folders().
  explicit CuePlayer(QStringList folders, QObject* parent = nullptr);
  ~CuePlayer() override;

  // Starts the cue and cuts off the cue still sounding. A cue whose file cannot be found or
  // played sounds the alert beep instead, as the platform's own player does.
  void play(Cue cue) override;
  // beep.wav on a channel of its own, so that a beep never cuts off a cue; plus the platform's
  // bell on desktops that have one (offscreen and Wayland have none).
  void beep() override;

  // The effect made for a file, or null while it has not been played yet or was not found.
  const QSoundEffect* effect(const QString& file_name) const;

 private:
  QSoundEffect* effect_for(const QString& file_name);
  void start_cue(const QString& file_name);
  void on_status_changed(QSoundEffect* effect);

  QStringList folders_;
  bool folders_fixed_ = false;
  std::map<QString, QSoundEffect*> effects_;
  QSoundEffect* current_cue_ = nullptr;
};

// The entry points of the cue player's module (the only code of the game that uses Qt
// Multimedia), in its table (app/program_module.h).
struct CuePlayerEntries {
  static constexpr const char* interface_name = "sound cues";
  // A new CuePlayer, as a SoundSink the caller owns.
  SoundSink* (*make_cue_player)();
};

// A CuePlayer from its module, loaded by load() or else at the first cue. Qt Multimedia brings
// PulseAudio, a dozen codecs and the network library with it, which the first screen can be
// painted without. Until the module is loaded nothing sounds; without it (not installed, or it
// would not load) every cue is the platform's alert beep, and the game goes on.
class DeferredCuePlayer final : public SoundSink {
 public:
  // `module_path` is relative to the running program's folder.
  explicit DeferredCuePlayer(std::string module_path);
  ~DeferredCuePlayer() override;

  // Loads the module and makes the player; later calls do nothing.
  void load();
  // Whether a player from the module plays the cues (false before load() and without the module).
  bool loaded() const { return player_ != nullptr; }
  // Why the module could not be loaded; empty while it is loaded or not yet tried.
  const std::string& why_not_loaded() const { return why_not_loaded_; }

  void play(Cue cue) override;
  void beep() override;

 private:
  std::string module_path_;
  bool tried_ = false;
  std::unique_ptr<SoundSink> player_;
  std::string why_not_loaded_;
};

}  // namespace zenquo
