// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen the documentation shows, in both looks, measured from its drawn pixels: each
// text's colour against the ground behind it, and each command's edge against what surrounds it,
// as WCAG 2 rates them. The high-contrast look must give every text 7:1 and every edge 3:1.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/ui/look.h"
#include "screenshots/screen_tour.h"

using namespace zenquo;

namespace {

struct Figure {
  QString screen, control;
  bool edge = false;  // an edge against its surroundings, not a text against its ground
  double ratio = 0;
  QColor fore, back;
};

// The commonest colour of `points` in `image`, and how often it came.
QRgb commonest(const QImage& image, const std::vector<QPoint>& points, QRgb except, bool skip, int* count = nullptr) {
  QHash<QRgb, int> counts;
  for (const QPoint& p : points) {
    if (!image.rect().contains(p)) continue;
    const QRgb c = image.pixel(p) | 0xff000000u;
    if (skip && c == except) continue;
    ++counts[c];
  }
  QRgb best = except;
  int most = 0;
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  if (count != nullptr) *count = most;
  return best;
}

// The colour the text is drawn in: of the colours other than the ground that come often enough not
// to be a stray pixel, the one that stands out most from the ground, as a glyph's full-strength
// pixels do beside the shades of its smoothed edge (and of a button's gradient). None where nothing
// but the ground is drawn.
std::optional<QRgb> text_colour(const QImage& image, const std::vector<QPoint>& points, QRgb back) {
  QHash<QRgb, int> counts;
  int most = 0;
  for (const QPoint& p : points) {
    if (!image.rect().contains(p)) continue;
    const QRgb c = image.pixel(p) | 0xff000000u;
    if (c != back) most = std::max(most, ++counts[c]);
  }
  if (most < 4) return std::nullopt;
  std::optional<QRgb> best;
  double best_ratio = 0;
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
    if (it.value() < 3) continue;
    const double r = contrast_ratio(QColor(it.key()), QColor(back));
    if (r > best_ratio) {
      best_ratio = r;
      best = it.key();
    }
  }
  return best;
}

std::vector<QPoint> inside(const QRect& r) {
  std::vector<QPoint> points;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) points.emplace_back(x, y);
  return points;
}

// The pixels of the one-pixel ring `distance` pixels outside `r` (inside, for a negative one).
std::vector<QPoint> ring(const QRect& r, int distance) {
  const QRect o = r.adjusted(-distance, -distance, distance, distance);
  std::vector<QPoint> points;
  for (int x = o.left(); x <= o.right(); ++x) {
    points.emplace_back(x, o.top());
    points.emplace_back(x, o.bottom());
  }
  for (int y = o.top() + 1; y < o.bottom(); ++y) {
    points.emplace_back(o.left(), y);
    points.emplace_back(o.right(), y);
  }
  return points;
}

// The left and right sides only of that ring: a square's frame is deeper above and below.
std::vector<QPoint> sides(const QRect& r, int distance) {
  std::vector<QPoint> points;
  for (int y = r.top() + 2; y <= r.bottom() - 2; ++y) {
    points.emplace_back(r.left() - distance, y);
    points.emplace_back(r.right() + distance, y);
  }
  return points;
}

// Where `w` shows in `window`'s picture: its rectangle, cut to what its parents and the controls
// over it leave of it.
QRect shown_area(QWidget& window, const QWidget* w) {
  const QRect visible = w->visibleRegion().boundingRect();
  if (visible.isEmpty()) return {};
  return visible.translated(w->mapTo(&window, QPoint())) & window.rect();
}

// The text of a control against its ground: the ground is the commonest colour of its area, the
// text the commonest of the rest (a glyph's full-strength pixels outnumber each shade of its
// smoothed edge).
void measure_text(const QImage& image, const QString& screen, const QString& control, const QRect& area,
                  std::vector<Figure>& out) {
  const std::vector<QPoint> points = inside(area);
  const QRgb back = commonest(image, points, 0, false);
  const std::optional<QRgb> fore = text_colour(image, points, back);
  if (!fore) return;  // no text drawn there
  out.push_back({screen, control, false, contrast_ratio(QColor(*fore), QColor(back)), QColor(*fore), QColor(back)});
}

void measure_edge(const QImage& image, const QString& screen, const QString& control,
                  const std::vector<QPoint>& edge, const std::vector<QPoint>& around, std::vector<Figure>& out) {
  const QRgb line = commonest(image, edge, 0, false);
  const QRgb ground = commonest(image, around, 0, false);
  out.push_back({screen, control, true, contrast_ratio(QColor(line), QColor(ground)), QColor(line), QColor(ground)});
}

QString name_of(const QWidget* w) {
  const QString name = w->objectName();
  return QString::fromLatin1(w->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

void measure(QWidget& window, const char* screen_name, std::vector<Figure>& out) {
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString screen = QString::fromUtf8(screen_name);
  const qreal ratio = image.devicePixelRatio();
  QCOMPARE(ratio, 1.0);
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->property("zenquo_shadow").toBool()) continue;
    const QRect area = shown_area(window, w);
    if (area.width() < 3 || area.height() < 3) continue;
    if (const auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().trimmed().isEmpty()) continue;
      measure_text(image, screen, name_of(w), area, out);
      // The squares of the problem: their frame against the board.
      // The squares of the problem: their frame against the board, where nothing lies over them.
      if (w->objectName().startsWith(QLatin1String("puzzle_square_")) && area.size() == w->size() &&
          window.childAt(w->mapTo(&window, w->rect().center())) == w)
        measure_edge(image, screen, name_of(w) + QStringLiteral(" frame"), sides(area, 1), sides(area, 4), out);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton option;
      option.initFrom(box);
      const QRect indicator =
          box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).translated(box->mapTo(&window, QPoint()));
      measure_edge(image, screen, name_of(w) + QStringLiteral(" box"), ring(indicator, 0), ring(indicator, -4), out);
      if (!box->text().isEmpty()) measure_text(image, screen, name_of(w), area, out);
    } else if (qobject_cast<QAbstractSpinBox*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr) {
      if (area.size() != w->size()) continue;
      measure_text(image, screen, name_of(w), area.adjusted(3, 3, -3, -3), out);
      measure_edge(image, screen, name_of(w) + QStringLiteral(" edge"), ring(area, 0), ring(area, 2), out);
    } else if (qobject_cast<QLineEdit*>(w) != nullptr &&
               (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr ||
                qobject_cast<QComboBox*>(w->parentWidget()) != nullptr)) {
      continue;  // the text of a spin box, measured with it
    } else if (qobject_cast<QPushButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr) {
      if (area.size() != w->size()) continue;
      const QString text = qobject_cast<QPushButton*>(w) ? static_cast<QPushButton*>(w)->text()
                                                         : static_cast<QLineEdit*>(w)->text();
      if (!text.trimmed().isEmpty()) measure_text(image, screen, name_of(w), area.adjusted(3, 3, -3, -3), out);
      measure_edge(image, screen, name_of(w) + QStringLiteral(" edge"), ring(area, 0), ring(area, 2), out);
    } else if (qobject_cast<QMenuBar*>(w) != nullptr) {
      measure_text(image, screen, name_of(w), area, out);
    }
  }
}

std::vector<Figure> measure_every_screen(Look look) {
  QTemporaryDir folder;
  keep_look_preference(folder.filePath(QStringLiteral("look.ini")));
  choose_look(look);
  std::vector<Figure> figures;
  // ZENQUO_CONTRAST_PICTURES names a folder for the pictures measured, to look at.
  const QString pictures = qEnvironmentVariable("ZENQUO_CONTRAST_PICTURES");
  const tools::Visit visit = [&figures, &pictures, look](QWidget& window, const char* name, tools::Grab) {
    measure(window, name, figures);
    if (!pictures.isEmpty())
      window.grab().save(pictures + QLatin1Char('/') + QString::fromUtf8(name) + QLatin1Char('_') + look_word(look) +
                         QStringLiteral(".png"));
  };
  tools::tour_every_screen(visit, false);
  tools::tour_high_contrast_screens(visit);
  choose_look(Look::designed);
  return figures;
}

// The figures, lowest first, for the record of the run.
void print(const char* look, std::vector<Figure> figures) {
  std::sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) { return a.ratio < b.ratio; });
  std::printf("%s look: %zu figures\n", look, figures.size());
  for (const Figure& f : figures)
    std::printf("  %6.2f:1 %-5s %s %s (%s on %s)\n", f.ratio, f.edge ? "edge" : "text", qPrintable(f.screen),
                qPrintable(f.control), qPrintable(f.fore.name()), qPrintable(f.back.name()));
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QDir::setCurrent(folder_.path()); }

  // Every text at 7:1 or more and every edge at 3:1 or more, on every screen and state.
  void high_contrast_look_reaches_the_ratios() {
    const std::vector<Figure> figures = measure_every_screen(Look::high_contrast);
    print("high-contrast", figures);
    QVERIFY(figures.size() > 200);
    QStringList short_of;
    for (const Figure& f : figures) {
      if (f.ratio < (f.edge ? 3.0 : 7.0))
        short_of << QStringLiteral("%1 %2: %3:1").arg(f.screen, f.control).arg(f.ratio, 0, 'f', 2);
    }
    QVERIFY2(short_of.isEmpty(), qPrintable(short_of.join(QLatin1Char('\n'))));
  }

  // The designed look is measured the same way: its figures are the record of what high contrast
  // improves, and they show the measure sees a low ratio where one is drawn (the board's blue
  // digits on green, the summary's white on blue are far under 7:1).
  void designed_look_is_measured_alike() {
    const std::vector<Figure> figures = measure_every_screen(Look::designed);
    print("designed", figures);
    QVERIFY(figures.size() > 200);
    const auto low = std::count_if(figures.begin(), figures.end(), [](const Figure& f) { return !f.edge && f.ratio < 7.0; });
    QVERIFY(low > 0);
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
