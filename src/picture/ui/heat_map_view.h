// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heat map of one formula: a cell per grid point in the colour of its z, contour lines at
// the round levels, axes, and the table's points, the asked one ringed in the game's yellow.
// Also the colour legend that the heat maps and surfaces of one picture share.
#include <QWidget>

#include "picture/function_picture.h"

namespace zenquo {

class HeatMapView : public QWidget {
  Q_OBJECT
 public:
  // `size` is the designed size; the map grows with the zoom of its window, drawn afresh.
  HeatMapView(const ProblemPicture& picture, int formula, QSize size, QWidget* parent = nullptr);

  // What the map is drawn from: z at a grid point, and where a point or a cell centre lands.
  int sampled_z(int x, int y) const { return formula_.grid.at(x, y); }
  const FunctionGrid& grid() const { return formula_.grid; }
  QPointF cell_centre(int x, int y) const;
  QPointF point_position(int index) const;
  // Where a point's column number is written; always inside map_rect().
  QRectF number_rect(int index) const;
  QRectF map_rect() const { return map_; }
  bool painted() const { return painted_; }

 signals:
  void first_paint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void lay_out();
  void draw_contours(QPainter& painter) const;
  double point_radius() const;

  FunctionPicture formula_;
  std::vector<PicturePoint> points_;
  int z_min_, z_max_;
  QSize designed_size_;
  double zoom_ = 1;  // of the window, when the map was last laid out
  QRectF map_;       // where the cells are
  double cell_ = 1;
  bool painted_ = false;
};

class ColourLegend : public QWidget {
 public:
  // `height` is the designed height; the legend too grows with the zoom of its window.
  ColourLegend(int z_min, int z_max, std::vector<int> levels, int height, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QSize designed_size_;
  double zoom_ = 1;
  int z_min_, z_max_;
  std::vector<int> levels_;
};

}  // namespace zenquo
