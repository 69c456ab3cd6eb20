// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/game_settings.h"
#include "app/ui/look.h"
#include "program/ui/goodbye_window.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "records/sign_in_rules.h"
#include "records/ui/sign_in_window.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

// Owns the settings and every fake the window works with, and binds them into one AppContext. The
// history handed over is the in-memory FakeHistory, or the FileHistoryStore when a file path is
// given. C++ constructs members in declaration order, so the members the context is built from
// must stay declared above it.
struct Harness {
  // With `history_file`, the players and their games are those of that file.
  explicit Harness(std::vector<std::string> known = {}, const std::string& history_file = {})
      : file_history(history_file),
        context{settings, sound,
                clock,    random,
                screens,  history_file.empty() ? static_cast<HistoryStore&>(history) : file_history} {
    // The names given become the known players unless a file is given. With a file, data_file_path
    // and the known players come from that file and replace them.
    settings.known_players = std::move(known);
    if (!history_file.empty()) {
      settings.data_file_path = history_file;
      settings.known_players = file_history.known_players();
    }
  }
  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  RecordingScreens screens;
  FakeHistory history;
  FileHistoryStore file_history;
  // Declared last, so every member it is built from exists when it is initialised.
  AppContext context;
};

// Each of these helpers finds a child by its object name; findChild gives null when no child has
// that name.
QLineEdit* text_box(QWidget& w) { return w.findChild<QLineEdit*>("player_name_textbox"); }
QPushButton* ok_button(QWidget& w) { return w.findChild<QPushButton*>("ok_button"); }
QPushButton* exit_button(QWidget& w) { return w.findChild<QPushButton*>("exit_command"); }
QListView* name_list(QWidget& w) { return w.findChild<QListView*>("player_name_list"); }

// Reads the display text of every row through the list's model, whatever model the window gives
// the list.
QStringList list_texts(QWidget& w) {
  QStringList texts;
  const QAbstractItemModel* model = name_list(w)->model();
  for (int i = 0; i < model->rowCount(); ++i) texts.append(model->index(i, 0).data().toString());
  return texts;
}

// The one row that shows `name`; invalid when none or several do.
QModelIndex row_showing(QWidget& w, const QString& name) {
  // Asks match for at most two hits, which is enough to tell one exact match on the display text
  // from several.
  const QAbstractItemModel* model = name_list(w)->model();
  const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, name, 2, Qt::MatchExactly);
  return found.size() == 1 ? found.front() : QModelIndex();
}

// Empty unless exactly one row is selected.
QString selected_text(QWidget& w) {
  const QModelIndexList selected = name_list(w)->selectionModel()->selectedRows();
  return selected.size() == 1 ? selected.front().data().toString() : QString();
}

// Gives the box focus first, as a user clicking into it would, then sends one key press per
// character.
void type_into(QWidget& window, const QString& text) {
  text_box(window)->setFocus();
  QTest::keyClicks(text_box(window), text);
}

// Through the window, as the windowing system delivers it: press, release, press, release, which
// Qt turns into a press, a release and a double-click.
void double_click_at(QWidget& window, QWidget* target, QPoint at) {
  // The target point is mapped into window coordinates, because the events go to the window's
  // QWindow rather than to the widget.
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, target->mapTo(&window, at));
}

// On failure, QVERIFY2 returns from this helper, not from the calling test, which goes on and
// fails at a later check.
void select_listed(QWidget& window, const QString& name) {
  const QModelIndex row = row_showing(window, name);
  QVERIFY2(row.isValid(), qPrintable(name));
  // Enter and selected_text act on the current row, so this row is made current.
  name_list(window)->setCurrentIndex(row);
}

}  // namespace

// Each private slot runs as one test, and a slot whose name ends in _data gives the rows for the
// slot of the same name.
class SignInUiTest : public QObject {
  Q_OBJECT
 private slots:
  void opens_as_designed();
  void typing_enables_ok();
  void typed_name_refused_data();
  void typed_name_refused();
  void enter_with_ok_disabled_repeats_the_check();
  void typed_name_signs_in_data();
  void typed_name_signs_in();
  void sound_off_signs_in_silently();
  void listed_time_trial_player_data();
  void listed_time_trial_player();
  void list_without_selection_does_nothing_data();
  void list_without_selection_does_nothing();
  void exit_answered_no_leaves_the_screen_as_it_was();
  void exit_answered_yes_shows_goodbye_over_the_screen();
  void close_box_asks_the_quit_question_data();
  void close_box_asks_the_quit_question();
  void closing_after_sign_in_asks_nothing();
  void the_list_looks_as_the_designed_list_box_data();
  void the_list_looks_as_the_designed_list_box();
  void a_listed_name_signs_in_as_its_own_bytes_data();
  void a_listed_name_signs_in_as_its_own_bytes();
  void a_pasted_look_alike_name_is_refused_data();
  void a_pasted_look_alike_name_is_refused();
  void a_decomposed_name_signs_in_composed();
  void typing_in_the_list_picks_the_first_name_so_spelled();
};

void SignInUiTest::opens_as_designed() {
  // The five names are given unsorted; the list must show them in the order the sign-in rules
  // give.
  Harness h({"Zoe", "ann", "Bob Lee", "Ann", "bob"});
  SignInWindow window(h.context);
  // The window has a fixed size, and the centring below is worked out from it.
  QCOMPARE(window.size(), QSize(632, 444));
  // Centred, without the raise of the splash.
  const QRect display = QGuiApplication::primaryScreen()->geometry();
  // The window is centred on the primary screen by integer halves; on a 1920 by 1080 screen it
  // sits at (644, 318).
  QCOMPARE(window.pos(), QPoint((display.width() - 632) / 2, (display.height() - 444) / 2));
  QCOMPARE(window.windowTitle(), QString("Zenquo"));
  // The window offers no maximize button.
  QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
  // The window background is compared as an RGB colour.
  QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 255, 255));
  QCOMPARE(window.findChild<QLabel*>("Label1_1")->text(), QString("Welcome to Zenquo"));
  QCOMPARE(window.findChild<QLabel*>("Label1_0")->text(), QString("Please Sign In"));
  QCOMPARE(window.findChild<QLabel*>("Label2")->text(),
           QString("First time players, please type your name.  When you're done, click OK."));
  QCOMPARE(window.findChild<QLabel*>("Label3")->text(),
           QString("Otherwise, please select your name from the list."));
  QCOMPARE(ok_button(window)->text(), QString("OK"));
  // OK starts disabled while the box is empty, and both buttons show a hand cursor.
  QVERIFY(!ok_button(window)->isEnabled());
  QVERIFY(is_hand_cursor(ok_button(window)->cursor()));
  QCOMPARE(exit_button(window)->text(), QString("Exit"));
  QVERIFY(is_hand_cursor(exit_button(window)->cursor()));
  QCOMPARE(text_box(window)->text(), QString());
  QCOMPARE(list_texts(window), (QStringList{"Ann", "ann", "bob", "Bob Lee", "Zoe"}));
  // Nobody has signed in or quit yet.
  QVERIFY(!window.leaving());
}

void SignInUiTest::typing_enables_ok() {
  // No known names are needed, since only the state of OK is checked.
  Harness h;
  SignInWindow window(h.context);
  window.show();
  type_into(window, "A");
  QVERIFY(ok_button(window)->isEnabled());
  // Emptying the box is a change too: OK stays enabled and then reports the empty name.
  QTest::keyClick(text_box(window), Qt::Key_Backspace);
  QVERIFY(ok_button(window)->isEnabled());
}

// Each row gives a typed text, says whether Enter or a click on OK submits it, and names the box
// it must bring up.
void SignInUiTest::typed_name_refused_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("press_enter");  // otherwise click OK
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("message");
  const QString empty_title = "Name";
  const QString empty_text = "You must enter your name to play!";
  const QString used_title = "Name Error";
  const QString used_text =
      "Sorry, your first name is already being used by another player.  Please enter your first and last "
      "name.";
  QTest::newRow("empty, OK") << QString() << false << empty_title << empty_text;
  QTest::newRow("empty, Enter") << QString() << true << empty_title << empty_text;
  QTest::newRow("other case of a known name") << QString("ann") << false << used_title << used_text;
  QTest::newRow("first known name, exactly") << QString("Ann") << true << used_title << used_text;
  // A known name of two words, typed in upper case, is still in use.
  QTest::newRow("last known name, upper case") << QString("BOB LEE") << true << used_title << used_text;
}

void SignInUiTest::typed_name_refused() {
  QFETCH(QString, typed);
  QFETCH(bool, press_enter);
  QFETCH(QString, title);
  QFETCH(QString, message);
  // The known names are given in unsorted order, and both the first and the last known name get a
  // row.
  Harness h({"Ann", "Zoe", "Bob Lee"});
  SignInWindow window(h.context);
  window.show();
  // An empty box can only reach OK after a change: type a letter and take it back.
  type_into(window, typed.isEmpty() ? QString("x") : typed);
  if (typed.isEmpty()) QTest::keyClick(text_box(window), Qt::Key_Backspace);
  QVERIFY(ok_button(window)->isEnabled());
  // Built before the key or click that opens the box, so it is ready to answer with OK and to
  // record what it saw.
  MessageBoxAnswerer answerer(QMessageBox::Ok);
  if (press_enter) {
    QTest::keyClick(text_box(window), Qt::Key_Return);
  } else {
    QTest::mouseClick(ok_button(window), Qt::LeftButton);
  }
  // Exactly one warning comes up, with only an OK button.
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].title, title);
  QCOMPARE(answerer.seen[0].text, message);
  QCOMPARE(answerer.seen[0].icon, QMessageBox::Warning);
  QCOMPARE(answerer.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // A refusal disables OK until the text changes and keeps both the text and the window. It
  // changes no screen, plays no sound and saves no name.
  QVERIFY(!ok_button(window)->isEnabled());
  QCOMPARE(text_box(window)->text(), typed);
  QVERIFY(window.isVisible());
  QVERIFY(!window.leaving());
  QVERIFY(h.screens.calls.empty());
  QVERIFY(h.sound.events.empty());
  QCOMPARE(h.settings.player_name, std::string());
}

void SignInUiTest::enter_with_ok_disabled_repeats_the_check() {
  // With one known name, "ann" is refused.
  Harness h({"Ann"});
  SignInWindow window(h.context);
  window.show();
  type_into(window, "ann");
  MessageBoxAnswerer answerer(QMessageBox::Ok);
  // Return brings up the refusal and leaves OK disabled. Key_Enter, the keypad key, is then
  // pressed while OK is still disabled.
  QTest::keyClick(text_box(window), Qt::Key_Return);
  QVERIFY(!ok_button(window)->isEnabled());
  QTest::keyClick(text_box(window), Qt::Key_Enter);
  // The keypad Enter still runs the check, which gives a second box.
  QCOMPARE(answerer.seen.size(), std::size_t(2));
  QCOMPARE(answerer.seen[1].title, QString("Name Error"));
  // A disabled OK takes no click.
  QTest::mouseClick(ok_button(window), Qt::LeftButton);
  QCOMPARE(answerer.seen.size(), std::size_t(2));
  // Correcting the name enables OK again and signs in.
  type_into(window, " Lee");
  QVERIFY(ok_button(window)->isEnabled());
  QTest::mouseClick(ok_button(window), Qt::LeftButton);
  // The typed letters are appended to the text left in the box, making "ann Lee", which is not a
  // known name.
  QCOMPARE(h.settings.player_name, std::string("ann Lee"));
  // The sign-in leads to exactly one screen change.
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
}

// Each row gives a typed name, the first name it must yield and the goodbye built from that first
// name. "Goodbye, " and "!!!" wrap the first name, so a leading blank gives "Goodbye, !!!".
void SignInUiTest::typed_name_signs_in_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("first_name");
  QTest::addColumn<QString>("goodbye");
  QTest::newRow("first and last name")
      << QString("Alex Doe") << QString("Alex") << QString("Goodbye, Alex!!!");
  QTest::newRow("one name") << QString("Alex") << QString("Alex") << QString("Goodbye, Alex!!!");
  QTest::newRow("leading blank") << QString(" Alex") << QString() << QString("Goodbye, !!!");
  // A blank after a known name makes it a new name.
  QTest::newRow("known name with a trailing blank")
      << QString("Ann ") << QString("Ann") << QString("Goodbye, Ann!!!");
  QTest::newRow("known first name with a last name")
      << QString("Ann Lee") << QString("Ann") << QString("Goodbye, Ann!!!");
  QTest::newRow("three words") << QString("Mary Ann Lee") << QString("Mary") << QString("Goodbye, Mary!!!");
}

void SignInUiTest::typed_name_signs_in() {
  QFETCH(QString, typed);
  QFETCH(QString, first_name);
  QFETCH(QString, goodbye);
  Harness h({"Ann"});
  // A code set before sign-in, which a new player must keep.
  h.settings.game_code = 101;
  SignInWindow window(h.context);
  window.show();
  int clicks_before_board = -1;
  // Called when a screen is changed. It records how many clicks had sounded by then, so the click
  // must come before the board.
  h.screens.on_call = [&](const std::string&) { clicks_before_board = h.sound.count(Cue::click); };
  type_into(window, typed);
  QTest::keyClick(text_box(window), Qt::Key_Return);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
  QVERIFY(window.leaving());
  QVERIFY(!window.isVisible());
  // Exactly one click sounded, and it came before the screen change.
  QCOMPARE(clicks_before_board, 1);
  // The name is saved exactly as typed, trailing blank included.
  QCOMPARE(QString::fromStdString(h.settings.player_name), typed);
  QCOMPARE(QString::fromStdString(h.settings.first_name), first_name);
  // A new player keeps the start-up defaults.
  QVERIFY(h.settings.new_player);
  QCOMPARE(h.settings.game_code, std::int16_t(101));
  // The goodbye window reads the first name from the same context.
  GoodbyeWindow farewell(h.context);
  QCOMPARE(farewell.findChild<QLabel*>("goodbye_label")->text(), goodbye);
}

void SignInUiTest::sound_off_signs_in_silently() {
  Harness h;
  // With sound off the sign-in must still complete, and no sound event is recorded.
  h.settings.sound_on = false;
  SignInWindow window(h.context);
  window.show();
  type_into(window, "Alex Doe");
  QTest::mouseClick(ok_button(window), Qt::LeftButton);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
  QVERIFY(h.sound.events.empty());
}

void SignInUiTest::listed_time_trial_player_data() {
  // Says whether the listed name is chosen by a double-click or by Enter.
  QTest::addColumn<bool>("double_click");  // otherwise Enter
  QTest::newRow("double-click") << true;
  QTest::newRow("Enter") << false;
}

void SignInUiTest::listed_time_trial_player() {
  QFETCH(bool, double_click);
  // The folder and its file are removed when it goes out of scope.
  QTemporaryDir folder;
  const QString path = folder.filePath("vexdata.txt");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "\"Pat Lee\",\"03-05-2001\",203,#FALSE#,800,30,0\r\n"
        "\"Sam\",\"03-06-2001\",110,#FALSE#,500,30,0\r\n"
        "\"Pat Lee\",\"03-07-2001\",205,#TRUE#,900,40,2\r\n");
  }
  // With a file, the known players are read from it.
  Harness h({}, path.toStdString());
  SignInWindow window(h.context);
  window.show();
  // Mouse events reach the list through the window, which must be on screen first.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(list_texts(window), (QStringList{"Pat Lee", "Sam"}));
  int clicks_before_board = -1;
  h.screens.on_call = [&](const std::string&) { clicks_before_board = h.sound.count(Cue::click); };
  if (double_click) {
    // The row's centre is taken in the viewport's coordinates, and double_click_at maps it into
    // the window.
    const QPoint centre = name_list(window)->visualRect(row_showing(window, "Pat Lee")).center();
    double_click_at(window, name_list(window)->viewport(), centre);
  } else {
    // Enter acts on the current row, so the row is made current and the list is given focus before
    // the key.
    select_listed(window, "Pat Lee");
    name_list(window)->setFocus();
    QTest::keyClick(name_list(window), Qt::Key_Return);
  }
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
  QCOMPARE(clicks_before_board, 1);
  QCOMPARE(h.settings.player_name, std::string("Pat Lee"));
  QCOMPARE(h.settings.first_name, std::string("Pat"));
  // Pat Lee's later record decides. #TRUE# gives the time trial, 205 the code, 40 the hint delay
  // and the last field of 2 the figure_formula way to play. Sam's record between the two has no
  // effect.
  QVERIFY(h.settings.time_trial_game);
  QCOMPARE(h.settings.game_type, std::int16_t(time_trial_game_type));
  QCOMPARE(h.settings.game_code, std::int16_t(205));
  QCOMPARE(h.settings.hint_delay, std::int16_t(40));
  QCOMPARE(h.settings.way_to_play, std::int16_t(figure_formula));
  QVERIFY(!h.settings.new_player);
  // The time trial does not set the combat game.
  QVERIFY(!h.settings.combat_game);
}

// One row double-clicks where no row is; the other presses Enter with no row selected.
void SignInUiTest::list_without_selection_does_nothing_data() {
  QTest::addColumn<bool>("double_click");
  QTest::newRow("double-click below the names") << true;
  QTest::newRow("Enter") << false;
}

void SignInUiTest::list_without_selection_does_nothing() {
  QFETCH(bool, double_click);
  Harness h({"Ann"});
  SignInWindow window(h.context);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(name_list(window)->selectionModel()->selectedRows().isEmpty());
  if (double_click) {
    QWidget* viewport = name_list(window)->viewport();
    // Five pixels above the viewport's bottom edge, below the only row.
    double_click_at(window, viewport, QPoint(10, viewport->height() - 5));
  } else {
    name_list(window)->setFocus();
    QTest::keyClick(name_list(window), Qt::Key_Return);
  }
  // Nobody is signed in, no screen changes, no sound plays and the window stays.
  QVERIFY(h.screens.calls.empty());
  QVERIFY(h.sound.events.empty());
  QVERIFY(window.isVisible());
  QCOMPARE(h.settings.player_name, std::string());
}

void SignInUiTest::exit_answered_no_leaves_the_screen_as_it_was() {
  Harness h({"Ann"});
  SignInWindow window(h.context);
  window.show();
  // A typed name and a selected row, both of which must survive the No.
  type_into(window, "Pat");
  select_listed(window, "Ann");
  int clicks_while_asked = -1;
  // Answers No. The callback runs while the question is up and records the clicks so far.
  MessageBoxAnswerer answerer(QMessageBox::No, [&] { clicks_while_asked = h.sound.count(Cue::click); });
  QTest::mouseClick(exit_button(window), Qt::LeftButton);
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].text, QString("Are You Sure You Want To Quit?"));
  QCOMPARE(answerer.seen[0].title, QString("Quit?"));
  QCOMPARE(answerer.seen[0].icon, QMessageBox::Question);
  // The question has No as its default button.
  QCOMPARE(answerer.seen[0].default_button, QMessageBox::No);
  // The click sounds before the question is asked.
  QCOMPARE(clicks_while_asked, 1);
  // Answering No leaves the window, the typed text, the enabled OK and the selection as they were,
  // and nobody is signed in.
  QVERIFY(window.isVisible());
  QCOMPARE(text_box(window)->text(), QString("Pat"));
  QVERIFY(ok_button(window)->isEnabled());
  QCOMPARE(selected_text(window), QString("Ann"));
  QVERIFY(h.screens.calls.empty());
  QCOMPARE(h.settings.player_name, std::string());
}

void SignInUiTest::exit_answered_yes_shows_goodbye_over_the_screen() {
  Harness h;
  // Sound is off, so the Exit click records no event either.
  h.settings.sound_on = false;
  SignInWindow window(h.context);
  window.show();
  MessageBoxAnswerer answerer(QMessageBox::Yes);
  QTest::mouseClick(exit_button(window), Qt::LeftButton);
  // Yes changes to the goodbye screen, and the sign-in window stays visible beneath it.
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_goodbye"}));
  QVERIFY(window.isVisible());
  QVERIFY(h.sound.events.empty());
  // Nobody has signed in: the goodbye has no first name.
  GoodbyeWindow farewell(h.context);
  QCOMPARE(farewell.findChild<QLabel*>("goodbye_label")->text(), QString("Goodbye, !!!"));
}

void SignInUiTest::close_box_asks_the_quit_question_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("No") << false;
  QTest::newRow("Yes") << true;
}

void SignInUiTest::close_box_asks_the_quit_question() {
  QFETCH(bool, yes);
  Harness h;
  SignInWindow window(h.context);
  window.show();
  type_into(window, "Pat");
  // Answers the quit question with this row's button.
  MessageBoxAnswerer answerer(yes ? QMessageBox::Yes : QMessageBox::No);
  // close() returns whether the close went ahead: false for No, true for Yes.
  QCOMPARE(window.close(), yes);
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  // Only Yes hides the window and shows the goodbye; either way the typed text stays.
  QCOMPARE(window.isVisible(), !yes);
  QCOMPARE(h.screens.calls, yes ? std::vector<std::string>{"show_goodbye"} : std::vector<std::string>{});
  QCOMPARE(text_box(window)->text(), QString("Pat"));
  // The close box plays no click.
  QVERIFY(h.sound.events.empty());
}

void SignInUiTest::closing_after_sign_in_asks_nothing() {
  Harness h;
  SignInWindow window(h.context);
  window.show();
  bool closed_without_question = false;
  // Runs inside the sign-in's screen change. The answerer would say No, so close() returning true
  // with nothing seen proves that no question was asked.
  h.screens.on_call = [&](const std::string&) {
    MessageBoxAnswerer answerer(QMessageBox::No);
    closed_without_question = window.close() && answerer.seen.empty();
  };
  type_into(window, "Alex Doe");
  QTest::keyClick(text_box(window), Qt::Key_Return);
  QVERIFY(closed_without_question);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
}

void SignInUiTest::the_list_looks_as_the_designed_list_box_data() {
  // The known names and the row to select, or -1 for none.
  QTest::addColumn<std::vector<std::string>>("known");
  QTest::addColumn<int>("selected_row");  // -1 for none
  const std::vector<std::string> few = {"Zoe", "ann", "Bob Lee", "Ann", "bob"};
  std::vector<std::string> more = few;
  // Sixteen names in all, more than the box shows at once, so the list can scroll.
  for (const char* name : {"Cid", "Dee", "Eve", "Fay", "Gil", "Hal", "Ivy", "Jon", "Kim", "Lou", "Mae"}) {
    more.emplace_back(name);
  }
  QTest::newRow("a few names") << few << -1;
  QTest::newRow("a few names, one selected") << few << 2;
  QTest::newRow("more names than the box shows") << more << -1;
  // The last row, so selecting it scrolls the list to its end.
  QTest::newRow("more names, the last selected") << more << int(more.size() - 1);
  QTest::newRow("no names") << std::vector<std::string>{} << -1;
}

// The list is a view over the known players rather than a list box that holds a copy of every
// name; on screen it must be the designed list box, pixel for pixel. The designed box is put in
// its place with the same names, and the two windows are compared.
void SignInUiTest::the_list_looks_as_the_designed_list_box() {
  QFETCH(std::vector<std::string>, known);
  QFETCH(int, selected_row);
  Harness h(known);
  SignInWindow window(h.context);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QListView* list = name_list(window);
  // Selecting and scrolling before the grab makes the selection and scroll position part of both
  // images.
  if (selected_row >= 0) {
    list->setCurrentIndex(list->model()->index(selected_row, 0));
    list->scrollTo(list->currentIndex());
  }
  const QStringList texts = list_texts(window);
  // One row per known name.
  QCOMPARE(texts.size(), qsizetype(known.size()));
  const QImage ours = window.grab().toImage();

  // The designed box is a child of the window, so the window owns and deletes it and it appears in
  // the window's grab. It copies the list's font, place and selection mode and holds the same
  // texts.
  auto* designed = new QListWidget(&window);
  designed->setFont(list->font());
  designed->setGeometry(list->geometry());
  designed->setSelectionMode(QAbstractItemView::SingleSelection);
  designed->addItems(texts);
  if (selected_row >= 0) {
    designed->setCurrentRow(selected_row);
    designed->scrollToItem(designed->currentItem());
  }
  // Only one of the two boxes is visible in each grab.
  list->hide();
  designed->show();
  const QImage theirs = window.grab().toImage();
  // Sizes are compared first, so a size mismatch is reported plainly before the pixel comparison.
  QCOMPARE(ours.size(), theirs.size());
  QVERIFY2(ours == theirs, "the sign-in list does not look like the designed list box");
}

// Each row of the list is chosen once by Enter and once by double-click.
void SignInUiTest::a_listed_name_signs_in_as_its_own_bytes_data() {
  QTest::addColumn<bool>("double_click");  // otherwise Enter
  QTest::addColumn<int>("row");
  QTest::newRow("the plain name, by Enter") << false << 0;
  QTest::newRow("the name with a byte-order mark, by Enter") << false << 1;
  QTest::newRow("the plain name, by double-click") << true << 0;
  QTest::newRow("the name with a byte-order mark, by double-click") << true << 1;
}

// An older copy of the game saved "Ann" with an invisible byte-order mark in front: it shows as
// a second "Ann". Each row must sign in as its own record's name, never as the other one.
void SignInUiTest::a_listed_name_signs_in_as_its_own_bytes() {
  QFETCH(bool, double_click);
  QFETCH(int, row);
  const std::string plain = "Ann";
  const std::string marked =
      "\xEF\xBB\xBF"
      "Ann";
  QTemporaryDir folder;
  const QString path = folder.filePath("vexdata.txt");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The plain name's record has code 203 and no time trial; the marked name's record has code
    // 110 and #TRUE#.
    file.write(("\"" + plain + "\",\"03-05-2001\",203,#FALSE#,800,30,0\r\n\"" + marked +
                "\",\"03-06-2001\",110,#TRUE#,500,45,1\r\n")
                   .c_str());
  }
  Harness h({}, path.toStdString());
  // The file's two names are loaded as two players, the marked one unchanged.
  QCOMPARE(h.settings.known_players, (std::vector<std::string>{plain, marked}));
  SignInWindow window(h.context);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Both show as Ann; the mark is kept in the text shown, where it takes no room.
  QCOMPARE(list_texts(window), (QStringList{"Ann", QString(QChar(0xFEFF)) + "Ann"}));
  // Rows are taken by number: the plain name is row 0 and the marked one row 1, the order
  // list_texts showed.
  const QModelIndex index = name_list(window)->model()->index(row, 0);
  name_list(window)->setCurrentIndex(index);
  if (double_click) {
    double_click_at(window, name_list(window)->viewport(), name_list(window)->visualRect(index).center());
  } else {
    name_list(window)->setFocus();
    QTest::keyClick(name_list(window), Qt::Key_Return);
  }
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
  // Row 0 must restore code 203 without a time trial, and row 1 code 110 with one.
  QCOMPARE(h.settings.player_name, row == 0 ? plain : marked);
  QCOMPARE(h.settings.game_code, std::int16_t(row == 0 ? 203 : 110));
  QCOMPARE(h.settings.time_trial_game, row == 1);
}

// Each row pastes a text and expects the box's title and message. The expected message is taken
// from the catalogue's constants.
void SignInUiTest::a_pasted_look_alike_name_is_refused_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("message");
  const QString invisible = QString::fromUtf8(invisible_name_message);
  const QString in_use = QString::fromUtf8(name_in_use_message);
  // The look-alikes get the title "Name"; the decomposed spelling of a known name gets "Name
  // Error".
  QTest::newRow("byte-order mark before a known name") << QString(QChar(0xFEFF)) + "Ann"
                                                       << "Name" << invisible;
  QTest::newRow("zero-width joiner inside") << QString("An") + QChar(0x200D) + "n"
                                            << "Name" << invisible;
  QTest::newRow("right-to-left override") << QString(QChar(0x202E)) + "nnA"
                                          << "Name" << invisible;
  QTest::newRow("non-character") << QString("Ann") + QChar(0xFFFE) << "Name" << invisible;
  QTest::newRow("decomposed spelling of a known name")
      << QString("Zoe") + QChar(0x0308) << "Name Error" << in_use;
}

// Such characters cannot be typed, but they can be pasted.
void SignInUiTest::a_pasted_look_alike_name_is_refused() {
  QFETCH(QString, pasted);
  QFETCH(QString, title);
  QFETCH(QString, message);
  // The known names include one stored composed, which the decomposed row spells another way.
  Harness h({"Ann", "Zo\xC3\xAB"});
  SignInWindow window(h.context);
  window.show();
  text_box(window)->setFocus();
  // setText puts the whole text in at once, as a paste would, and sends no key presses.
  text_box(window)->setText(pasted);
  MessageBoxAnswerer answerer(QMessageBox::Ok);
  // Enter runs the check whether or not OK is enabled, so the test does not depend on setText
  // enabling it.
  QTest::keyClick(text_box(window), Qt::Key_Return);
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].title, title);
  QCOMPARE(answerer.seen[0].text, message);
  QCOMPARE(answerer.seen[0].icon, QMessageBox::Warning);
  // The refused text stays in the box.
  QCOMPARE(text_box(window)->text(), pasted);
  QVERIFY(h.screens.calls.empty());
  QCOMPARE(h.settings.player_name, std::string());
}

void SignInUiTest::a_decomposed_name_signs_in_composed() {
  // The one known name does not match, so the sign-in goes ahead.
  Harness h({"Ann"});
  SignInWindow window(h.context);
  window.show();
  // Typed with a dead key, or pasted: the accent comes as a character of its own.
  text_box(window)->setFocus();
  text_box(window)->setText(QString("Rene") + QChar(0x0301) + "e Lee");
  QTest::keyClick(text_box(window), Qt::Key_Return);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
  // The name is saved composed, and the first name is taken from the composed text.
  QCOMPARE(h.settings.player_name, std::string("Ren\xC3\xA9"
                                               "e Lee"));
  QCOMPARE(h.settings.first_name, std::string("Ren\xC3\xA9"
                                              "e"));
}

void SignInUiTest::typing_in_the_list_picks_the_first_name_so_spelled() {
  // The list shows Ann, ann, bob, Bob Lee, Bobby, Zoe, because the blank in "Bob Lee" sorts before
  // the second b of "Bobby".
  Harness h({"Zoe", "ann", "Bob Lee", "Ann", "bob", "Bobby"});
  SignInWindow window(h.context);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  name_list(window)->setFocus();
  // Letters typed in quick succession search together. "bob " skips "bob", which lacks the blank,
  // and stops at "Bob Lee" before "Bobby".
  QTest::keyClicks(name_list(window), "bob ");
  QCOMPARE(selected_text(window), QString("Bob Lee"));
  // After a pause the letters start a new search.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  QTest::keyClicks(name_list(window), "Z");
  QCOMPARE(selected_text(window), QString("Zoe"));
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  // No name starts with "q", so the selection stays on Zoe.
  QTest::keyClicks(name_list(window), "q");
  QCOMPARE(selected_text(window), QString("Zoe"));
  // Type-ahead only selects; it never signs in.
  QVERIFY(h.screens.calls.empty());
}

// Creates the application, runs every private slot of SignInUiTest and returns the result.
QTEST_MAIN(SignInUiTest)
#include "sign_in_ui_test.moc"
