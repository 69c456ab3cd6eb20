// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ui/goodbye_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "app/game_settings.h"
#include "app/sound.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"
#include "program/program_texts.h"

namespace zenquo {
namespace {

constexpr QSize goodbye_size(632, 449);

QLabel* heading(QWidget& parent, const QString& text, const QRect& geometry, const char* object_name) {
  auto* label = new QLabel(text, &parent);
  // The greeting carries the player's own name, which is shown as typed, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setObjectName(QString::fromLatin1(object_name));
  label->setFont(heading_font());
  set_text_colour(*label, caption_dark_blue);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

GoodbyeWindow::GoodbyeWindow(AppContext& context) : context_(context) {
  setObjectName(QStringLiteral("Good_bye_form"));
  set_up_plain_window(*this, goodbye_size, screen_cyan, false);

  fit_text(heading(*this, QString::fromStdString(goodbye_text(context_.settings.first_name, context_.texts)),
                   QRect(32, 32, 568, 40), "goodbye_label"));
  auto* enjoy = heading(*this, screen_text(program_text::enjoy), QRect(32, 112, 340, 64), "enjoy_label");
  // The caption takes its own width, up to the room the smile beside it leaves.
  enjoy->resize(enjoy->sizeHint().width(), enjoy->height());
  set_text_room(enjoy, 480);
  fit_text(enjoy);
  enjoy->resize(enjoy->width(), 64);
  auto* face = new QLabel(this);
  face->setObjectName(QStringLiteral("smile_picture"));
  face->setGeometry(enjoy->geometry().right() + 16, enjoy->y(), 64, 64);
  ScreenScale::set_picture(face, Picture::smiling_face);

  auto* exit = hand_button(*this, screen_text(program_text::exit),
                           QRect(goodbye_size.width() - 32 - 96, goodbye_size.height() - 32 - 36, 96, 36),
                           "exit_command");
  fit_text(exit);
  connect(exit, &QPushButton::clicked, this, &GoodbyeWindow::exit_clicked);
  press_on_enter(*exit);

  (new ScaledScreen(this, this, goodbye_size, false))->add_keys();
}

void GoodbyeWindow::exit_clicked() {
  play_if_sound_on(context_, Cue::click);
  leaving_ = true;
  context_.screens.end_program();
}

void GoodbyeWindow::closeEvent(QCloseEvent* event) {
  // A window manager may still offer a close (Alt+F4) although the title bar shows no button.
  if (leaving_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zenquo
