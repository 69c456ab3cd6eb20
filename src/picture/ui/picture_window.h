// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the problem just over: for each formula shown, its heat map and, where OpenGL
// is available, its 3D surface; a colour legend; the formula as caption. Window-modal over the
// board, which it leaves as it found it.
#include <QDialog>
#include <vector>

#include "picture/function_picture.h"

class QLabel;
class QPushButton;

namespace zenquo {

class HeatMapView;

class PictureWindow : public QDialog {
  Q_OBJECT
 public:
  // Deletes itself once closed. Create it with new.
  PictureWindow(ProblemPicture picture, QWidget* parent = nullptr);

  const ProblemPicture& picture() const { return picture_; }
  const std::vector<HeatMapView*>& heat_maps() const { return heat_maps_; }
  const std::vector<QWidget*>& surfaces() const { return surfaces_; }
  QLabel* note() const { return note_; }  // the keys, or why there is no surface
  QPushButton* close_button() const { return close_; }

  // Whether this display can show the surface; false on platforms without OpenGL.
  static bool surface_possible();
  // Whether the platform could have OpenGL at all; cheap, unlike making a context.
  static bool platform_has_opengl();

 signals:
  // The first heat map has been painted: the picture is on screen.
  void first_paint();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The surfaces take long to make with a software renderer: they fill their places once the
  // heat map is on screen, so the picture opens at once. Made at once after its paint, they
  // would hold up the very frame that shows it; they wait for the window's next frame.
  void make_surfaces_next_frame();
  void make_surfaces();

  ProblemPicture picture_;
  std::vector<QWidget*> surface_places_;
  QString description_;
  std::vector<HeatMapView*> heat_maps_;
  std::vector<QWidget*> surfaces_;
  QLabel* note_ = nullptr;
  QPushButton* close_ = nullptr;
  bool surfaces_due_ = false;  // waiting for the frame after the first paint
};

}  // namespace zenquo
