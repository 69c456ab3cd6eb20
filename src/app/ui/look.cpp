// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/look.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSvgRenderer>
#include <QWidget>

#include <cmath>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "app/ui/language.h"

namespace zenquo {

namespace {

// The artwork is compiled in under this prefix (see app/CMakeLists.txt).
QString art(const char* file) { return QStringLiteral(":/zenquo/art/") + QString::fromLatin1(file); }

//: The word on the green picture that flashes after a right answer. It is drawn in the space of
//: the English word and made smaller if it is longer.
constexpr Text correct_word = ZQ_TEXT("Board", "Correct!");
//: The word on the red picture that flashes after a wrong answer.
constexpr Text incorrect_word = ZQ_TEXT("Board", "Incorrect");

// The artwork's word replaced by `word`. A longer word gets a smaller font, so that it takes no
// more room than the English one it replaces; the English picture stays exactly as drawn.
QByteArray with_word(QByteArray svg, const Text& text) {
  const QString word = screen_text(text);
  const QString english = QString::fromUtf8(text.source);
  if (word == english) return svg;
  const QByteArray english_element = ">" + english.toUtf8() + "</text>";
  const qsizetype at = svg.indexOf(english_element);
  if (at < 0) return svg;
  svg.replace(at, english_element.size(), ">" + word.toHtmlEscaped().toUtf8() + "</text>");

  const qsizetype size_at = svg.lastIndexOf("font-size=\"", at);
  if (size_at < 0) return svg;
  const qsizetype number_at = size_at + qsizetype(sizeof("font-size=\"") - 1);
  const qsizetype number_end = svg.indexOf('"', number_at);
  const double designed = svg.mid(number_at, number_end - number_at).toDouble();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(100);
  font.setBold(true);
  font.setItalic(true);
  const QFontMetricsF metrics(font);
  const qreal room = metrics.horizontalAdvance(english);
  const qreal needed = metrics.horizontalAdvance(word);
  if (designed <= 0 || needed <= room) return svg;
  const double fitted = std::floor(designed * room / needed * 10) / 10;
  svg.replace(number_at, number_end - number_at, QByteArray::number(fitted));
  return svg;
}

QPixmap render_svg(const QByteArray& svg, QSize size, qreal device_pixel_ratio) {
  QSvgRenderer renderer(svg);
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace

QString picture_file(Picture picture) {
  const char* name = picture_file_name(picture);
  return *name == '\0' ? QString() : art(name);
}

QByteArray picture_svg(Picture picture) {
  QFile file(picture_file(picture));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray svg = file.readAll();
  switch (picture) {
    case Picture::correct: return with_word(svg, correct_word);
    case Picture::incorrect: return with_word(svg, incorrect_word);
    default: return svg;
  }
}

QPixmap render_picture(Picture picture, QSize size, qreal device_pixel_ratio) {
  return render_svg(picture_svg(picture), size, device_pixel_ratio);
}

QCursor hand_cursor() {
  static const QCursor cursor = [] {
    // The tip of the pointing finger is at 11, 3.
    QFile hand(art("hand.svg"));
    if (!hand.open(QIODevice::ReadOnly)) return QCursor(Qt::PointingHandCursor);
    return QCursor(render_svg(hand.readAll(), QSize(32, 32), 1.0), 11, 3);
  }();
  return cursor;
}

bool is_hand_cursor(const QCursor& cursor) {
  return cursor.shape() == Qt::BitmapCursor &&
         cursor.pixmap().cacheKey() == hand_cursor().pixmap().cacheKey();
}

QFont heading_font() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(18);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

QFont body_font(qreal point_size) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(point_size);
  return font;
}

void set_up_plain_window(QWidget& window, QSize size, const QColor& background, bool buttons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  window.setWindowFlags(flags);
  window.setWindowTitle(QString::fromUtf8(product_name));
  window.setFixedSize(size);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, background);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void set_text_colour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

QPushButton* hand_button(QWidget& parent, const QString& caption, const QRect& geometry,
                         const char* object_name) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(QString::fromLatin1(object_name));
  button->setGeometry(geometry);
  button->setCursor(hand_cursor());
  return button;
}

}  // namespace zenquo
