// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/ui/heat_map_view.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/screen_zoom.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/qt_values.h"
#include "app/ui/window_zoom.h"
#include "picture/picture_texts.h"

namespace zenquo {

namespace {

const QColor& game_yellow = house_yellow;
constexpr int left_margin = 30, bottom_margin = 30, top_margin = 8, right_margin = 8;

QFont small_font(double zoom) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8 * zoom);
  return f;
}

// The steps between axis labels: every value when the side is short, else every 2 or 5.
int label_step(int count) { return count <= 11 ? 1 : count <= 23 ? 2 : 5; }

}  // namespace

HeatMapView::HeatMapView(const ProblemPicture& picture, int formula, QSize size, QWidget* parent)
    : QWidget(parent),
      formula_(picture.formulas[static_cast<std::size_t>(formula)]),
      points_(picture.points),
      z_min_(picture.z_min),
      z_max_(picture.z_max),
      designed_size_(size) {
  lay_out();
  setAccessibleName(screen_text(picture_words::heat_map_name) + QStringLiteral(": ") +
                    QString::fromStdString(formula_.caption));
  setAccessibleDescription(QString::fromStdString(picture.text_alternative));
}

// At a zoom the map is laid out afresh at its larger size, margins, points and words alike, so
// that nothing is a stretched picture of the designed map.
void HeatMapView::lay_out() {
  const QSize size(scaled_length(designed_size_.width(), zoom_),
                   scaled_length(designed_size_.height(), zoom_));
  setFixedSize(size);
  const double left = left_margin * zoom_, right = right_margin * zoom_;
  const double top = top_margin * zoom_, bottom = bottom_margin * zoom_;
  const double across = (size.width() - left - right) / static_cast<double>(formula_.grid.columns());
  const double down = (size.height() - top - bottom) / static_cast<double>(formula_.grid.rows());
  cell_ = std::floor(std::min(across, down));
  const double w = cell_ * formula_.grid.columns();
  const double h = cell_ * formula_.grid.rows();
  map_ = QRectF(left + (size.width() - left - right - w) / 2, top, w, h);
}

void HeatMapView::changeEvent(QEvent* event) {
  // The window's zoom reaches every widget as a new font.
  if (event->type() == QEvent::FontChange && window_zoom(this) != zoom_) {
    zoom_ = window_zoom(this);
    lay_out();
    update();
  }
  QWidget::changeEvent(event);
}

QPointF HeatMapView::cell_centre(int x, int y) const {
  // y grows upwards, as on paper.
  return {map_.left() + (x - formula_.grid.range.x_min + 0.5) * cell_,
          map_.bottom() - (y - formula_.grid.range.y_min + 0.5) * cell_};
}

QPointF HeatMapView::point_position(int index) const {
  const PicturePoint& p = points_[static_cast<std::size_t>(index)];
  return cell_centre(p.x, p.y);
}

double HeatMapView::point_radius() const { return std::max(4.0 * zoom_, cell_ * 0.38); }

// Above and to the right of its point; a point in the top row or the last column has its number
// below it or to its left instead, so that it stays on the map.
QRectF HeatMapView::number_rect(int index) const {
  const QPointF at = point_position(index);
  const double radius = point_radius();
  const double width = 14 * zoom_, height = 12 * zoom_;
  QRectF r(at.x() + radius - 2 * zoom_, at.y() - radius - height, width, height);
  if (r.top() < map_.top()) r.moveTop(at.y() + radius);
  if (r.right() > map_.right()) r.moveRight(at.x() - radius + 2 * zoom_);
  r.moveLeft(std::clamp(r.left(), map_.left(), map_.right() - width));
  r.moveTop(std::clamp(r.top(), map_.top(), map_.bottom() - height));
  return r;
}

void HeatMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const FunctionGrid& g = formula_.grid;
  for (int y = g.range.y_min; y <= g.range.y_max; ++y) {
    for (int x = g.range.x_min; x <= g.range.x_max; ++x) {
      const QPointF c = cell_centre(x, y);
      painter.fillRect(QRectF(c.x() - cell_ / 2, c.y() - cell_ / 2, cell_, cell_),
                       to_qcolor(heat_colour(g.at(x, y), z_min_, z_max_)));
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  draw_contours(painter);

  // Axes: the grid's x along the bottom, y up the left side, the zero lines dashed.
  const double z = zoom_;
  painter.setPen(QPen(Qt::black, z));
  painter.setFont(small_font(z));
  painter.drawRect(map_);
  const int x_step = label_step(g.columns());
  for (int x = g.range.x_min; x <= g.range.x_max; ++x) {
    if (x % x_step != 0) continue;
    const QPointF c = cell_centre(x, g.range.y_min);
    painter.drawText(QRectF(c.x() - 12 * z, map_.bottom() + 2 * z, 24 * z, 14 * z), Qt::AlignCenter,
                     QString::number(x));
  }
  painter.drawText(QRectF(map_.center().x() - 10 * z, map_.bottom() + 14 * z, 20 * z, 14 * z),
                   Qt::AlignCenter, QStringLiteral("x"));
  const int y_step = label_step(g.rows());
  for (int y = g.range.y_min; y <= g.range.y_max; ++y) {
    if (y % y_step != 0) continue;
    const QPointF c = cell_centre(g.range.x_min, y);
    painter.drawText(QRectF(map_.left() - 22 * z, c.y() - 7 * z, 20 * z, 14 * z),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
  }
  painter.drawText(QRectF(0, map_.center().y() - 7 * z, 8 * z, 14 * z), Qt::AlignCenter, QStringLiteral("y"));

  // The table's points; a point this formula misses is outlined in red.
  const double radius = point_radius();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const PicturePoint& p = points_[i];
    const QPointF at = point_position(static_cast<int>(i));
    const bool missed = std::find(formula_.missed_columns.begin(), formula_.missed_columns.end(), p.column) !=
                        formula_.missed_columns.end();
    if (p.asked) {
      painter.setPen(QPen(Qt::black, z));
      painter.setBrush(game_yellow);
      painter.drawEllipse(at, radius + 4 * z, radius + 4 * z);
    }
    painter.setPen(QPen(missed ? QColor(220, 0, 0) : QColor(Qt::black), (missed ? 2.5 : 1.5) * z));
    painter.setBrush(to_qcolor(heat_colour(p.z, z_min_, z_max_)));
    painter.drawEllipse(at, radius, radius);
    painter.setPen(Qt::black);
    painter.drawText(number_rect(static_cast<int>(i)), Qt::AlignCenter, QString::number(p.column));
  }
  if (!painted_) {
    painted_ = true;
    emit first_paint();
  }
}

// Marching squares over the cell centres: a level runs between neighbours on either side of it,
// at the place where z, taken as linear between them, equals the level.
void HeatMapView::draw_contours(QPainter& painter) const {
  const FunctionGrid& g = formula_.grid;
  painter.setPen(QPen(QColor(0, 0, 0, 150), zoom_));
  for (int level : formula_.levels) {
    QPainterPath path;
    for (int y = g.range.y_min; y < g.range.y_max; ++y) {
      for (int x = g.range.x_min; x < g.range.x_max; ++x) {
        // Corners counter-clockwise from (x, y).
        const int cx[4] = {x, x + 1, x + 1, x};
        const int cy[4] = {y, y, y + 1, y + 1};
        std::vector<QPointF> crossings;
        for (int k = 0; k < 4; ++k) {
          const int j = (k + 1) % 4;
          const int z0 = g.at(cx[k], cy[k]);
          const int z1 = g.at(cx[j], cy[j]);
          if ((z0 >= level) == (z1 >= level)) continue;
          const double t = std::clamp(static_cast<double>(level - z0) / (z1 - z0), 0.0, 1.0);
          const QPointF a = cell_centre(cx[k], cy[k]);
          const QPointF b = cell_centre(cx[j], cy[j]);
          crossings.push_back(a + (b - a) * t);
        }
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
          path.moveTo(crossings[k]);
          path.lineTo(crossings[k + 1]);
        }
      }
    }
    painter.drawPath(path);
  }
}

ColourLegend::ColourLegend(int z_min, int z_max, std::vector<int> levels, int height, QWidget* parent)
    : QWidget(parent), designed_size_(70, height), z_min_(z_min), z_max_(z_max), levels_(std::move(levels)) {
  setObjectName(QStringLiteral("colour_legend"));
  setFixedSize(designed_size_);
  setAccessibleName(screen_text(picture_words::legend_name));
  setAccessibleDescription(screen_text(picture_words::legend_range).arg(z_min).arg(z_max));
}

void ColourLegend::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && window_zoom(this) != zoom_) {
    zoom_ = window_zoom(this);
    setFixedSize(scaled_length(designed_size_.width(), zoom_), scaled_length(designed_size_.height(), zoom_));
    update();
  }
  QWidget::changeEvent(event);
}

// Drawn at the designed size through the zoom: a bar, ticks and numbers, all vector strokes.
void ColourLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.scale(zoom_, zoom_);
  const double width = designed_size_.width(), height = designed_size_.height();
  const QRectF bar(8, 14, 18, height - 44);
  QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
  for (const ColourStop& stop : heat_scale()) gradient.setColorAt(stop.t, to_qcolor(stop.colour));
  painter.fillRect(bar, gradient);
  painter.setPen(Qt::black);
  painter.drawRect(bar);
  painter.setFont(small_font(1));
  painter.drawText(QRectF(0, 0, width, 12), Qt::AlignLeft, QStringLiteral("z"));
  auto y_of = [&](double z) {
    const double t = z_max_ > z_min_ ? (z - z_min_) / (z_max_ - z_min_) : 0.5;
    return bar.bottom() - t * bar.height();
  };
  std::vector<int> marks = levels_;
  marks.push_back(z_min_);
  marks.push_back(z_max_);
  std::sort(marks.begin(), marks.end());
  marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
  // The ends are always labelled; a level too close to a label already written keeps its tick only.
  std::vector<double> written = {y_of(z_min_), y_of(z_max_)};
  for (int z : marks) {
    const double y = y_of(z);
    painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 4, y));
    const bool end = z == z_min_ || z == z_max_;
    if (!end && std::any_of(written.begin(), written.end(), [y](double w) { return std::abs(y - w) < 11; }))
      continue;
    painter.drawText(QRectF(bar.right() + 6, y - 6, 40, 12), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(z));
    if (!end) written.push_back(y);
  }
}

}  // namespace zenquo
