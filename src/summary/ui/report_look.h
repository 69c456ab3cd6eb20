// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The house look of the Progress and Class Report windows, after the score summary: a dark blue
// ground, yellow Arial headings with a black shadow, white text, plain buttons with the hand
// cursor.
#include <QColor>
#include <QFont>
#include <QString>

#include "app/ui/look.h"
#include "mastery/mastery.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zenquo::report_look {

inline const QColor& background = house_blue;
inline const QColor& yellow = house_yellow;
inline const QColor white(255, 255, 255);

QFont font(int points, bool bold);

// The dark blue ground, with light text for the window's own labels and check boxes.
void paint_ground(QWidget* window);

// A heading in yellow over its black shadow, e.g. "YOUR PROGRESS".
QWidget* heading(const QString& caption, QWidget* parent);
// The heading's words again, in another language.
void set_heading_text(QWidget* heading, const QString& caption);

// A caption in `colour`, shown as plain text even when it holds a player's name.
QLabel* caption(const QString& text, const QColor& colour, int points, QWidget* parent);

QPushButton* button(const QString& caption, const QString& name, QWidget* parent);

// How a band of mastery shows wherever a pupil's functions are listed: a symbol of its own as
// well as a colour, for eyes that tell the colours apart badly and for print in black and white.
struct BandLook {
  const char* symbol;  // UTF-8
  QColor ground;
  QColor text;
};
BandLook band_look(MasteryBand band);

}  // namespace zenquo::report_look
