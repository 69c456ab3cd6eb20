/*
 * Gives the plain screens their shared look: two fixed fonts, a window setup that fixes the size,
 * the title-bar buttons and a flat background colour, a label colour setter, and a maker of placed
 * buttons that carry the hand cursor.
 */
#include "app/shell/window_style.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "app/game_settings.h"
#include "app/ui/cursors.h"

namespace zenquo {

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
  // CustomizeWindowHint with only WindowTitleHint removes every title-bar button; the next line
  // adds the system menu, minimise and close, but never maximise.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  window.setWindowFlags(flags);
  window.setWindowTitle(QString::fromUtf8(product_name));
  window.setFixedSize(size);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, background);
  window.setPalette(palette);
  // Without this the palette's Window colour is not filled in behind the widget, and the
  // background colour would not show.
  window.setAutoFillBackground(true);
}

void set_text_colour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

QPushButton* hand_button(QWidget& parent, const QString& caption, const QRect& geometry, const char* object_name) {
  // The button is a child of `parent`, which owns and deletes it; the pointer returned is only for
  // connecting and further set-up.
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(QString::fromLatin1(object_name));
  button->setGeometry(geometry);
  button->setCursor(hand_cursor());
  return button;
}

}  // namespace zenquo
