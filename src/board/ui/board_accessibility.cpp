// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ui/board_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "app/ui/keyboard_access.h"
#include "board/board_keys.h"
#include "board/board_speech.h"
#include "board/ui/board_canvas.h"

namespace zenquo {

namespace {

// Which board item a widget is, and the BoardAccessibility that speaks for it.
const char* const item_property = "zenquo_board_item";
const char* const owner_property = "zenquo_board_speech";
// The words of one notification.
const char* const words_property = "zenquo_announcement";

// How long a notification stays in the live region: long enough for a screen reader far behind on
// a busy machine to read it, short enough that a review of the window finds only recent lines.
constexpr int notification_lifetime_ms = 60'000;

QString qtext(const std::string& s) { return QString::fromStdString(s); }

BoardAccessibility* owner_of(QObject* object) {
  return qobject_cast<BoardAccessibility*>(object->property(owner_property).value<QObject*>());
}

// A square, the start button or a notification: a painted control with its own name, role and,
// where a click does something, a press action that is the click.
class BoardItemInterface : public QAccessibleWidget {
 public:
  BoardItemInterface(QWidget* widget, int item) : QAccessibleWidget(widget, role_of(item)), item_(item) {}

  QString text(QAccessible::Text t) const override {
    BoardAccessibility* owner = owner_of(object());
    if (owner == nullptr) return QAccessibleWidget::text(t);
    // A notification's words never change: one read late is still the one that was announced.
    if (item_ == BoardAccessibility::notification_item)
      return t == QAccessible::Name ? widget()->property(words_property).toString() : QString();
    if (t == QAccessible::Name) return owner->name_of(item_);
    if (t == QAccessible::Description) return owner->description_of(item_);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    BoardAccessibility* owner = owner_of(object());
    if (owner != nullptr && presses()) {
      s.disabled = !owner->takes_press(item_);
      s.pressed = owner->pressed(item_);
    }
    s.focusable = false;
    return s;
  }

  QStringList actionNames() const override { return presses() ? QStringList{pressAction()} : QStringList{}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !presses()) return;
    if (BoardAccessibility* owner = owner_of(object())) owner->press(item_);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction() || !presses()) return {};
    BoardAccessibility* owner = owner_of(object());
    return owner != nullptr ? owner->keys_of(item_) : QStringList{};
  }

 private:
  static QAccessible::Role role_of(int item) {
    if (item == BoardAccessibility::notification_item) return QAccessible::Notification;
    if (item == BoardAccessibility::start_item || item >= first_answer_square) return QAccessible::Button;
    return QAccessible::StaticText;
  }
  bool presses() const {
    return item_ == BoardAccessibility::start_item ||
           (item_ >= first_answer_square && item_ <= last_answer_square);
  }

  int item_;
};

QAccessibleInterface* board_interface_factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant item = widget->property(item_property);
  if (!item.isValid()) return nullptr;
  return new BoardItemInterface(widget, item.toInt());
}

void mark(QWidget* widget, int item, BoardAccessibility* owner) {
  if (widget == nullptr) return;
  widget->setProperty(item_property, item);
  widget->setProperty(owner_property, QVariant::fromValue<QObject*>(owner));
}

void set_name(QWidget* widget, const QString& name) {
  if (widget != nullptr && widget->accessibleName() != name) widget->setAccessibleName(name);
}

void set_description(QWidget* widget, const QString& description) {
  if (widget != nullptr && widget->accessibleDescription() != description)
    widget->setAccessibleDescription(description);
}

}  // namespace

BoardAccessibility::BoardAccessibility(BoardCanvas& canvas, const BoardGame& game,
                                       const GameSettings& settings, const TextCatalogue& texts)
    : QObject(&canvas),
      canvas_(canvas),
      game_(game),
      settings_(settings),
      texts_(texts),
      last_(game.state()) {
  static const bool installed = [] {
    QAccessible::installFactory(board_interface_factory);
    return true;
  }();
  (void)installed;

  const BoardView& v = game_.view();
  for (int i = 0; i < puzzle_square_count; ++i) mark(canvas_.square(i), i, this);
  mark(canvas_.start_button(), start_item, this);

  live_region_ = new QWidget(&canvas_);
  live_region_->setObjectName(QStringLiteral("announcements"));
  live_region_->setGeometry(0, 0, 1, 1);
  live_region_->setAttribute(Qt::WA_TransparentForMouseEvents);
  live_region_->setFocusPolicy(Qt::NoFocus);

  // Backings, frames, shapes and pictures: the named controls already say what they show. The
  // formula captions are read as the names of their check boxes.
  auto decorate = [this, &v](const Control& c) {
    if (QWidget* w = canvas_.widget_for(c, v)) hide_from_screen_readers(*w);
  };
  for (const Control& c : v.puzzle_square_background) decorate(c);
  for (const Control& c : v.xy_back_shape) decorate(c);
  for (const Control& c : v.function_choice_label) decorate(c);
  for (int k = 1; k <= answer_square_count; ++k) decorate(v.Big_red_X[k]);
  for (const Control* c :
       {&v.Q_background_image, &v.start_label, &v.start_background_panel, &v.start_dark, &v.correct_image,
        &v.incorrect_image, &v.puzzle_square_yellow, &v.puzzle_square_yellow_combat, &v.status_bar_image,
        &v.game_over_face, &v.q_player_border_shape, &v.p_player_border_shape})
    decorate(*c);

  name_controls();
}

void BoardAccessibility::name_controls() {
  const BoardView& v = game_.view();
  set_name(canvas_.widget_for(v.X_label, v), qtext(row_title_name('x', texts_)));
  set_name(canvas_.widget_for(v.Y_label, v), qtext(row_title_name('y', texts_)));
  set_name(canvas_.widget_for(v.z_label, v), qtext(row_title_name('z', texts_)));
  set_name(canvas_.widget_for(v.Q_label, v), qtext(spoken_caption("?", texts_)));
  for (int i = 0; i < 6; ++i)
    set_description(canvas_.widget_for(v.correct_step_label[std::size_t(i)], v),
                    tr("solution step %1").arg(i + 1));
  set_description(canvas_.widget_for(v.instruction_label, v), tr("instruction"));
  for (const Control* c : {&v.game_level_label, &v.Problem_number_label, &v.average_score_label,
                           &v.time_bonus, &v.score_label, &v.total_game_score_label})
    set_description(canvas_.widget_for(*c, v), tr("status bar"));
  set_description(canvas_.skip_button(), tr("S key"));
  set_description(canvas_.picture_button(), tr("V key"));
  set_name(live_region_, tr("announcements"));
  name_real_widgets();
}

bool BoardAccessibility::hints() const { return settings_.way_to_play == figure_formula; }

QString BoardAccessibility::name_of(int item) const {
  const BoardView& v = game_.view();
  if (item == start_item) return qtext(start_button_name(v));
  if (item >= 0 && item < puzzle_square_count) return qtext(square_name(game_.state(), item, texts_));
  return {};
}

QString BoardAccessibility::description_of(int item) const {
  if (item == start_item) return tr("start button");
  if (item >= 0 && item < puzzle_square_count) return qtext(square_description(item, texts_));
  return {};
}

bool BoardAccessibility::takes_press(int item) const {
  const BoardState& s = game_.state();
  if (item == start_item) return s.shows.start_button && !s.clock_running;
  if (item >= first_answer_square && item <= last_answer_square)
    return s.shows.square[std::size_t(item)] && s.shows.squares_take_answers;
  return false;
}

QStringList BoardAccessibility::keys_of(int item) const {
  if (item == start_item) return {QStringLiteral("Return"), QStringLiteral("Space")};
  const std::vector<int> order = answer_squares_in_reading_order(game_.state().shows);
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] == item) return {QString::number(k + 1)};
  return {};
}

bool BoardAccessibility::pressed(int item) const {
  return item == start_item && game_.state().shows.start_pressed;
}

void BoardAccessibility::press(int item) {
  if (item == start_item) {
    emit canvas_.start_clicked();
  } else if (item >= first_answer_square && item <= last_answer_square) {
    emit canvas_.square_clicked(item);
  }
}

void BoardAccessibility::name_real_widgets() {
  const BoardView& v = game_.view();
  set_name(canvas_.widget_for(v.formula_label, v), qtext(formula_line_name(v, hints(), texts_)));
  for (int i = 0; i < 5; ++i) set_name(canvas_.choice(i), qtext(formula_choice_name(game_.state(), i, texts_)));
}

void BoardAccessibility::update() {
  name_real_widgets();
  // The painted controls' names and states are read afresh whenever asked; a screen reader that
  // keeps them is told when they change.
  for (int i = 0; i <= puzzle_square_count; ++i) {
    const int item = i < puzzle_square_count ? i : start_item;
    QWidget* widget = i < puzzle_square_count ? canvas_.square(i) : canvas_.start_button();
    const QString name = name_of(item);
    if (name != last_names_[std::size_t(i)]) {
      last_names_[std::size_t(i)] = name;
      QAccessibleEvent event(widget, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
    const bool press = takes_press(item);
    if (press != last_press_[std::size_t(i)]) {
      last_press_[std::size_t(i)] = press;
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent event(widget, changed);
      QAccessible::updateAccessibility(&event);
    }
  }
  const BoardState& now = game_.state();
  QStringList said;
  for (const std::string& line : board_announcements(last_, now, hints(), texts_))
    if (!line.empty()) said << qtext(line);
  last_ = now;
  if (!said.isEmpty()) announce(said);
}

// Screen readers speak a notification as it appears, wherever their focus is (a name that changes
// is spoken only on the focused control), and read its name when the event reaches them, perhaps
// after later events: so each line appears as a notification of its own, whose name never
// changes, in the order the rules said them.
void BoardAccessibility::announce(const QStringList& lines) {
  for (const QString& line : lines) {
    auto* note = new QWidget(live_region_);
    note->setGeometry(0, 0, 1, 1);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    note->setProperty(words_property, line);
    mark(note, notification_item, this);
    note->show();
    QTimer::singleShot(notification_lifetime_ms, note, &QObject::deleteLater);
    emit announced(line);
  }
}

}  // namespace zenquo
