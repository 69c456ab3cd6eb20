// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs work once a window has been painted for the first time and that paint has gone to the
// screen: what the first screen does not need waits until the player sees it.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <utility>

namespace zenquo {

class AfterFirstPaint final : public QObject {
 public:
  static constexpr std::chrono::milliseconds settle{50};

  // Owned by `window`: the work is dropped with the window if it closes first.
  AfterFirstPaint(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    // A moment later: the paint itself, its flush and the display server's copy of it to the
    // screen come first, undisturbed.
    QTimer::singleShot(settle, this, [this] {
      work_();
      deleteLater();
    });
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace zenquo
