// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings this computer keeps for the program (screen size, language), in an INI file apart
// from the players' history: $XDG_CONFIG_HOME/Zenquo/Zenquo.conf, with the system-wide files
// ($XDG_CONFIG_DIRS, by default /etc/xdg: Zenquo/Zenquo.conf, then Zenquo.conf) read for
// defaults, as QSettings reads them.
//
// Only a regular file is read: opening a FIFO waits for a writer that never comes, and a device
// never ends. Only the path's own regular file is written, or a new one where there is none:
// writing replaces the file, and through a link that would replace whatever it points at, a
// player's history or a device. Where the file may not be read or written, the settings start
// from their defaults and a choice lasts as long as the program; the program says why once, on
// its error stream.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <vector>

class QSettings;

namespace zenquo {

class ComputerSettings {
 public:
  // `file`: an INI file of the caller's choosing, read and written alone; empty: the platform's
  // file for this program and its system-wide defaults.
  explicit ComputerSettings(const QString& file = QString());
  ~ComputerSettings();
  ComputerSettings(const ComputerSettings&) = delete;
  ComputerSettings& operator=(const ComputerSettings&) = delete;

  QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
  void set_value(const QString& key, const QVariant& value);
  void remove(const QString& key);

  // The file written, and whether it may be.
  const QString& path() const { return path_; }
  bool writable() const { return writable_; }

 private:
  void keep_in_memory(const QString& why);

  QString path_;
  std::unique_ptr<QSettings> own_;                     // the file itself, when it may be read
  std::vector<std::unique_ptr<QSettings>> defaults_;   // system-wide files, only read
  bool writable_ = false;
  QVariantMap kept_;         // this run's choices, while the file may not be written
  QStringList removed_;      // keys this run took away, likewise
};

// What the settings have said on the error stream so far, each reason once per program run.
const QStringList& settings_notices();

}  // namespace zenquo
