#pragma once
// The look the plain screens share (splash, sign-in, goodbye): a flat coloured background,
// fixed size, and the game's fonts.
#include <QColor>
#include <QFont>

class QLabel;
class QPushButton;
class QWidget;

namespace zenquo {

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
QPushButton* hand_button(QWidget& parent, const QString& caption, const QRect& geometry, const char* object_name);

}  // namespace zenquo
