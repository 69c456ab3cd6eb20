// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/look.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSvgRenderer>
#include <QWidget>

#include "app/game_settings.h"

namespace zenquo {

namespace {

// The artwork is compiled in under this prefix (see app/CMakeLists.txt).
QString art(const char* file) { return QStringLiteral(":/zenquo/art/") + QString::fromLatin1(file); }

QPixmap render_svg(const QString& file, QSize size, qreal device_pixel_ratio) {
  QSvgRenderer renderer(file);
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace

QString picture_file(Picture picture) {
  switch (picture) {
    case Picture::plain_backing: return art("plain_backing.svg");
    case Picture::yellow_backing: return art("yellow_backing.svg");
    case Picture::start_button: return art("start_button.svg");
    case Picture::start_panel: return art("start_panel.svg");
    case Picture::correct: return art("correct.svg");
    case Picture::incorrect: return art("incorrect.svg");
    case Picture::red_cross: return art("red_cross.svg");
    case Picture::chalk_board: return art("chalk_board.svg");
    case Picture::status_bar: return art("status_bar.svg");
    case Picture::smiling_face: return art("smiling_face.svg");
    case Picture::question_backing: return art("question_backing.svg");
    case Picture::light_bulb: return art("light_bulb.svg");
    case Picture::none: break;
  }
  return {};
}

QPixmap render_picture(Picture picture, QSize size, qreal device_pixel_ratio) {
  return render_svg(picture_file(picture), size, device_pixel_ratio);
}

QCursor hand_cursor() {
  static const QCursor cursor = [] {
    // The tip of the pointing finger is at 11, 3.
    return QCursor(render_svg(art("hand.svg"), QSize(32, 32), 1.0), 11, 3);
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
