// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screens drawn at any size. Each screen keeps its controls at their designed places in its own
// pixels; ScreenScale draws them through one factor (places, fonts and pictures, so text is laid
// out at the scaled size and pictures are rendered for the display), and ScaledScreen makes a
// screen's window resizable, zoomable and full-screen around it.
#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "app/menus.h"
#include "app/picture.h"
#include "app/screen_zoom.h"

class QLabel;
class QMainWindow;
class QWidget;

namespace zenquo {

// The player's size of the screens and whether they fill the display, kept per computer in the
// platform's settings store (never in the history file).
struct ZoomPreference {
  double factor = 1.0;
  bool full_screen = false;
};
// The process's preference, read once from the settings store. Until a size is stored, the first
// start chooses one that shows a screen `design_height` pixels high at a comfortable size.
ZoomPreference& zoom_preference();
// Keeps the preference in `settings_file` (an INI file), or in the platform's store for this
// program when empty; without this call nothing is kept beyond the process.
void keep_zoom_preference(const QString& settings_file = QString());
void choose_first_zoom(int design_height);
void store_zoom_preference();

// The keys of the size commands (zoom in, out, designed size, full screen).
QList<QKeySequence> screen_size_keys(MenuCommand::Kind command);
// Gives `window` those keys, each calling `on_key` with its command while `context` lives.
void add_screen_size_keys(QWidget* window, QObject* context, std::function<void(MenuCommand::Kind)> on_key);

// How much larger than designed a control is drawn now: 1 for a control never scaled.
double drawn_scale(const QWidget* control);

// Where a control stands when the window is of another shape than designed. The designed area is
// drawn centred, as large as the window allows; a control pinned to an edge leaves it for the
// window's own edge, so nothing floats in the middle of a wider or taller window.
enum class Pin {
  none,           // in the designed area
  bottom,         // across, where the designed area puts it; up and down, at the window's bottom
  across_bottom,  // at the bottom, from the window's left edge to its right
  whole_page,     // the whole window; its own controls stand where the designed area puts them
};

class ScreenScale {
 public:
  // `page` holds the controls; `design` is its designed size.
  ScreenScale(QWidget* page, QSize design);

  QSize design() const { return design_; }
  double factor() const { return placement_.factor; }
  // Draws the page through `placement`. Controls met for the first time are taken at their
  // present places and fonts, which must be the designed ones.
  void apply(const ScaledPlacement& placement);
  // For controls that move, restyle or show another picture after the screen was made.
  void place(QWidget* control, const QRect& designed);
  void set_font(QWidget* control, const QFont& designed);
  // A direct child of the page that keeps to an edge of the window.
  void pin(QWidget* control, Pin pin);
  // Brings every control back to its designed place and font and forgets them, as at the
  // screen's making: what the screen then changes is taken as designed at the next apply().
  void to_design();
  // A picture label whose picture is drawn again at every size, for the display's pixel density.
  static void set_picture(QLabel* label, Picture picture);
  // A point in a control's own pixels, in designed pixels.
  QPoint to_design(QPoint in_control) const;
  // Where a designed rectangle of a direct child of the page stands now, and the same for a child
  // of a control inside the page.
  QRect on_page(const QRect& designed) const;
  QRect in_control(const QRect& designed) const;

 private:
  void adopt(QWidget* control);
  void show(QWidget* control);
  QRect placed(const QWidget* control, const QRect& designed) const;
  QWidget* page_;
  QSize design_;
  ScaledPlacement placement_;
  QSize page_size_;      // the page's size at the last apply(), which pinned controls follow
  bool scaled_ = false;  // drawn at another size than designed since the screen was made
};

class ScaledScreen : public QObject {
  Q_OBJECT
 public:
  // `window` is the screen's window and `page` the widget with the designed controls (the window
  // itself for screens without a menu bar). Call once the controls are made: the window takes the
  // player's size and is placed as designed, centred (and `raised`).
  ScaledScreen(QWidget* window, QWidget* page, QSize design, bool raised);

  ScreenScale& scale() { return scale_; }
  // Zoom in, zoom out, designed size, full screen.
  void command(MenuCommand::Kind command);
  // The same commands on their keys, for screens without a menu bar.
  void add_keys();
  // Redoes the screen's words (a change of language) as a fresh screen would make them: at the
  // designed size, then drawn at the present one.
  void redo(const std::function<void()>& change);
  // For a screen that is shown before it has placed all its controls: nothing is scaled between
  // hold() and release(), and release() takes the controls as they then stand as designed.
  void hold();
  void release();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void zoom_to(double factor);
  void follow_page();
  // The menu bar and its menus drawn at the zoom of the window's present size.
  void scale_menus(double factor);
  // After a drag of the window's frame: the zoom of the window as a whole, the menu bar at its
  // designed height above the designed page. It asks nothing of the menu bar's present height,
  // so the menus that take it leave it as it is.
  double window_factor() const;
  QMainWindow* main_ = nullptr;  // with a menu bar above the page
  double menu_factor_ = 1.0;
  int designed_menu_height_ = 0;
  QSize zoomed_window_;       // the size the last zoom gave the window
  double zoom_factor_ = 1.0;  // and the zoom it gave it at
  QWidget* window_;
  QWidget* page_;
  QSize chrome_{0, 0};  // what the window holds besides the page (the menu bar)
  bool raised_;
  bool held_ = false;
  ScreenScale scale_;
};

}  // namespace zenquo
