// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/score_summary_window.h"
#include "app/ui/look.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/ui/app_context.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/menu_bar.h"
#include "app/ui/scaled_screen.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using zenquo::testing::FakeClock;
using zenquo::testing::FakeHistory;
using zenquo::testing::KeptGame;
using zenquo::testing::RecordingScreens;
using zenquo::testing::RecordingSound;
using zenquo::testing::ScriptedRandom;

namespace {

// Tests the score summary window with Qt Test. Each test fills a fake history and the game
// settings, opens the window on an AppContext built from fakes, and then checks its labels,
// timers, sound cues, recorded screen calls and any settings it changed. Histories are built from
// one-game pieces made by line and joined with +. A modal message box is answered by
// answer_next_box, which polls with single-shot timers and must be started before the action that
// opens the box. SeenBox keeps the title, text and icon of the box that was answered, so the test
// can check them after the modal call returns.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal message box once its event loop runs. Gives up after a while, so a box
// that never comes leaves `seen.shown` false instead of clicking something later; a newer call
// takes over from an older one still waiting, which must not answer the newer one's box.
int waiting_answer = 0;

// Each try is a 5 ms single-shot timer. If a newer request has started, the try stops. If no modal
// message box is active yet, it schedules the next try with one fewer left. Otherwise it records
// the box and clicks the requested button. Every argument is captured by value, so the shared_ptr
// keeps the SeenBox alive for the whole chain. With the default 2000 tries this comes to about
// 2000 × 5 ms = 10 s.
void look_for_box(QMessageBox::StandardButton button, std::shared_ptr<SeenBox> seen, int call, int tries) {
  // Every 5 ms for up to 10 s: on a busy machine the box may open late.
  QTimer::singleShot(5, [=] {
    // Comparing with the global counter lets a later answer_next_box call end this chain at its
    // next tick.
    if (call != waiting_answer) return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // When no tries are left the chain ends quietly and seen->shown stays false, which is what
      // tests expecting no box check for.
      if (tries > 0) look_for_box(button, seen, call, tries - 1);
      return;
    }
    // Recorded before the click, because the click closes the box and the test reads these fields
    // only after the modal call has returned.
    seen->shown = true;
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    box->button(button)->click();
  });
}

// Must be called before the action that opens the box. A modal box runs its own event loop and the
// action does not return until the box is answered, so the answer has to come from a timer firing
// inside that loop. The pre-increment gives this request a new id, which retires any older request
// still waiting.
void answer_next_box(QMessageBox::StandardButton button, std::shared_ptr<SeenBox> seen, int tries = 2000) {
  look_for_box(button, std::move(seen), ++waiting_answer, tries);
}

// Builds the runs of spaces in the expected titles and captions; blanks(3) gives three spaces.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The games of a history, oldest first; `+` puts later games after earlier ones.
using History = std::vector<KeptGame>;

// Takes earlier by value, so the caller's vector is left unchanged. line A + line B + line C gives
// the games A, B, C in that order.
History operator+(History earlier, const History& later) {
  earlier.insert(earlier.end(), later.begin(), later.end());
  return earlier;
}

// Appends in place by assigning earlier + later back; the tests use it to build a history in a
// loop.
History& operator+=(History& earlier, const History& later) { return earlier = earlier + later; }

// One game of 7 March 2001 at a hint delay of 30 seconds.
History line(const char* name, int code, bool time_trial, int score, int way) {
  // Returns a History holding exactly one KeptGame, so calls chain with +. Code, score and way are
  // narrowed to std::int16_t.
  return {{name,
           {2001, 3, 7},
           static_cast<std::int16_t>(code),
           time_trial,
           static_cast<std::int16_t>(score),
           30,
           static_cast<std::int16_t>(way)}};
}

}  // namespace

// Qt Test runs each private slot as a test, calling init before it and cleanup after it. A slot
// ending in _data supplies rows to the slot with the same name minus that suffix.
class ScoreSummaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void shows_the_values_of_this_kind_of_game();
  void first_game_hides_the_average();
  void a_game_with_more_time_is_noted_under_its_score();
  void a_practice_shows_its_score_and_functions_without_ranks();
  void time_trial_uses_its_own_ladder();
  void sound_off_opens_silently();
  void promotion_covers_the_screen_for_ten_seconds();
  void nothing_under_the_promotion_takes_a_click();
  void unsaved_game_counts_on_its_own_summary();
  void animation_runs_up_the_ladder();
  void play_again_keeps_every_setting();
  void advance_cancel_changes_nothing();
  void advance_ok_starts_the_recommended_game();
  void advance_is_disabled_at_the_end_of_the_path();
  void close_box_asks_the_quit_question();
  void close_when_leaving_asks_nothing();
  void menu_commands();
  void exit_command_leaves_the_summary_open();
  void a_window_of_another_shape_has_no_bands_data();
  void a_window_of_another_shape_has_no_bands();
  void screen_reader_reads_each_rank_row_once();

 private:
  void write_history(const History& games);
  void set_game(int code, int way, bool time_trial, int last_score);
  std::unique_ptr<ScoreSummaryWindow> open();
  QLabel* label(ScoreSummaryWindow& w, const char* name) {
    return w.findChild<QLabel*>(QString::fromLatin1(name));
  }
  QString caption(ScoreSummaryWindow& w, const char* name);
  void check_shadow(ScoreSummaryWindow& w, const QString& name, const QString& shadow_name);

  // The fakes are owned here and rebuilt by init for every test, so no test sees another's
  // settings, history, sound events or screen calls.
  std::unique_ptr<GameSettings> settings_;
  std::unique_ptr<RecordingSound> sound_;
  std::unique_ptr<FakeClock> clock_;
  std::unique_ptr<ScriptedRandom> random_;
  std::unique_ptr<FakeHistory> history_;
  std::unique_ptr<RecordingScreens> screens_;
  // Built from the objects above; every window under test is opened on it.
  std::unique_ptr<AppContext> context_;
};

// The history lines must carry exactly this player_name to count: a line for "alex doe" is left
// out in the first test. first_name is the name shown in the promotion greeting.
void ScoreSummaryWindowTest::init() {
  settings_ = std::make_unique<GameSettings>();
  settings_->player_name = "Alex Doe";
  settings_->first_name = "Alex";
  sound_ = std::make_unique<RecordingSound>();
  clock_ = std::make_unique<FakeClock>();
  random_ = std::make_unique<ScriptedRandom>();
  history_ = std::make_unique<FakeHistory>();
  screens_ = std::make_unique<RecordingScreens>();
  context_ =
      std::make_unique<AppContext>(AppContext{*settings_, *sound_, *clock_, *random_, *screens_, *history_});
}

// Destroys the context first, then the recording screens; the other fakes are replaced by the next
// init.
void ScoreSummaryWindowTest::cleanup() {
  context_.reset();
  screens_.reset();
}

// Replaces the whole history rather than adding to it.
void ScoreSummaryWindowTest::write_history(const History& games) { history_->games = games; }

// Describes the game just finished: code, way_to_play (cast from int), a game type picked by
// set_game_type, and the score the window shows for this game.
void ScoreSummaryWindowTest::set_game(int code, int way, bool time_trial, int last_score) {
  settings_->game_code = static_cast<std::int16_t>(code);
  settings_->way_to_play = static_cast<WayToPlay>(way);
  set_game_type(*settings_, time_trial ? time_trial_game_type : ten_problem_game);
  settings_->last_game_score = static_cast<std::int16_t>(last_score);
}

// The tests expect the window to be visible right after construction, with its opening sound
// played and its timers already running.
std::unique_ptr<ScoreSummaryWindow> ScoreSummaryWindowTest::open() {
  return std::make_unique<ScoreSummaryWindow>(*context_);
}

// Returns "<no name>" when the label is missing, so QCOMPARE fails with a readable message instead
// of dereferencing null.
QString ScoreSummaryWindowTest::caption(ScoreSummaryWindow& w, const char* name) {
  QLabel* l = label(w, name);
  return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// A shadow is a second label with the same text, placed one pixel right and one pixel down, and
// with the same visibility relative to the window.
void ScoreSummaryWindowTest::check_shadow(ScoreSummaryWindow& w, const QString& name,
                                          const QString& shadow_name) {
  auto* l = w.findChild<QLabel*>(name);
  auto* s = w.findChild<QLabel*>(shadow_name);
  QVERIFY2(l && s, qPrintable(name));
  QCOMPARE(s->text(), l->text());
  QCOMPARE(s->pos(), l->pos() + QPoint(1, 1));
  QCOMPARE(s->isVisibleTo(&w), l->isVisibleTo(&w));
}

void ScoreSummaryWindowTest::shows_the_values_of_this_kind_of_game() {
  // Only the first three lines are Alex's Ten Problem Games of function 5 in Calculate Value.
  write_history(line("Alex Doe", 105, false, 985, 0) + line("Alex Doe", 105, false, 1240, 0) +
                line("Ann", 105, false, 1300, 0) + line("Alex Doe", 105, true, 1300, 0) +
                line("Alex Doe", 105, false, 1300, 2) + line("Alex Doe", 106, false, 1300, 0) +
                line("alex doe", 105, false, 1300, 0) + line("Alex Doe", 105, false, 1190, 0));
  // Only games that are exactly "Alex Doe", code 105, not time trial and way 0 count. The lines
  // for Ann, the time trial, way 2, code 106 and "alex doe" are all left out. That leaves 985,
  // 1240 and 1190, giving a highest score of 1240, an average of 3415 / 3 = 1138.33 shown as 1138,
  // and the high scores listed in descending order.
  set_game(105, 0, false, 1190);
  auto w = open();

  QVERIFY(w->isVisible());
  QCOMPARE(w->size(), QSize(632, 434));
  QCOMPARE(w->windowTitle(), QStringLiteral("Zenquo") + blanks(14) + QStringLiteral("Practice Game") +
                                 blanks(15) + QStringLiteral("z = x/y  or  z = y/x  drop remainder"));
  QCOMPARE(caption(*w, "player_score"), QStringLiteral(" 1190"));
  QCOMPARE(label(*w, "player_score")->x(), 119);
  QCOMPARE(caption(*w, "player_highest_score"), QStringLiteral(" 1240"));
  QCOMPARE(caption(*w, "player_average_score"), QStringLiteral(" 1138"));
  QCOMPARE(label(*w, "player_average_score")->x(), 119);
  // The game count is padded to two places, so 3 shows as " 3".
  QCOMPARE(caption(*w, "your_last_10_game_label"), QStringLiteral("YOUR LAST  3 GAME"));
  QCOMPARE(caption(*w, "rank_for_10_label"), QStringLiteral("For Your Last  3 Games"));
  QCOMPARE(caption(*w, "high_scores_label"), QStringLiteral("Your Highest Scores:") + blanks(3) + "1240" +
                                                 blanks(4) + "1190" + blanks(4) + "985" + blanks(3));
  QCOMPARE(caption(*w, "level_label"), QStringLiteral("Ten Problem Game"));
  QCOMPARE(caption(*w, "level_number_label"), QStringLiteral(" LEVEL 5"));
  QVERIFY(w->findChild<QWidget*>(QStringLiteral("average_rank_panel"))->isVisibleTo(w.get()));
  QVERIFY(label(*w, "player_average_score")->isVisibleTo(w.get()));
  // The ladder is 16 rows in two runs of eight. Row k and row k + 8 carry the same rank text, as
  // rows 3 and 11 do in the time-trial test.
  QCOMPARE(caption(*w, "rank_name_label_4"), QStringLiteral("  1100   MATH PRO"));
  QCOMPARE(caption(*w, "rank_name_label_12"), QStringLiteral("  1100   MATH PRO"));

  for (const char* name :
       {"player_score", "player_highest_score", "player_average_score", "your_last_10_game_label",
        "rank_for_10_label", "high_scores_label", "level_label", "level_number_label"}) {
    check_shadow(*w, QString::fromLatin1(name), QString::fromLatin1(name) + "_shadow");
  }
  // Each rank row's shadow is its background label.
  for (int k = 0; k < 16; ++k) {
    check_shadow(*w, QStringLiteral("rank_name_label_%1").arg(k),
                 QStringLiteral("rank_name_background_%1").arg(k));
  }

  // With sound on and no promotion, opening the window plays applause exactly once.
  QCOMPARE(sound_->count(Cue::applause), 1);
  QCOMPARE(sound_->count(Cue::promotion), 0);
  QVERIFY(!w->promotion_screen()->isVisibleTo(w.get()));
  QVERIFY(!w->promotion_timer()->isActive());
  QVERIFY(w->animation_timer()->isActive());
  QCOMPARE(w->animation_timer()->interval(), 500);
  // Keyboard focus starts on the play-again button.
  QCOMPARE(w->focusWidget(), w->play_again_button());
  QCOMPARE(w->play_again_button()->text(), QStringLiteral("Play the same game again"));
  QVERIFY(is_hand_cursor(w->play_again_button()->cursor()));
  QCOMPARE(w->advance_button()->text(), QStringLiteral("Advance to the next recommended game"));
  QVERIFY(w->advance_button()->isEnabled());
  QVERIFY(!w->leaving());
}

// The note stands inside this game's box, under its score, and only after a game with more time.
void ScoreSummaryWindowTest::a_game_with_more_time_is_noted_under_its_score() {
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  {
    // This first window lives only inside the braces, so the second one is opened on its own with
    // the changed settings.
    auto w = open();
    QVERIFY(!label(*w, "time_note")->isVisibleTo(w.get()));
  }
  // A game played with twice the time, with a new score of 1050.
  settings_->time_allowance = TimeAllowance::twice;
  set_game(105, 0, false, 1050);
  auto w = open();
  QLabel* note = label(*w, "time_note");
  QVERIFY(note->isVisibleTo(w.get()));
  QCOMPARE(note->text(), QStringLiteral("More time: not ranked"));
  check_shadow(*w, QStringLiteral("time_note"), QStringLiteral("time_note_shadow"));
  QCOMPARE(caption(*w, "player_score"), QStringLiteral(" 1050"));
  // The box is inset by 2 pixels on each side, so the note must lie clear of the box's edge pixels
  // as well as clear of the score.
  const QRect box = w->findChild<QWidget*>(QStringLiteral("this_game_box"))->geometry().adjusted(2, 2, -2, -2);
  QVERIFY(box.contains(note->geometry()));
  QVERIFY(!note->geometry().intersects(label(*w, "player_score")->geometry()));
  settings_->time_allowance = TimeAllowance::normal;
}

void ScoreSummaryWindowTest::first_game_hides_the_average() {
  // With a single game the average and the "last N games" parts are hidden. The three-digit score
  // sits at x 127, with its shadow at 128.
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  auto w = open();
  QVERIFY(!w->findChild<QWidget*>(QStringLiteral("average_rank_panel"))->isVisibleTo(w.get()));
  QVERIFY(!label(*w, "player_average_score")->isVisibleTo(w.get()));
  QVERIFY(!label(*w, "average_label")->isVisibleTo(w.get()));
  QVERIFY(!label(*w, "your_last_10_game_label")->isVisibleTo(w.get()));
  QCOMPARE(caption(*w, "player_score"), QStringLiteral(" 985"));
  QCOMPARE(label(*w, "player_score")->x(), 127);
  QCOMPARE(label(*w, "player_score_shadow")->x(), 128);
  QCOMPARE(caption(*w, "player_highest_score"), QStringLiteral(" 985"));
  QCOMPARE(label(*w, "player_highest_score")->x(), 127);
  QCOMPARE(caption(*w, "high_scores_label"),
           QStringLiteral("Your Highest Scores:") + blanks(3) + "985" + blanks(3));
  QVERIFY(!w->promotion_screen()->isVisibleTo(w.get()));
}

// The history holds games of the level chosen before the practice; the practice reads none of
// them, shows no rank and offers no next game, and the game chosen before stays.
void ScoreSummaryWindowTest::a_practice_shows_its_score_and_functions_without_ranks() {
  write_history(line("Alex Doe", 212, false, 1190, 0));
  // The history holds one game of 1190 at code 212, but the practice shows 1043, so the score
  // shown comes from last_game_score and not from the history.
  set_game(212, 0, false, 1043);
  settings_->practise_weak = true;
  // The functions are listed in the order given (9, 2, 12), not sorted.
  settings_->practised_functions = {9, 2, 12};
  auto w = open();
  QCOMPARE(caption(*w, "player_score"), QStringLiteral(" 1043"));
  QCOMPARE(caption(*w, "high_scores_label"), QStringLiteral("Functions practised: 9, 2, 12"));
  QCOMPARE(caption(*w, "level_label"), QStringLiteral("Practise my weak functions"));
  QCOMPARE(w->windowTitle(), QStringLiteral("Zenquo") + blanks(14) + QStringLiteral("Practise my weak functions"));
  for (const char* gone : {"player_highest_score", "your_highest_label", "rank_heading", "this_game_line",
                           "player_average_score", "rank_name_label_0", "rank_name_label_7"})
    QVERIFY2(!label(*w, gone)->isVisibleTo(w.get()), gone);
  QVERIFY(!w->findChild<QWidget*>(QStringLiteral("average_rank_panel"))->isVisibleTo(w.get()));
  // The ladder stays hidden while time passes.
  for (int i = 0; i < 6; ++i) w->animation_tick();
  // After six animation ticks, rows 0 to 7 of the ladder must still be hidden.
  for (int k = 0; k < 8; ++k) QVERIFY(!label(*w, qPrintable(QStringLiteral("rank_name_label_%1").arg(k)))->isVisibleTo(w.get()));
  QVERIFY(!w->advance_button()->isEnabled());
  QVERIFY(w->play_again_button()->isEnabled());
  QVERIFY(!w->promotion_screen()->isVisibleTo(w.get()));
  // The game code is unchanged and the history still holds one game, so the window wrote nothing
  // for the practice.
  QCOMPARE(settings_->game_code, std::int16_t(212));
  QCOMPARE(history_->games.size(), std::size_t(1));
}

void ScoreSummaryWindowTest::time_trial_uses_its_own_ladder() {
  // One time-trial game of 1249 at way 2. The test expects this game at rank index 6 on the
  // time-trial ladder, where row 3 reads 450 CALCULATOR, whereas row 4 of the ladder in the first
  // test reads 1100 MATH PRO.
  write_history(line("Alex Doe", 210, true, 1249, 2));
  set_game(210, 2, true, 1249);
  auto w = open();
  QCOMPARE(caption(*w, "level_label"), QStringLiteral("Time Trial Game"));
  QCOMPARE(caption(*w, "level_number_label"), QStringLiteral(" LEVEL 9"));
  QCOMPARE(caption(*w, "rank_name_label_3"), QStringLiteral("    450   CALCULATOR"));
  QCOMPARE(caption(*w, "rank_name_label_11"), QStringLiteral("    450   CALCULATOR"));
  // On this ladder the background label of row 11 carries the same text as the row.
  QCOMPARE(caption(*w, "rank_name_background_11"), QStringLiteral("    450   CALCULATOR"));
  QCOMPARE(w->view().this_game_rank, 6);
  QCOMPARE(w->windowTitle(), QStringLiteral("Zenquo") + blanks(23) + QStringLiteral("Algebra Game") +
                                 blanks(26) + QStringLiteral("Any 1 of  10 functions"));
}

void ScoreSummaryWindowTest::sound_off_opens_silently() {
  // With sound_on false and no promotion, the window records no sound event of any kind.
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  settings_->sound_on = false;
  auto w = open();
  QCOMPARE(sound_->events.size(), std::size_t{0});
}

void ScoreSummaryWindowTest::promotion_covers_the_screen_for_ten_seconds() {
  History lines;
  // Ten games of 790 followed by this game of 1200, which the test expects to lift the rank from
  // NOVICE to PLAYER.
  for (int i = 0; i < 10; ++i) lines += line("Alex Doe", 203, false, 790, 1);
  lines += line("Alex Doe", 203, false, 1200, 1);
  write_history(lines);
  set_game(203, 1, false, 1200);
  settings_->sound_on = false;
  auto w = open();

  QWidget* overlay = w->promotion_screen();
  QVERIFY(overlay->isVisibleTo(w.get()));
  // The overlay covers the whole central widget.
  QCOMPARE(overlay->geometry(), w->centralWidget()->rect());
  QCOMPARE(caption(*w, "congratulations_label"), QStringLiteral("Congratulations, Alex!!!!"));
  QCOMPARE(caption(*w, "promoted_label"), QStringLiteral("You've been promoted..."));
  QCOMPARE(caption(*w, "old_rank_label"), QStringLiteral("Your old rank was NOVICE."));
  QCOMPARE(caption(*w, "new_rank_label"), QStringLiteral("Your new rank is PLAYER."));
  QCOMPARE(caption(*w, "keep_it_up_label"), QStringLiteral("Keep up the good work!!!"));
  // The promotion cue plays whatever the Sound setting; the applause does not.
  QCOMPARE(sound_->count(Cue::promotion), 1);
  QCOMPARE(sound_->count(Cue::applause), 0);
  QVERIFY(w->promotion_timer()->isActive());
  QVERIFY(w->promotion_timer()->isSingleShot());
  QCOMPARE(w->promotion_timer()->interval(), 10000);
  // Both buttons stay disabled while the overlay is up.
  QVERIFY(!w->play_again_button()->isEnabled());
  QVERIFY(!w->advance_button()->isEnabled());
  // The animation goes on underneath.
  QVERIFY(w->animation_timer()->isActive());

  // Emitting timeout directly ends the promotion without waiting the ten seconds.
  QVERIFY(QMetaObject::invokeMethod(w->promotion_timer(), "timeout"));
  QVERIFY(!overlay->isVisibleTo(w.get()));
  QVERIFY(w->play_again_button()->isEnabled());
  QVERIFY(w->advance_button()->isEnabled());
  // Once the overlay is gone, focus goes back to the play-again button.
  QCOMPARE(w->focusWidget(), w->play_again_button());
}

void ScoreSummaryWindowTest::nothing_under_the_promotion_takes_a_click() {
  History lines;
  for (int i = 0; i < 10; ++i) lines += line("Alex Doe", 203, false, 790, 1);
  lines += line("Alex Doe", 203, false, 1200, 1);
  write_history(lines);
  set_game(203, 1, false, 1200);
  settings_->sound_on = false;
  auto w = open();
  QVERIFY(w->promotion_screen()->isVisible());
  // Events sent through the QWindow reach widgets only once the window is exposed; without this
  // wait the clicks would be lost and the checks below would prove nothing.
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));

  // Clicks and keys where the buttons lie, delivered as the window system delivers them.
  for (QPushButton* button : {w->play_again_button(), w->advance_button()}) {
    // Button centres are mapped into window coordinates, so each click lands where the button lies
    // under the overlay.
    const QPoint at = button->mapTo(w.get(), button->rect().center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
  }
  // Tab comes between the two Space presses, so the second press is tried after focus has moved.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space})
    QTest::keyClick(w->windowHandle(), key);
  QCOMPARE(screens_->count("reload_board"), 0);
  QVERIFY(!w->leaving());
  QVERIFY(w->promotion_screen()->isVisible());

  // Once the overlay has gone the same click plays again.
  w->end_promotion();
  const QPoint at = w->play_again_button()->mapTo(w.get(), w->play_again_button()->rect().center());
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
  QCOMPARE(screens_->count("reload_board"), 1);
}

void ScoreSummaryWindowTest::unsaved_game_counts_on_its_own_summary() {
  // The save failed: the history holds only the games before this one.
  write_history(line("Alex Doe", 105, false, 800, 0) + line("Alex Doe", 105, false, 900, 0));
  set_game(105, 0, false, 1100);
  settings_->last_game_saved = false;
  auto w = open();
  QCOMPARE(caption(*w, "player_score"), QStringLiteral(" 1100"));
  QCOMPARE(caption(*w, "player_highest_score"), QStringLiteral(" 1100"));
  QCOMPARE(caption(*w, "player_average_score"), QStringLiteral(" 933"));
  QCOMPARE(caption(*w, "your_last_10_game_label"), QStringLiteral("YOUR LAST  3 GAME"));
}

void ScoreSummaryWindowTest::animation_runs_up_the_ladder() {
  // This game 950 (VETERAN, index 2); average 850 (LEARNER, index 1).
  write_history(line("Alex Doe", 101, false, 750, 0) + line("Alex Doe", 101, false, 950, 0));
  set_game(101, 0, false, 950);
  auto w = open();
  // '#' means the row and its shadow are both visible, '.' means both are hidden, and '?' means
  // they disagree, so any mismatch fails the comparison.
  auto shown = [&](int k) {
    const bool row = label(*w, qPrintable(QStringLiteral("rank_name_label_%1").arg(k)))->isVisibleTo(w.get());
    const bool shadow =
        label(*w, qPrintable(QStringLiteral("rank_name_background_%1").arg(k)))->isVisibleTo(w.get());
    return row && shadow ? '#' : (!row && !shadow ? '.' : '?');
  };
  auto panels = [&] {
    QString rows;
    // Character k stands for row k: the first eight characters are one run of the ladder, the last
    // eight the other.
    for (int k = 0; k < 16; ++k) rows += QLatin1Char(shown(k));
    return rows;
  };
  QCOMPARE(panels(), QStringLiteral("################"));
  // The first tick comes through the timer's signal and the later ones through direct calls. Rows
  // 0 and 8 hide first, then 1 and 9, then every row shows, then 2 and 9 hide.
  QVERIFY(QMetaObject::invokeMethod(w->animation_timer(), "timeout"));
  QCOMPARE(panels(), QStringLiteral(".#######.#######"));
  w->animation_tick();
  QCOMPARE(panels(), QStringLiteral("#.#######.######"));
  w->animation_tick();
  QCOMPARE(panels(), QStringLiteral("########"
                                    "########"));
  w->animation_tick();
  QCOMPARE(panels(), QStringLiteral("##.#####"
                                    "#.######"));
}

void ScoreSummaryWindowTest::play_again_keeps_every_setting() {
  write_history(line("Alex Doe", 208, true, 640, 1));
  set_game(208, 1, true, 640);
  settings_->hint_delay = 45;
  auto w = open();
  // Clears the opening applause so that only the click is counted.
  sound_->clear();
  QTest::mouseClick(w->play_again_button(), Qt::LeftButton);
  QCOMPARE(screens_->count("reload_board"), 1);
  QVERIFY(w->leaving());
  QCOMPARE(sound_->count(Cue::click), 1);
  // Every setting, including the hint delay of 45, still holds its earlier value after the reload
  // is requested.
  QCOMPARE(int(settings_->game_code), 208);
  QCOMPARE(int(settings_->way_to_play), 1);
  QCOMPARE(settings_->time_trial_game, true);
  QCOMPARE(int(settings_->game_type), int(time_trial_game_type));
  QCOMPARE(int(settings_->hint_delay), 45);
}

void ScoreSummaryWindowTest::advance_cancel_changes_nothing() {
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  settings_->sound_on = false;
  auto w = open();
  auto seen = std::make_shared<SeenBox>();
  // Set up before the click, because the click does not return until the modal box has been
  // answered.
  answer_next_box(QMessageBox::Cancel, seen);
  QTest::mouseClick(w->advance_button(), Qt::LeftButton);

  QVERIFY(seen->shown);
  QCOMPARE(seen->title, QStringLiteral("Advance to the next recommended game"));
  QCOMPARE(seen->icon, QMessageBox::Information);
  QCOMPARE(seen->text,
           QStringLiteral("You were playing the Individual Function Practice Game...Function 5...Calculate "
                          "Value. \n\n You will be advanced to the Individual Function Practice "
                          "Game...Function 5...Figure Formula and Calculate . "));
  // Cancel asks for no reload, leaves the window open and keeps the game settings.
  QCOMPARE(screens_->count("reload_board"), 0);
  QVERIFY(!w->leaving());
  QVERIFY(w->isVisible());
  QCOMPARE(int(settings_->game_code), 105);
  QCOMPARE(int(settings_->way_to_play), 0);
  // Sound is off in this test, so no click cue is recorded.
  QCOMPARE(sound_->count(Cue::click), 0);
}

void ScoreSummaryWindowTest::advance_ok_starts_the_recommended_game() {
  // A time trial at code 221, way 2. Answering OK is expected to switch to code 222, way 0.
  write_history(line("Alex Doe", 221, true, 640, 2));
  set_game(221, 2, true, 640);
  auto w = open();
  sound_->clear();
  auto seen = std::make_shared<SeenBox>();
  answer_next_box(QMessageBox::Ok, seen);
  QTest::mouseClick(w->advance_button(), Qt::LeftButton);

  QVERIFY(seen->shown);
  // Only the end of the message is checked here.
  QVERIFY2(seen->text.endsWith(QStringLiteral("Quorvant LevelCalculate Value. ")), qPrintable(seen->text));
  QCOMPARE(sound_->count(Cue::click), 1);
  QCOMPARE(screens_->count("reload_board"), 1);
  QVERIFY(w->leaving());
  QCOMPARE(int(settings_->game_code), 222);
  QCOMPARE(int(settings_->way_to_play), 0);
  // A Time Trial Game stays a Time Trial Game.
  QCOMPARE(settings_->time_trial_game, true);
  QCOMPARE(int(settings_->game_type), int(time_trial_game_type));
}

void ScoreSummaryWindowTest::advance_is_disabled_at_the_end_of_the_path() {
  // Code 222 at way 2 has no next game in the tests, so advance is disabled while play again stays
  // enabled.
  write_history(line("Alex Doe", 222, false, 1000, 2));
  set_game(222, 2, false, 1000);
  auto w = open();
  QVERIFY(!w->advance_button()->isEnabled());
  QVERIFY(w->play_again_button()->isEnabled());
}

void ScoreSummaryWindowTest::close_box_asks_the_quit_question() {
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  auto w = open();

  auto no = std::make_shared<SeenBox>();
  answer_next_box(QMessageBox::No, no);
  // close() runs the window's close handling, which opens the quit box. No keeps the window open,
  // records no goodbye and leaves the animation running.
  w->close();
  QVERIFY(no->shown);
  QCOMPARE(no->title, quit_question_title);
  QCOMPARE(no->text, quit_question_text);
  QVERIFY(w->isVisible());
  QCOMPARE(screens_->count("show_goodbye"), 0);
  QVERIFY(w->animation_timer()->isActive());

  auto yes = std::make_shared<SeenBox>();
  // Yes hides the window, records the goodbye once and stops the animation.
  answer_next_box(QMessageBox::Yes, yes);
  w->close();
  QVERIFY(yes->shown);
  QVERIFY(!w->isVisible());
  QCOMPARE(screens_->count("show_goodbye"), 1);
  QVERIFY(!w->animation_timer()->isActive());
}

void ScoreSummaryWindowTest::close_when_leaving_asks_nothing() {
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  auto w = open();
  // After play again the window is leaving.
  QTest::mouseClick(w->play_again_button(), Qt::LeftButton);
  auto seen = std::make_shared<SeenBox>();
  // Only five tries (about 25 ms). A box would block close() until it was answered, so after close
  // returns seen->shown must still be false. The short count lets the unused search end soon.
  answer_next_box(QMessageBox::No, seen, 5);
  w->close();
  QVERIFY(!w->isVisible());
  // qWait(0) and processEvents let anything queued by close run before the checks.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  QVERIFY(!seen->shown);
  QCOMPARE(screens_->count("show_goodbye"), 0);
}

void ScoreSummaryWindowTest::menu_commands() {
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  auto w = open();
  GameMenuBar* menus = w->menus();

  // Sound off changes the setting and the check state of the sound pair, and neither reloads nor
  // leaves.
  menus->action({MenuCommand::sound_off})->trigger();
  QCOMPARE(settings_->sound_on, false);
  QVERIFY(menus->action({MenuCommand::sound_off})->isChecked());
  QVERIFY(!menus->action({MenuCommand::sound_on})->isChecked());
  QCOMPARE(screens_->count("reload_board"), 0);
  QVERIFY(!w->leaving());

  // The help entry carries topic 17, which is stored before show_help is recorded.
  menus->action({MenuCommand::help, 17})->trigger();
  QCOMPARE(int(settings_->help_topic), 17);
  QCOMPARE(screens_->count("show_help"), 1);

  menus->action({MenuCommand::about})->trigger();
  QCOMPARE(screens_->count("show_about"), 1);
  QVERIFY(!w->leaving());

  // The test expects level entry 7 to set game code 208, request a reload and mark the window as
  // leaving.
  menus->action({MenuCommand::level, 7})->trigger();
  QCOMPARE(int(settings_->game_code), 208);
  QCOMPARE(screens_->count("reload_board"), 1);
  QVERIFY(w->leaving());
}

void ScoreSummaryWindowTest::exit_command_leaves_the_summary_open() {
  write_history(line("Alex Doe", 105, false, 985, 0));
  set_game(105, 0, false, 985);
  auto w = open();
  QAction* exit = w->menus()->action({MenuCommand::exit});

  auto no = std::make_shared<SeenBox>();
  answer_next_box(QMessageBox::No, no);
  exit->trigger();
  QVERIFY(no->shown);
  QCOMPARE(screens_->count("show_goodbye"), 0);

  auto yes = std::make_shared<SeenBox>();
  answer_next_box(QMessageBox::Yes, yes);
  exit->trigger();
  // Unlike the close box, Yes from Exit records the goodbye but leaves the window visible.
  QVERIFY(yes->shown);
  QCOMPARE(screens_->count("show_goodbye"), 1);
  QVERIFY(w->isVisible());
}

void ScoreSummaryWindowTest::a_window_of_another_shape_has_no_bands_data() {
  // One row wider than the summary's shape and one taller, for the test below.
  QTest::addColumn<QSize>("window");
  QTest::newRow("wide 1600 x 600") << QSize(1600, 600);
  QTest::newRow("tall 800 x 900") << QSize(800, 900);
}

// The summary keeps its shape, centred on its own blue ground; the status bar runs along the
// window's foot from edge to edge with the high scores on it, and the promotion covers it all.
void ScoreSummaryWindowTest::a_window_of_another_shape_has_no_bands() {
  QFETCH(QSize, window);
  History lines;
  for (int i = 0; i < 10; ++i) lines += line("Alex Doe", 203, false, 790, 1);
  lines += line("Alex Doe", 203, false, 1200, 1);
  write_history(lines);
  set_game(203, 1, false, 1200);
  settings_->sound_on = false;
  auto w = open();
  // Both timers are stopped so the ladder and the overlay cannot change during the resize wait and
  // the grab.
  w->animation_timer()->stop();
  w->promotion_timer()->stop();
  w->resize(window);
  // QTRY_COMPARE runs the event loop until the layout has applied the new width.
  QTRY_COMPARE(w->centralWidget()->width(), window.width());
  QWidget* page = w->centralWidget();
  QCOMPARE(w->promotion_screen()->geometry(), page->rect());
  // The overlay is removed so the grab shows the page beneath it.
  w->end_promotion();

  QLabel* bar = label(*w, "status_bar_image");
  // The status bar sits at the page's foot and spans its full width.
  QCOMPARE(bar->geometry(), QRect(0, page->height() - bar->height(), page->width(), bar->height()));
  for (const char* caption : {"high_scores_label", "high_scores_label_shadow"})
    QVERIFY2(bar->geometry().contains(label(*w, caption)->geometry()), caption);
  const QImage picture = page->grab().toImage();
  const QRgb ground = qRgb(0, 0, 192);
  // Each edge column must be the ground colour qRgb(0, 0, 192) down to the top of the bar, so no
  // band of another colour lies beside the centred summary. Two pixels above the bottom, the edge
  // pixels must match the middle one, showing that the bar image reaches both edges.
  for (int x : {0, picture.width() - 1}) {
    for (int y = 0; y < bar->y(); ++y)
      QVERIFY2(picture.pixel(x, y) == ground, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    QCOMPARE(picture.pixel(x, picture.height() - 2), picture.pixel(picture.width() / 2, picture.height() - 2));
  }
  // Sets zoom_preference back to a value-initialised state before the test returns.
  zoom_preference() = {};
}

// A listening screen reader is told of a label's words as soon as it has them and asks about the
// label then: a shadow hidden from it afterwards must still be hidden. Each rank row is read once.
void ScoreSummaryWindowTest::screen_reader_reads_each_rank_row_once() {
  // A lone label checks that hide_from_screen_readers marks an already-shown label as invisible to
  // accessibility afterwards.
  QLabel known(QStringLiteral("NOVICE"));
  known.show();
  QVERIFY(!QAccessible::queryAccessibleInterface(&known)->state().invisible);
  hide_from_screen_readers(known);
  QVERIFY(QAccessible::queryAccessibleInterface(&known)->state().invisible);

  write_history(line("Alex Doe", 105, false, 985, 0) + line("Alex Doe", 105, false, 1240, 0));
  set_game(105, 0, false, 1240);
  auto w = open();
  QStringList read;
  // Collects every label named rank_name_ that accessibility does not report as invisible.
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (!l->objectName().startsWith(QLatin1String("rank_name_"))) continue;
    if (!QAccessible::queryAccessibleInterface(l)->state().invisible) read << l->objectName();
  }
  // findChildren gives no fixed order, so both lists are sorted before comparing.
  read.sort();
  QStringList rows;
  // Exactly rank_name_label_0 up to row_count - 1 may be read, so every rank_name_background_
  // label must be hidden and each row is read only once.
  for (int k = 0; k < RankAnimation::row_count; ++k) rows << QStringLiteral("rank_name_label_%1").arg(k);
  rows.sort();
  QCOMPARE(read, rows);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ScoreSummaryWindowTest)
#include "score_summary_window_test.moc"
