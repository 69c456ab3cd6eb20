// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The house look that every screen shares: the game's pictures, the hand cursor, the fonts and
// colours of the plain screens, and their fixed-size windows.
#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>

#include "app/picture.h"

class QLabel;
class QPainter;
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

// How every screen is coloured. The designed look is the game as drawn; the high-contrast look
// keeps every place, size and text and gives each the colours of one small table: light text on
// black, the marks that must stand out on yellow, every text at 7:1 or more against what lies
// behind it and every control's edge at 3:1 or more.
enum class Look { designed, high_contrast };

Look look_in_use();
// The look this computer keeps: `look=high-contrast` or `look=designed` in the [General] group of
// `settings_file` (empty: the program's own file, with the system-wide files read for defaults,
// so an administrator can choose for every pupil). With neither, the desktop's high-contrast
// setting where Qt reports one, and otherwise the designed look. Every window opened or recoloured
// after follows the look in use.
void keep_look_preference(const QString& settings_file = QString());
// The player's choice: kept, and every open window recoloured at once.
void choose_look(Look look);
// Whether the desktop asks programs for high contrast; false where Qt cannot say.
bool desktop_asks_high_contrast();
// The words the settings file uses for each look, and the look a word names (none for others).
QString look_word(Look look);
std::optional<Look> look_named(const QString& word);

// The high-contrast table. A designed colour is either a ground or a text: a yellow ground marks
// what must stand out (the asked column, the frame on the right answer) and stays yellow, every
// other ground turns black; text turns black on yellow, stays yellow where it was yellow (headings,
// the answer squares' digits), and turns white everywhere else.
namespace contrast {
inline const QColor ground(0, 0, 0);
inline const QColor mark(255, 255, 0);
inline const QColor text(255, 255, 255);
inline const QColor edge(255, 255, 255);
// Text that may not be used just now (a disabled command, a formula ruled out): still 7:1 on black.
inline const QColor quiet_text(192, 192, 192);
}  // namespace contrast
bool is_mark_colour(const QColor& designed);
QColor contrast_ground(const QColor& designed);
QColor contrast_text(const QColor& designed, const QColor& contrast_ground_behind);

// The WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// Draws `picture` as the high-contrast look shows it, filling `area`: frames in white on black,
// the asked column's frames in yellow, the cross as a white X, and the pictures that flash after
// an answer as their word with a tick or a cross beside it. False for a picture the look keeps as
// designed (the faces, the bulb), which the caller then draws itself.
bool paint_high_contrast_picture(QPainter& painter, Picture picture, const QRectF& area);

// The event every widget receives when the look changes.
QEvent::Type look_change_event_type();

// A widget whose colours its own window maps for the look itself (the board's controls, which
// know what each of them is); the general recolouring leaves it alone.
void colours_own_look(QWidget& widget);
// A label that is only the shadow of another: in high contrast it takes the ground's colour.
void mark_as_shadow(QWidget& label);

}  // namespace zenquo
