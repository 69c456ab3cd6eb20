// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/report_look.h"

#include <QLabel>
#include <QPushButton>

#include "app/ui/look.h"

namespace zenquo::report_look {

QFont font(int points, bool bold) {
  QFont f(QStringLiteral("Arial"), points);
  f.setBold(bold);
  return f;
}

void paint_ground(QWidget* window) {
  // Without auto-fill the palette's Window colour is never painted; a white WindowText makes the
  // window's own labels light by default.
  window->setAutoFillBackground(true);
  QPalette p = window->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, white);
  window->setPalette(p);
}

QWidget* heading(const QString& text, QWidget* parent) {
  auto* box = new QWidget(parent);
  // The shadow is made first so the yellow label, a later sibling, stacks above it; the shadow
  // sits one pixel down and right, and the box grows by one pixel each way to hold it.
  auto* shadow = caption(text, Qt::black, 14, box);
  auto* label = caption(text, yellow, 14, box);
  shadow->move(1, 1);
  box->setFixedSize(label->sizeHint() + QSize(1, 1));
  // A screen reader reads the heading once, not its shadow too.
  shadow->setAccessibleName(QString());
  box->setAccessibleName(text);
  return box;
}

void set_heading_text(QWidget* heading, const QString& text) {
  // The label and its shadow both take the new text; the box is then sized from one of them, since
  // both hold the same text and font.
  for (QLabel* label : heading->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    label->setText(text);
    label->adjustSize();
  }
  if (auto* label = heading->findChild<QLabel*>()) heading->setFixedSize(label->sizeHint() + QSize(1, 1));
  heading->setAccessibleName(text);
}

QLabel* caption(const QString& text, const QColor& colour, int points, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Plain text keeps a player's name from being read as markup; adjustSize below sizes the label
  // to its text in the bold font.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font(points, true));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  label->adjustSize();
  return label;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setCursor(hand_cursor());
  return b;
}

BandLook band_look(MasteryBand band) {
  switch (band) {
    case MasteryBand::sure: return {"\u2714", QColor(46, 125, 50), QColor(255, 255, 255)};
    case MasteryBand::learning: return {"\u25D0", QColor(255, 214, 79), QColor(0, 0, 0)};
    case MasteryBand::not_yet: return {"\u2718", QColor(198, 40, 40), QColor(255, 255, 255)};
    // not_seen leaves the switch for the look after it, white ground with grey text, as does any
    // value the switch does not name.
    case MasteryBand::not_seen: break;
  }
  return {"\u00B7", QColor(255, 255, 255), QColor(110, 110, 110)};
}

}  // namespace zenquo::report_look
