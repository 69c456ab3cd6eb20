// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/ui/help_window.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "app/game_settings.h"
#include "app/sound.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/qt_values.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"
#include "app/ui/window_zoom.h"
#include "help/formula_wrap.h"
#include "help/help_topics.h"

namespace zenquo {

namespace {

constexpr int window_width = 395;
constexpr int window_height = 343;
const QRect text_area(32, 47, 337, 251);
const QRect ok_area(window_width - 12 - 81, window_height - 8 - 30, 81, 30);
constexpr int text_points = 12;

}  // namespace

HelpWindow::HelpWindow(AppContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      topic_(context.settings.help_topic),
      scale_(this, QSize(window_width, window_height)) {
  setObjectName(QStringLiteral("definitions_form"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(window_width, window_height);
  // At the player's size, and larger still by its frame: the text takes the room.
  setMinimumSize(window_width, window_height);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("definition_label"));
  title_->setFont(make_font("Times New Roman", 18, true));
  title_->move(12, 8);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("explanation"));
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setFont(make_font("Arial", text_points, false));
  text_->setGeometry(text_area);
  // Tab goes on to OK rather than into the text; the arrow keys scroll it.
  text_->setTabChangesFocus(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  ok_ = new QPushButton(this);
  ok_->setObjectName(QStringLiteral("ok_command"));
  ok_->setGeometry(ok_area);
  ok_->setCursor(hand_cursor());
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &HelpWindow::ok_clicked);

  show_focus_ring(*this);
  show_words();
  const double factor = std::max(1.0, zoom_preference().factor);
  resize(scaled_length(window_width, factor), scaled_length(window_height, factor));
  scale_.apply({factor, 0, 0});
  set_window_zoom(this, scale_.factor());
  add_zoom_keys();
  centre_on_screen(this, true);
}

// The keys that zoom every screen; the window keeps its designed layout at each size.
void HelpWindow::add_zoom_keys() {
  add_screen_size_keys(this, this, [this](MenuCommand::Kind kind) {
    if (kind == MenuCommand::full_screen) {
      isFullScreen() ? showNormal() : showFullScreen();
      return;
    }
    double factor = kind == MenuCommand::zoom_in    ? zoom_in_percent(scale_.factor()) / 100.0
                    : kind == MenuCommand::zoom_out ? zoom_out_percent(scale_.factor()) / 100.0
                                                    : 1.0;
    if (const QScreen* display = screen()) {
      const QSize room = display->availableGeometry().size();
      factor = std::min(factor, fit_design(room.width(), room.height(), window_width, window_height).factor);
    }
    factor = std::max(1.0, factor);
    if (isFullScreen()) showNormal();
    scale_.apply({factor, 0, 0});
    resize(scaled_length(window_width, factor), scaled_length(window_height, factor));
    set_window_zoom(this, factor);
    zoom_preference().factor = factor;
    store_zoom_preference();
    centre_on_screen(this, true);
  });
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The title and the text keep the size they open at; what the frame adds goes to the text,
  // and the OK button keeps to the bottom right corner.
  const QRect text = scale_.on_page(text_area);
  const QRect ok = scale_.on_page(ok_area);
  const QSize designed(scaled_length(window_width, scale_.factor()),
                       scaled_length(window_height, scale_.factor()));
  const QSize extra = (size() - designed).expandedTo(QSize(0, 0));
  text_->setGeometry(text.adjusted(0, 0, extra.width(), extra.height()));
  ok_->setGeometry(ok.translated(extra.width(), extra.height()));
}

// The topic in the language in use; again after a change of language.
void HelpWindow::show_words() {
  const HelpTopic topic = help_topic(topic_, context_.texts);
  title_->setText(QString::fromStdString(topic.title));
  title_->adjustSize();
  text_->setPlainText(QString::fromStdString(keep_formulas_whole(topic.text)));
  text_->setAccessibleName(title_->text());
  ok_->setText(screen_text(help_ok));
  fit_text(ok_);
  setWindowTitle(QString::fromStdString(help_window_caption(topic_, context_.texts)));
}

void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) show_words();
  QDialog::changeEvent(event);
}

void HelpWindow::ok_clicked() {
  // The help window's OK always clicks, whatever the Sound setting says.
  context_.sound.play(Cue::click);
  close();
}

}  // namespace zenquo
