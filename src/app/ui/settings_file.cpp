// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

namespace zenquo {

namespace {

// Holds every notice already printed in this run; say_once and settings_notices share it through
// this function's static list.
QStringList& notices() {
  static QStringList said;
  return said;
}

// Drops a notice whose exact text was printed before, so a path met by several ComputerSettings
// objects, or by each set_value, is reported once.
void say_once(const QString& notice) {
  if (notices().contains(notice)) return;
  notices().append(notice);
  std::fprintf(stderr, "zenquo: %s\n", notice.toLocal8Bit().constData());
}

// Tested in this order; a mode matching none of the tests is reported as "not a regular file".
QString kind_of(mode_t mode) {
  if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  if (S_ISLNK(mode)) return QStringLiteral("a link");
  return QStringLiteral("not a regular file");
}

// none: lstat failed (nothing there, or it cannot be looked at); other: anything but a regular
// file or a link to one.
enum class Node { none, regular, link_to_regular, other };

// What stands at `path`, and in `why` what it is when it cannot be read.
Node node_at(const QString& path, QString* why = nullptr) {
  const QByteArray local = QFile::encodeName(path);
  struct stat own {};
  // lstat looks at the path itself without following a link, so a link is told apart from what it
  // points at.
  if (::lstat(local.constData(), &own) != 0) return Node::none;
  if (S_ISREG(own.st_mode)) return Node::regular;
  struct stat target {};
  if (S_ISLNK(own.st_mode)) {
    // stat follows the link: a link to a regular file may be read, but the constructor never marks
    // it writable.
    if (::stat(local.constData(), &target) == 0 && S_ISREG(target.st_mode)) return Node::link_to_regular;
    if (why != nullptr) {
      *why = ::stat(local.constData(), &target) == 0 ? QStringLiteral("a link to ") + kind_of(target.st_mode)
                                                       : QStringLiteral("a link to nothing");
    }
    return Node::other;
  }
  // Reached only for something that is neither a regular file nor a link, so kind_of reports its
  // own mode.
  if (why != nullptr) *why = kind_of(own.st_mode);
  return Node::other;
}

bool readable(Node node) { return node == Node::regular || node == Node::link_to_regular; }

}  // namespace

ComputerSettings::ComputerSettings(const QString& file) {
  QStringList defaults;
  if (file.isEmpty()) {
    // The files QSettings(organisation "Zenquo", application "Zenquo") reads, in its order.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The first folder is the player's own and gives path_; the others only give defaults.
    // Example: folders A and B give path_ A/Zenquo/Zenquo.conf, and defaults A/Zenquo.conf,
    // B/Zenquo/Zenquo.conf, B/Zenquo.conf.
    for (qsizetype i = 0; i < folders.size(); ++i) {
      const QDir folder(folders[i]);
      const QString app_file = folder.filePath(QStringLiteral("Zenquo/Zenquo.conf"));
      if (i == 0)
        path_ = app_file;
      else
        defaults.append(app_file);
      defaults.append(folder.filePath(QStringLiteral("Zenquo.conf")));
    }
    // Used when no folder is listed, so path_ is never empty.
    if (path_.isEmpty()) path_ = QDir::home().filePath(QStringLiteral(".config/Zenquo/Zenquo.conf"));
  } else {
    path_ = file;
  }

  QString why;
  const Node node = node_at(path_, &why);
  if (readable(node)) own_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  // A link is read but never written; a missing file may be created later by set_value.
  writable_ = node == Node::none || node == Node::regular;
  if (node == Node::other) {
    say_once(path_ + QStringLiteral(" is ") + why +
             QStringLiteral(", not a settings file: the screen size and language start from their defaults, and "
                            "changes last until the game ends"));
  } else if (node == Node::link_to_regular) {
    say_once(path_ + QStringLiteral(" is a link: the settings are read through it but never written, and "
                                    "changes last until the game ends"));
  }
  // A default file with nothing at its path is skipped without a word; only something that cannot
  // be read is announced.
  for (const QString& d : defaults) {
    QString skipped;
    const Node n = node_at(d, &skipped);
    if (readable(n)) {
      defaults_.push_back(std::make_unique<QSettings>(d, QSettings::IniFormat));
    } else if (n == Node::other) {
      say_once(d + QStringLiteral(" is ") + skipped + QStringLiteral(", not a settings file: it is not read"));
    }
  }
}

ComputerSettings::~ComputerSettings() = default;

// Looks in this run's kept choices, then the own file unless this run removed the key, then each
// default file in order, then the fallback.
QVariant ComputerSettings::value(const QString& key, const QVariant& fallback) const {
  if (const auto kept = kept_.constFind(key); kept != kept_.constEnd()) return kept.value();
  if (!removed_.contains(key) && own_ && own_->contains(key)) return own_->value(key);
  for (const auto& d : defaults_) {
    if (d->contains(key)) return d->value(key);
  }
  return fallback;
}

void ComputerSettings::keep_in_memory(const QString& why) {
  // Once cleared here, writable_ stays false for the object's life, so later changes go to kept_
  // and removed_.
  writable_ = false;
  say_once(path_ + QStringLiteral(" ") + why + QStringLiteral(": changes to the settings last until the game ends"));
}

void ComputerSettings::set_value(const QString& key, const QVariant& value) {
  // A window stores its size at every resize; most of those change nothing.
  if (writable_ && own_ && own_->contains(key) && own_->value(key) == value) return;
  // Setting a key undoes this run's earlier removal of it.
  removed_.removeAll(key);
  if (writable_) {
    // Looked at again: the file may have been replaced since the start.
    QString why;
    const Node node = node_at(path_, &why);
    if (node == Node::none || node == Node::regular) {
      // own_ is made here when the file did not exist at construction.
      if (!own_) own_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
      own_->setValue(key, value);
      own_->sync();
      return;
    }
    keep_in_memory(QStringLiteral("has become ") + (node == Node::link_to_regular ? QStringLiteral("a link") : why));
  }
  // Reached when the file may not be written or has stopped being a regular file.
  kept_.insert(key, value);
}

void ComputerSettings::remove(const QString& key) {
  kept_.remove(key);
  if (writable_) {
    QString why;
    const Node node = node_at(path_, &why);
    // Nothing stands at the path, so there is nothing to remove from it.
    if (node == Node::none) return;
    if (node == Node::regular) {
      if (own_) {
        own_->remove(key);
        own_->sync();
      }
      return;
    }
    keep_in_memory(QStringLiteral("has become ") + (node == Node::link_to_regular ? QStringLiteral("a link") : why));
  }
  // Recorded so value() skips the own file; the default files still answer for the key.
  if (!removed_.contains(key)) removed_.append(key);
}

const QStringList& settings_notices() { return notices(); }

}  // namespace zenquo
