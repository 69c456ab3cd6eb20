// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ui/splash_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include "app/game_settings.h"
#include "app/sound.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/qt_values.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"
#include "program/program_texts.h"

namespace zenquo {
namespace {

constexpr QSize splash_size(632, 423);
constexpr QSize bulb_size(48, 72);

QFont caption_font() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(36);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

QLabel* caption(QWidget& parent, const Text& text, QPoint at, const char* object_name) {
  auto* label = new QLabel(screen_text(text), &parent);
  label->setObjectName(QString::fromLatin1(object_name));
  label->setFont(caption_font());
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(at.x(), at.y(), splash_size.width(), 80);
  fit_text(label);
  return label;
}

QLabel* bulb(QWidget& parent, int left, const char* object_name) {
  auto* label = new QLabel(&parent);
  label->setObjectName(QString::fromLatin1(object_name));
  label->setGeometry(left, 32, bulb_size.width(), bulb_size.height());
  // The picture is drawn when the bulbs first light up: the first paint does without it.
  label->hide();
  return label;
}

// The rest of the key that ended the splash. The sign-in screen opens while that key is still
// down, and its name box has the focus: the key's repeats (a key held a moment too long) would
// type into it, and its release would reach it. This filter takes the key's repeats and its
// release away from every window, and then removes itself. A new press of the same key is
// typing again and ends it too.
class KeyTail final : public QObject {
 public:
  explicit KeyTail(int key) : QObject(QCoreApplication::instance()), key_(key) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != key_) return false;
    if (key->isAutoRepeat()) return true;
    finish();
    return type == QEvent::KeyRelease;
  }

 private:
  void finish() {
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
  }

  int key_;
};

}  // namespace

SplashWindow::SplashWindow(AppContext& context) : context_(context) {
  setObjectName(QStringLiteral("startup_form"));
  set_up_plain_window(*this, splash_size, screen_blue, true);
  setCursor(Qt::ForbiddenCursor);
  setFocusPolicy(Qt::StrongFocus);

  // Each shadow is made first so that its caption lies on top of it.
  quillory_label_black_ = caption(*this, program_text::quillory, {2, 42}, "quillory_label_black");
  quillory_label_ = caption(*this, program_text::quillory, {0, 40}, "quillory_label");
  title_black_label_ = caption(*this, program_text::splash_title, {2, 152}, "title_black_label");
  title_label_ = caption(*this, program_text::splash_title, {0, 150}, "title_label");
  bulb_left_ = bulb(*this, 12, "bulb_left");
  bulb_right_ = bulb(*this, splash_size.width() - 12 - bulb_size.width(), "bulb_right");

  auto* press_any_key = new QLabel(screen_text(program_text::press_any_key), this);
  press_any_key->setObjectName(QStringLiteral("press_any_key_label"));
  QFont key_font = body_font(14.25);
  key_font.setBold(true);
  key_font.setItalic(true);
  press_any_key->setFont(key_font);
  press_any_key->setAlignment(Qt::AlignCenter);
  press_any_key->setGeometry(0, splash_size.height() - 44, splash_size.width(), 36);
  fit_text(press_any_key);
  set_text_colour(*press_any_key, Qt::white);

  // No size keys here: any key at all ends the splash.
  new ScaledScreen(this, this, splash_size, true);
  show_state();

  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &SplashWindow::tick);
  timer_.start();
}

void SplashWindow::tick() {
  const SplashTickResult result = splash_tick(state_);
  // The setting is always on this early, so the drum roll does not ask it.
  if (result.play_drum_roll) context_.sound.play(Cue::drum_roll);
  show_state();
  if (result.hand_over) hand_over();
}

void SplashWindow::show_state() {
  set_text_colour(*quillory_label_, to_qcolor(state_.quillory_colour));
  set_text_colour(*quillory_label_black_, to_qcolor(state_.quillory_black_colour));
  set_text_colour(*title_label_, to_qcolor(state_.title_colour));
  set_text_colour(*title_black_label_, to_qcolor(state_.title_black_colour));
  title_label_->setVisible(state_.title_visible);
  title_black_label_->setVisible(state_.title_visible);
  if (state_.bulbs_visible && !bulbs_drawn_) {
    bulbs_drawn_ = true;
    ScreenScale::set_picture(bulb_left_, Picture::light_bulb);
    ScreenScale::set_picture(bulb_right_, Picture::light_bulb);
  }
  bulb_left_->setVisible(state_.bulbs_visible);
  bulb_right_->setVisible(state_.bulbs_visible);
}

void SplashWindow::hand_over() {
  timer_.stop();
  QPointer<SplashWindow> self(this);
  context_.screens.show_sign_in();
  // The sign-in hand-over normally closes the splash; make sure it does not stay behind.
  if (self && self->isVisible()) self->close();
}

bool SplashWindow::event(QEvent* event) {
  // Any key at all, Tab and lone modifiers included, before focus handling can take it.
  if (event->type() == QEvent::KeyPress) {
    if (splash_key_pressed(state_)) {
      new KeyTail(static_cast<QKeyEvent*>(event)->key());
      hand_over();
    }
    return true;
  }
  return QWidget::event(event);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
  // The animation waits while the question is open, so the sign-in screen cannot take over
  // from under it; the question box takes the keys meanwhile.
  if (!state_.leaving) timer_.stop();
  if (!close_or_ask_to_quit(*this, *event, state_.leaving, context_.screens,
                            [this] { state_.leaving = true; }))
    timer_.start();
}

}  // namespace zenquo
