// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zenquo {

namespace {

// The font the screen gave a control, and the one fitting put in its place. A font set since
// then by anyone else is the screen's new font.
const char* const screen_font = "zenquo_fit_screen_font";
const char* const fitted_font = "zenquo_fit_fitted_font";
// Whether fitting turned a label's wrapping on.
const char* const fitted_wrap = "zenquo_fit_wrapped";

// The width a label that takes the size of its text may grow to, in designed pixels, and how much
// larger than designed its screen draws it now.
const char* const room_width = "zenquo_fit_room_width";
const char* const room_scale = "zenquo_fit_room_scale";

constexpr double step = 0.05;
// Below the floor, as a last resort: a text smaller than this is not read any more.
constexpr double least_points = 5.0;

bool is_text_control(const QWidget* control) {
  return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
}

QString text_of(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

QFont with_points(QFont font, double points) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(points);
  else
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
  return font;
}

double points_of(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : static_cast<double>(font.pixelSize());
}

// A label of the screen that is tall enough to hold two lines of `font`.
bool may_wrap(const QWidget* control, const QFont& font) {
  const auto* label = qobject_cast<const QLabel*>(control);
  if (!label || label->textFormat() == Qt::RichText) return false;
  // A label sized to its text has other captions right below it.
  if (control->property(room_width).isValid()) return false;
  return text_room(control).height() >= 2 * QFontMetricsF(font).lineSpacing();
}

}  // namespace

void set_text_room(QWidget* label, int width) { label->setProperty(room_width, width); }

void set_text_room_scale(QWidget* label, double factor) {
  if (label->property(room_width).isValid()) label->setProperty(room_scale, factor);
}

QSize text_room(const QWidget* control) {
  if (const QVariant room = control->property(room_width); room.isValid()) {
    const QVariant scale = control->property(room_scale);
    const double factor = scale.isValid() ? scale.toDouble() : 1.0;
    return QSize(static_cast<int>(std::lround(room.toInt() * factor)), QWIDGETSIZE_MAX / 2);
  }
  const QStyle* style = control->style();
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin).size();
  }
  if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
    const bool check = qobject_cast<const QCheckBox*>(control) != nullptr;
    const int box = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                       nullptr, control);
    const int spacing = style->pixelMetric(
        check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    return QSize(std::max(0, control->width() - box - spacing), control->height());
  }
  if (qobject_cast<const QAbstractButton*>(control)) {
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    return QSize(std::max(0, control->width() - margin - 2 * frame), control->height());
  }
  return control->size();
}

bool text_fits(const QString& text, const QFont& font, QSize room, bool wrap) {
  if (text.isEmpty()) return true;
  const QFontMetricsF metrics(font);
  // A mnemonic's '&' is not drawn.
  QString shown = text;
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
  shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  if (!wrap) {
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // A line fits when its ink does (the blank an upright glyph's advance leaves at the ends of a
    // line may be cut), or when its advance does (a label sized to its text, whose italic ink
    // leans a hair past it, is drawn as its screen made it).
    double widest = 0;
    for (const QString& line : lines)
      widest = std::max(widest,
                        std::min(metrics.horizontalAdvance(line), metrics.tightBoundingRect(line).width()));
    // Only several lines can run out of height: one line is as tall as its screen made it.
    const bool tall_enough =
        lines.size() == 1 || metrics.lineSpacing() * static_cast<double>(lines.size()) <= room.height() + 0.5;
    return widest <= room.width() + 0.5 && tall_enough;
  }
  const QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, shown);
  return needed.width() <= room.width() + 0.5 && needed.height() <= room.height() + 0.5;
}

bool control_text_fits(const QWidget* control) {
  if (!is_text_control(control)) return true;
  const auto* label = qobject_cast<const QLabel*>(control);
  return text_fits(text_of(control), control->font(), text_room(control), label && label->wordWrap());
}

bool text_was_fitted(const QWidget* control) {
  const QVariant fitted = control->property(fitted_font);
  return fitted.isValid() && fitted.value<QFont>() == control->font();
}

QFont unfitted_font(const QWidget* control) {
  return text_was_fitted(control) ? control->property(screen_font).value<QFont>() : control->font();
}

void fit_text(QWidget* control) {
  if (!is_text_control(control)) return;
  auto* label = qobject_cast<QLabel*>(control);
  // The screen's font: the one fitting left, unless someone set another since.
  const QVariant fitted = control->property(fitted_font);
  const bool still_fitted = fitted.isValid() && fitted.value<QFont>() == control->font();
  const QFont base = still_fitted ? control->property(screen_font).value<QFont>() : control->font();
  const bool wrapped_by_fit = still_fitted && control->property(fitted_wrap).toBool();
  if (label && wrapped_by_fit) label->setWordWrap(false);
  const bool own_wrap = label && label->wordWrap();

  const QString text = text_of(control);
  const QSize room = text_room(control);
  const double designed = points_of(base);
  const bool sized_to_text = control->property(room_width).isValid();
  auto put = [&](const QFont& font, bool wrap) {
    const bool changed = !(font == base) || (wrap && !own_wrap);
    if (label && wrap && !own_wrap) label->setWordWrap(true);
    if (!(control->font() == font)) control->setFont(font);
    // Its width follows its text; its height stays as its screen made it.
    if (sized_to_text && label) label->resize(label->sizeHint().width(), label->height());
    if (changed) {
      control->setProperty(screen_font, base);
      control->setProperty(fitted_font, font);
      control->setProperty(fitted_wrap, wrap && !own_wrap);
    } else {
      control->setProperty(fitted_font, QVariant());
      control->setProperty(fitted_wrap, QVariant());
    }
  };

  // The steps from the screen's font down to the floor, then on down to the last resort.
  QList<double> sizes;
  for (double share = 1.0; share >= text_fit_floor - 1e-9; share -= step) sizes.push_back(designed * share);
  QList<double> below;
  for (double points = designed * text_fit_floor - 0.5; points >= least_points; points -= 0.5)
    below.push_back(points);

  for (double points : sizes) {
    const QFont font = points == designed ? base : with_points(base, points);
    if (text_fits(text, font, room, own_wrap)) return put(font, own_wrap);
  }
  for (double points : sizes) {
    const QFont font = with_points(base, points);
    if (!own_wrap && may_wrap(control, font) && text_fits(text, font, room, true)) return put(font, true);
  }
  for (double points : below) {
    const QFont font = with_points(base, points);
    if (text_fits(text, font, room, own_wrap)) return put(font, own_wrap);
    if (!own_wrap && may_wrap(control, font) && text_fits(text, font, room, true)) return put(font, true);
  }
  put(with_points(base, least_points), own_wrap || may_wrap(control, with_points(base, least_points)));
}

void fit_texts(QWidget* page) {
  fit_text(page);
  for (QWidget* child : page->findChildren<QWidget*>()) {
    if (!child->isWindow()) fit_text(child);
  }
}

}  // namespace zenquo
