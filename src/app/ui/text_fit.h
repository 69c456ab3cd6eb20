// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that must fit the controls they were designed for, in whatever language. A text that
// fits keeps the font its screen gave it, so a screen whose texts fit looks exactly as made. One
// that does not gets a smaller font, in steps down to a floor; if it still does not fit, a label
// tall enough for two lines wraps it between words, again from the screen's font down to the
// floor. Only a text that fits in none of those ways goes below the floor, so nothing is ever cut
// off.
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace zenquo {

// The floor: the smallest share of the screen's font a text is shrunk to before it wraps.
inline constexpr double text_fit_floor = 0.7;

// A label that takes the size of its text gets the width it may grow to: past it, fitting shrinks
// its text (it never wraps: other captions stand right below it) and sizes the label to it.
void set_text_room(QWidget* label, int width);
// The width is in designed pixels; a screen drawn larger than designed says by how much.
void set_text_room_scale(QWidget* label, double factor);

// The room a label, button or check box leaves its text (its contents less the style's margins
// and, for a check box, its box).
QSize text_room(const QWidget* control);

// Whether `text` in `font` fits `room`: every line on one line, or, with `wrap`, broken between
// words.
bool text_fits(const QString& text, const QFont& font, QSize room, bool wrap);

// Whether the text of a label, button or check box fits it as it is drawn now (wrapped if the
// label wraps). Any other widget fits.
bool control_text_fits(const QWidget* control);

// Whether fitting gave a control another font or wrapped it: false for every text that fits as its
// screen made it.
bool text_was_fitted(const QWidget* control);

// The font the screen last gave a control, before fitting chose a smaller one for its text.
QFont unfitted_font(const QWidget* control);

// Fits the text of a label, button or check box into its room, starting again from the font the
// screen last gave it. Other widgets are left alone.
void fit_text(QWidget* control);

// fit_text for every control of `page`, its own children's controls included.
void fit_texts(QWidget* page);

}  // namespace zenquo
