// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window's chart, drawn with Qt Charts. Built as a module of its own and loaded on
// demand (progress_chart_view.h); of the game it holds only the line thinning, compiled in, so it
// links Qt alone.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/program_module.h"
#include "app/text_catalogue.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/qt_values.h"
#include "summary/line_thinning.h"
#include "summary/ui/progress_chart_view.h"

namespace zenquo {

namespace {

namespace chart_words {
inline constexpr Text name = ZQ_TEXT("ProgressChart", "Chart of your scores");
inline constexpr Text game_axis = ZQ_TEXT("ProgressChart", "Game");
inline constexpr Text scores = ZQ_TEXT("ProgressChart", "Scores");
inline constexpr Text average = ZQ_TEXT("ProgressChart", "Average of last 5");
inline constexpr Text best = ZQ_TEXT("ProgressChart", "Best: %1");
}  // namespace chart_words

const QColor& background = house_blue;
const QColor plot_background(0, 0, 150);
const QColor& yellow = house_yellow;
const QColor white(255, 255, 255);
const QColor grid(90, 100, 230);
const QColor best_mark(255, 120, 40);

// The ladder's steps, darkest at the bottom, lighter as the rank rises; in high contrast, dark
// greys that every label and line stands out from.
QColor band_colour(int index, bool high_contrast) {
  if (high_contrast) return QColor::fromHsv(0, 0, 12 + 6 * index);
  return QColor::fromHsv(230 - 6 * index, 150, 130 + 14 * index, 150);
}

// The look in use, as the window around the chart shows it: the high-contrast look turns that
// window's ground black. (The module is loaded apart from the program and does not reach the
// look's own state.)
bool shown_in_high_contrast(const QWidget* view) {
  const QWidget* around = view->parentWidget();
  return around != nullptr && around->palette().color(QPalette::Window) == contrast::ground;
}
QColor ground(bool high_contrast) { return high_contrast ? contrast::ground : background; }
QColor plot_ground(bool high_contrast) { return high_contrast ? contrast::ground : plot_background; }
QColor grid_line(bool high_contrast) { return high_contrast ? contrast::edge : grid; }

QFont chart_font(double points, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

class ChartsProgressView final : public QChartView, public ProgressChartView {
 public:
  explicit ChartsProgressView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("progress_chart"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(screen_text(chart_words::name));
    setBackgroundBrush(background);
  }

  QWidget* widget() override { return this; }

  void show_chart(const ProgressChart& shown, double zoom) override {
    zoom_ = zoom;
    // A fresh chart each time: the filters change the number of series and axes little, and a
    // new chart costs less than patching the old one's bands and labels.
    auto* c = new QChart();
    high_contrast_ = shown_in_high_contrast(this);
    setBackgroundBrush(ground(high_contrast_));
    c->setBackgroundBrush(ground(high_contrast_));
    c->setPlotAreaBackgroundBrush(plot_ground(high_contrast_));
    c->setPlotAreaBackgroundVisible(true);
    const int margin = static_cast<int>(std::lround(4 * zoom_));
    c->setMargins(QMargins(margin, margin, margin, margin));
    c->legend()->setLabelColor(white);
    c->legend()->setFont(chart_font(9 * zoom_, true));
    c->legend()->setAlignment(Qt::AlignTop);

    auto* y_axis = new QValueAxis(c);
    y_axis->setRange(shown.y_low, shown.y_high);
    y_axis->setTickType(QValueAxis::TicksDynamic);
    y_axis->setTickAnchor(0);
    y_axis->setTickInterval(shown.y_high - shown.y_low > 1000 ? 200 : 100);
    y_axis->setLabelFormat(QStringLiteral("%d"));
    style_axis(y_axis, high_contrast_);
    c->addAxis(y_axis, Qt::AlignLeft);

    // The game numbers, with dates under some of them.
    auto* x_axis = new QCategoryAxis(c);
    x_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x_axis->setRange(shown.x_low, shown.x_high);
    x_axis->setStartValue(shown.x_low);
    for (const GameAxisLabel& label : shown.x_labels) {
      const QString caption =
          label.date.empty() ? to_qstring(label.number)
                             : to_qstring(label.number) + QStringLiteral("<br>") + to_qstring(label.date);
      x_axis->append(caption, label.x);
    }
    style_axis(x_axis, high_contrast_);
    x_axis->setTitleText(screen_text(chart_words::game_axis));
    c->addAxis(x_axis, Qt::AlignBottom);

    // The ladder's names, each in the middle of its band.
    auto* ladder_axis = new QCategoryAxis(c);
    ladder_axis->setRange(shown.y_low, shown.y_high);
    ladder_axis->setStartValue(shown.y_low);
    for (const RankBand& band : shown.bands) ladder_axis->append(to_qstring(band.label), band.high);
    style_axis(ladder_axis, high_contrast_);
    ladder_axis->setGridLineVisible(false);
    c->addAxis(ladder_axis, Qt::AlignRight);
    ladder_ = ladder_axis;

    for (const RankBand& band : shown.bands) {
      auto* upper = new QLineSeries(c);
      auto* lower = new QLineSeries(c);
      upper->append({{shown.x_low, band.high}, {shown.x_high, band.high}});
      lower->append({{shown.x_low, band.low}, {shown.x_high, band.low}});
      auto* area = new QAreaSeries(upper, lower);
      area->setName(to_qstring(band.label));
      area->setObjectName(QStringLiteral("rank_band_%1").arg(band.index));
      area->setBrush(band_colour(band.index, high_contrast_));
      area->setPen(QPen(grid_line(high_contrast_), zoom_));
      add(c, area, x_axis, y_axis);
      c->legend()->markers(area).front()->setVisible(false);
    }

    auto* scores = new QLineSeries(c);
    scores->setName(screen_text(chart_words::scores));
    scores->setObjectName(QStringLiteral("scores"));
    scores->setPen(QPen(yellow, 2 * zoom_));
    // Markers help while there are few games; among hundreds they only blot the line.
    scores->setPointsVisible(shown.scores.size() <= 60);
    add(c, scores, x_axis, y_axis);

    auto* average = new QLineSeries(c);
    average->setName(screen_text(chart_words::average));
    average->setObjectName(QStringLiteral("moving_average"));
    // Solid: a dash pattern along thousands of points costs the first paint many times over.
    average->setPen(QPen(QColor(255, 150, 220), 2 * zoom_));
    add(c, average, x_axis, y_axis);

    lines_ = {{scores, shown.scores}, {average, shown.moving_average}};
    x_low_ = shown.x_low;
    x_high_ = shown.x_high;
    columns_ = 0;
    thin_lines();

    if (shown.best) {
      auto* best = new QScatterSeries(c);
      best->setName(screen_text(chart_words::best).arg(shown.best->y));
      best->setObjectName(QStringLiteral("best"));
      best->setMarkerShape(QScatterSeries::MarkerShapeStar);
      best->setMarkerSize(18 * zoom_);
      best->setColor(best_mark);
      best->setBorderColor(yellow);
      best->append(shown.best->x, shown.best->y);
      add(c, best, x_axis, y_axis);
    }

    // Smoothing thousands of segments costs more than it shows at this size.
    setRenderHint(QPainter::Antialiasing, shown.scores.size() <= 1000);
    QChart* old = chart();
    setChart(c);
    delete old;
    fit_ladder();
    setAccessibleDescription(to_qstring(shown.sentence));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QChartView::resizeEvent(event);
    // Points thinned for a narrower plot would no longer fill every pixel column.
    if (plot_columns() > columns_) thin_lines();
    fit_ladder();
  }

 private:
  // Qt Charts gives each of the two upright axes at most a fifth of the chart's width and cuts a
  // longer label short ("AS DE LAS MATEM..."). The ladder's names are written smaller instead,
  // in steps down to 6 points, when the longest of them would not fit; names that fit keep the
  // designed 8 points (each the larger by the zoom).
  void fit_ladder() {
    if (ladder_ == nullptr) return;
    // The axis's own padding and tick marks beside its labels.
    constexpr qreal axis_slack = 10;
    const qreal room = 0.2 * width() - axis_slack;
    QFont font = chart_font(8 * zoom_, false);
    for (qreal points = 8; points > 6; points -= 0.5) {
      font.setPointSizeF(points * zoom_);
      const QFontMetricsF metrics(font);
      qreal widest = 0;
      for (const QString& label : ladder_->categoriesLabels())
        widest = std::max(widest, metrics.boundingRect(label).width());
      if (widest <= room) break;
    }
    if (ladder_->labelsFont() != font) ladder_->setLabelsFont(font);
  }

  // The plot is narrower than the window it is in: thinned for the window's width in device
  // pixels, a line keeps every pixel of the plot without waiting for the chart's layout. Rounded
  // up to a step, so that dragging the window's edge seldom thins again; no further, since the
  // chart's layout and paint cost grows with every point kept.
  int plot_columns() const {
    constexpr int step = 256;
    const int width = std::max(this->width(), window()->width());
    const int pixels = static_cast<int>(std::ceil(width * devicePixelRatioF()));
    return (pixels + step - 1) / step * step;
  }

  void thin_lines() {
    columns_ = plot_columns();
    for (const Line& line : lines_) {
      const std::vector<ChartPoint> thinned = thinned_line(line.points, x_low_, x_high_, columns_);
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(thinned.size()));
      for (const ChartPoint& p : thinned) points.append({p.x, p.y});
      // One replace: appending point by point makes the chart redo its geometry each time.
      line.series->replace(points);
    }
  }

  struct Line {
    QLineSeries* series;
    std::vector<ChartPoint> points;  // every game's point; the series holds them thinned
  };
  std::vector<Line> lines_;
  QCategoryAxis* ladder_ = nullptr;  // owned by the chart
  bool high_contrast_ = false;
  double x_low_ = 0, x_high_ = 1;
  int columns_ = 0;
  double zoom_ = 1;

  void style_axis(QAbstractAxis* axis, bool high_contrast) const {
    axis->setLabelsColor(white);
    axis->setLabelsFont(chart_font(8 * zoom_, false));
    axis->setTitleBrush(yellow);
    axis->setTitleFont(chart_font(9 * zoom_, true));
    axis->setGridLineColor(grid_line(high_contrast));
    axis->setLinePenColor(grid_line(high_contrast));
  }

  static void add(QChart* c, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    c->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
  }
};

ProgressChartView* make_view(QWidget* parent) { return new ChartsProgressView(parent); }

}  // namespace

}  // namespace zenquo

ZENQUO_MODULE_TABLE(zenquo::ProgressChartEntries, zenquo::make_view)
