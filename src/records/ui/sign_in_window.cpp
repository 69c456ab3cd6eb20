// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/sign_in_window.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>

#include "app/game_settings.h"
#include "app/sound.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"
#include "app/ui/window_zoom.h"
#include "app/ui/qt_unicode.h"
#include "records/sign_in_rules.h"
#include "records/ui/sign_in_texts.h"

namespace zenquo {
namespace {

constexpr QSize sign_in_size(632, 444);

QLabel* label(QWidget& parent, const QFont& font, const QRect& geometry, const char* object_name) {
  auto* result = new QLabel(&parent);
  result->setObjectName(QString::fromLatin1(object_name));
  result->setFont(font);
  result->setGeometry(geometry);
  return result;
}

// The known players in list order, one row per name. Texts are made only for the rows on show,
// so a list of a million names costs little more than its order.
class PlayerListModel final : public QAbstractListModel {
 public:
  PlayerListModel(const PlayerList& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // The name as it stands in the file, a leading byte-order mark included, which
    // QString::fromUtf8 would drop.
    const std::string& name = list_.name(static_cast<std::size_t>(index.row()));
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QString(decoder.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size()))));
  }

 private:
  const PlayerList& list_;
};

// Typing while the list has the focus jumps to the first name that starts with the letters
// typed in quick succession, as in any list box; the search halves the sorted list instead of
// reading every name.
class PlayerListView final : public QListView {
 public:
  PlayerListView(const PlayerList& list, QWidget* parent) : QListView(parent), list_(list) {}

  void keyboardSearch(const QString& search) override {
    if (search.isEmpty()) return;
    if (!since_last_key_.isValid() || since_last_key_.elapsed() > QApplication::keyboardInputInterval()) {
      typed_.clear();
    }
    since_last_key_.restart();
    typed_ += search.toStdString();
    if (const auto row = list_.first_row_starting_with(typed_)) {
      const QModelIndex index = model()->index(static_cast<int>(*row), 0);
      setCurrentIndex(index);
      scrollTo(index);
    }
  }

 private:
  const PlayerList& list_;
  std::string typed_;
  QElapsedTimer since_last_key_;
};

bool is_enter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SignInWindow::SignInWindow(AppContext& context)
    : context_(context), players_(context.settings.known_players, qt_unicode()) {
  setObjectName(QStringLiteral("name_form"));
  set_up_plain_window(*this, sign_in_size, screen_cyan, true);

  const QFont heading = heading_font();
  const QFont body = body_font(12);
  auto* welcome = label(*this, heading, QRect(40, 20, 300, 40), "Label1_1");
  set_text_colour(*welcome, caption_dark_blue);
  // The caption takes its own width; the light bulb stands right of it.
  set_text_room(welcome, 480);
  words_.keep([this, welcome] {
    welcome->setText(screen_text(sign_in_words::welcome));
    welcome->resize(welcome->sizeHint().width(), 40);
    fit_text(welcome);
    welcome->resize(welcome->width(), 40);
    if (auto* bulb = findChild<QLabel*>(QStringLiteral("welcome_picture")))
      bulb->move(welcome->geometry().right() + 16, bulb->y());
  });
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("welcome_picture"));
  picture->setGeometry(welcome->geometry().right() + 16, 10, 40, 60);
  ScreenScale::set_picture(picture, Picture::light_bulb);
  hide_from_screen_readers(*picture);
  auto* please = label(*this, heading, QRect(40, 66, 300, 40), "Label1_0");
  words_.keep(please, sign_in_words::please_sign_in);
  set_text_colour(*please, caption_dark_blue);

  QLabel* first_time = label(*this, body, QRect(40, 126, 560, 24), "Label2");
  words_.keep(first_time, sign_in_words::first_time);
  player_name_textbox_ = new QLineEdit(this);
  player_name_textbox_->setObjectName(QStringLiteral("player_name_textbox"));
  player_name_textbox_->setFont(body);
  player_name_textbox_->setGeometry(40, 158, 400, 30);
  ok_button_ = hand_button(*this, QString(), QRect(456, 156, 80, 34), "ok_button");
  words_.keep(ok_button_, sign_in_words::ok);
  ok_button_->setEnabled(false);

  QLabel* otherwise = label(*this, body, QRect(40, 212, 560, 24), "Label3");
  words_.keep(otherwise, sign_in_words::otherwise);
  player_name_list_ = new PlayerListView(players_, this);
  player_name_list_->setObjectName(QStringLiteral("player_name_list"));
  player_name_list_->setFont(body);
  player_name_list_->setGeometry(40, 244, 400, 160);
  player_name_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every row is one line of the same font: the view lays out a million rows without asking
  // each one its size.
  player_name_list_->setUniformItemSizes(true);
  player_name_list_->setModel(new PlayerListModel(players_, player_name_list_));

  exit_command_ = hand_button(*this, QString(), QRect(516, 386, 88, 34), "exit_command");
  words_.keep(exit_command_, sign_in_words::exit);

  // A screen reader names the text box and the list after the line above each.
  words_.keep([this, first_time, otherwise] {
    player_name_textbox_->setAccessibleName(first_time->text());
    player_name_list_->setAccessibleName(otherwise->text());
  });
  show_focus_ring(*this);
  press_on_enter(*ok_button_);
  press_on_enter(*exit_command_);

  setTabOrder(player_name_textbox_, ok_button_);
  setTabOrder(ok_button_, player_name_list_);
  setTabOrder(player_name_list_, exit_command_);

  connect(player_name_textbox_, &QLineEdit::textChanged, this, [this] { ok_button_->setEnabled(true); });
  connect(player_name_textbox_, &QLineEdit::returnPressed, this, &SignInWindow::sign_in_with_typed_name);
  connect(ok_button_, &QPushButton::clicked, this, &SignInWindow::sign_in_with_typed_name);
  connect(exit_command_, &QPushButton::clicked, this, &SignInWindow::exit_clicked);
  player_name_list_->installEventFilter(this);
  player_name_list_->viewport()->installEventFilter(this);

  (new ScaledScreen(this, this, sign_in_size, false))->add_keys();
}

bool SignInWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == player_name_list_ && event->type() == QEvent::FocusIn) select_on_keyboard_focus(*event);
  if (watched == player_name_list_ && is_enter(event)) {
    sign_in_as_selected();
    return true;
  }
  if (watched == player_name_list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    sign_in_as_selected();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Reaching the list with Tab selects a name at once (the one under the cursor, or the first), so
// Enter signs in without a Space first; the arrow keys then move the selection.
void SignInWindow::select_on_keyboard_focus(const QEvent& event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
  if (player_name_list_->model()->rowCount() == 0 || player_name_list_->selectionModel()->hasSelection())
    return;
  QModelIndex row = player_name_list_->currentIndex();
  if (!row.isValid()) row = player_name_list_->model()->index(0, 0);
  player_name_list_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
}

void SignInWindow::sign_in_with_typed_name() {
  const std::string typed = player_name_textbox_->text().toStdString();
  if (const auto refusal = check_typed_name(typed, context_.settings.known_players, context_.texts, qt_unicode())) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(refusal->title),
                    QString::fromStdString(refusal->message), QMessageBox::Ok, this);
    zoom_box(box, this);
    box.exec();
    ok_button_->setEnabled(false);
    // The text stays for correction. The box is first in the tab order already; it also takes
    // the focus back, which a click on OK had moved there before OK was disabled.
    player_name_textbox_->setFocus();
    return;
  }
  play_if_sound_on(context_, Cue::click);
  sign_in_typed(context_.settings, typed, qt_unicode());
  leave_for_board();
}

void SignInWindow::sign_in_as_selected() {
  // No entry selected means no name: an empty name could not be typed either, so nothing happens.
  const QModelIndexList selected = player_name_list_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  play_if_sound_on(context_, Cue::click);
  // The row's own name, byte for byte: two names can look alike on screen.
  sign_in_listed(context_.settings, players_.name(static_cast<std::size_t>(selected.front().row())),
                 context_.history);
  leave_for_board();
}

void SignInWindow::leave_for_board() {
  leaving_ = true;
  QPointer<SignInWindow> self(this);
  context_.screens.show_board_after_sign_in();
  if (self && self->isVisible()) self->close();
}

void SignInWindow::exit_clicked() {
  play_if_sound_on(context_, Cue::click);
  if (confirm_quit(this)) context_.screens.show_goodbye();
}

void SignInWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) words_.again();
  QWidget::changeEvent(event);
}

void SignInWindow::closeEvent(QCloseEvent* event) {
  close_or_ask_to_quit(*this, *event, leaving_, context_.screens, [this] { leaving_ = true; });
}

}  // namespace zenquo
