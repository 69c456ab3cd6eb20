// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/placement.h"

namespace zenquo {

void centre_on_screen(QWidget* window, bool raised) {
  // A window not yet placed on a screen is centred on the primary one. With no screen at all it is
  // not moved.
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect display = screen->geometry();
  const WindowPosition at = centred_position(display.width(), display.height(), window->width(),
                                             window->height(), raised, screen->logicalDotsPerInchY());
  // The offsets are relative to the display, so adding its corner places the window on that
  // display in a layout of several.
  window->move(display.left() + at.left, display.top() + at.top);
}

}  // namespace zenquo
