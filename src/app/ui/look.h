// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The house look that every screen shares: the game's pictures, the hand cursor, the fonts and
// colours of the plain screens, and their fixed-size windows.
#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "app/picture.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zenquo {

// The resource path of a picture (an SVG that scales crisply to any size); empty for none.
QString picture_file(Picture picture);

// The picture's SVG in the language of the screens: the Correct! and Incorrect pictures carry a
// word, which the translations give; every other picture is its file as it stands.
QByteArray picture_svg(Picture picture);

// The picture drawn over a transparent pixmap of `size` logical pixels, sharp on high-density
// displays.
QPixmap render_picture(Picture picture, QSize size, qreal device_pixel_ratio = 1.0);

// The hand that marks everything the player may click: buttons, the start button and answer
// squares that take an answer.
QCursor hand_cursor();

// True when `cursor` is that hand.
bool is_hand_cursor(const QCursor& cursor);

// The house colours: the dark blue ground of the score summary, the progress and the class report,
// and the yellow of their headings and of every mark that must stand out (the focus ring, the
// asked column of the picture).
inline const QColor house_blue(0, 0, 192);
inline const QColor house_yellow(255, 255, 0);

inline const QColor screen_blue(0, 0, 255);
inline const QColor screen_cyan(0, 255, 255);
inline const QColor caption_dark_blue(0, 0, 128);

// Arial 18 bold italic, the headings of the sign-in and goodbye screens.
QFont heading_font();
// Times New Roman at the given size.
QFont body_font(qreal point_size);

// A fixed-size window with a flat background. `buttons`: the title bar's buttons apart from
// maximise, which no plain screen has; false leaves the title bar with no button at all.
void set_up_plain_window(QWidget& window, QSize size, const QColor& background, bool buttons);

void set_text_colour(QLabel& label, const QColor& colour);

// A button with the hand cursor at a fixed place.
QPushButton* hand_button(QWidget& parent, const QString& caption, const QRect& geometry,
                         const char* object_name);

}  // namespace zenquo
