// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom of the windows that are not drawn from a designed layout: the boxes the game asks its
// questions in, its file dialogs, and the windows that Qt's layouts arrange (Progress, Class
// Report, the picture of a function). Each is drawn at the zoom of the screen it stands over,
// larger by its fonts, and answers the same keys as the designed screens.
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

#include "app/menus.h"

class QWidget;

namespace zenquo {

// How much larger than designed the window of `widget` is drawn: the zoom it last took, or, for
// a window that took none (or no window), the player's zoom.
double window_zoom(const QWidget* widget);
// Said by every window that follows the zoom, whenever it changes.
void set_window_zoom(QWidget* window, double factor);

// A box or dialog the game makes, drawn at the zoom of `over`: its fonts, and the size it opens at.
void zoom_box(QWidget& box, const QWidget* over);

// The message boxes the game asks in, at the zoom of `parent`. Each returns the button pressed.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton default_button = QMessageBox::NoButton);
void warn(QWidget* parent, const QString& title, const QString& text);

// Where to save a file, asked in a file dialog at the zoom of `parent`; empty when cancelled.
QString save_file_name(QWidget* parent, const QString& caption, const QString& file, const QString& filter);

// Zoom for a window laid out by Qt's layouts: Ctrl++, Ctrl+-, Ctrl+0 and F11 on the window; every
// widget's font grows from the one it was made with, and so do buttons of a fixed size and the
// window. `after` runs after each change of size, for what the window sizes from its texts.
class WindowZoom : public QObject {
  Q_OBJECT
 public:
  explicit WindowZoom(QWidget* window, std::function<void()> after = {});
  double factor() const { return factor_; }
  void command(MenuCommand::Kind command);
  // Draws the window at `factor` (at least the designed size, at most what the display holds).
  void zoom_to(double factor);

 private:
  void apply(double factor);
  QWidget* window_;
  std::function<void()> after_;
  QSize designed_size_;
  QSize zoomed_size_;  // the size the last zoom gave the window
  QSize designed_minimum_;
  double factor_ = 1.0;
};

}  // namespace zenquo
