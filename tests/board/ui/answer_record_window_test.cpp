// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the real board window, by mouse clicks and key presses, keep one answer
// per answered problem; a record that cannot be kept never stops the game and is said at its end.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

#include "app/answer_store.h"
#include "app/game_settings.h"
#include "app/history_store.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "catalogue/catalogue.h"
#include "support/fake_answers.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

// One board at a time, its timers stopped: time moves only when the test says so.
class OneBoard final : public Screens {
 public:
  // Deletes a window still open, so a test that stops early leaves no board behind.
  ~OneBoard() override { close(); }
  // Every QTimer child is stopped after show(), so the game moves only when Harness::tick calls
  // the timer handlers.
  void open(AppContext& context) {
    board = new BoardWindow(context);
    board->show();
    for (QTimer* timer : board->findChildren<QTimer*>()) timer->stop();
  }
  // Once the window is gone the QPointer yields null, and deleting null does nothing, so close()
  // may run twice.
  void close() { delete board.data(); }
  // Reloads and score summaries are only counted. The last test reads summaries to see that the
  // game ended normally.
  void reload_board() override { ++reloads; }
  void show_score_summary() override { ++summaries; }
  void show_help() override {}
  void show_about(QWidget*) override {}
  void show_sign_in() override {}
  void show_board_after_sign_in() override {}
  void show_goodbye() override {}
  void end_program() override {}

  QPointer<BoardWindow> board;
  int reloads = 0;
  int summaries = 0;
};

struct Harness {
  // The player name carries a comma, quotes and a non-ASCII letter, both tutorials count as seen,
  // and the clock starts at 34200 s before the board opens.
  Harness(int game_code, int way, int type) {
    settings.player_name = "Jürgen, \"Jo\" Doe";
    settings.first_name = "Jürgen,";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(game_code);
    settings.way_to_play = static_cast<WayToPlay>(way);
    set_game_type(settings, static_cast<GameType>(type));
    clock.time = 9 * 3600 + 30 * 60;
    screens.open(context);
  }
  ~Harness() { screens.close(); }

  BoardWindow& board() { return *screens.board; }
  BoardCanvas& canvas() { return *board().canvas(); }
  const BoardState& state() { return board().game().state(); }

  // The clock moves 0.1 s before both timer handlers run, so each handler already sees the new
  // time.
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board().timer1_tick();
      board().timer2_tick();
    }
  }
  // Clicks the widget's centre with the left button, as a player would.
  static void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  }
  // Keys go to the window handle; Q and P are the Combat buzz keys.
  void press(Qt::Key key) { QTest::keyClick(board().windowHandle(), key); }

  // Clicks the answer the player reads as right, or one read as wrong.
  bool answer(bool right) {
    // In Choose Formula a right answer is the checkbox whose label equals the correct formula, and
    // a wrong answer is one whose label differs. Hidden, disabled or unlabelled choices are
    // skipped, and false means no choice fitted.
    if (settings.way_to_play == choose_formula) {
      const QString formula = QString::fromStdString(state().problem.correct_formula_text);
      for (int i = 0; i < 5; ++i) {
        QWidget* box = canvas().choice(i);
        const auto* caption = qobject_cast<QLabel*>(
            canvas().widget_for(board().game().view().function_choice_label[i], board().game().view()));
        if (!box->isVisible() || !box->isEnabled() || caption == nullptr) continue;
        if ((caption->text() == formula) != right) continue;
        click(box);
        return true;
      }
      return false;
    }
    // Other ways scan visible answer squares, comparing each square's text read as a number with
    // the correct answer.
    for (int k = first_answer_square; k <= last_answer_square; ++k) {
      auto* square = qobject_cast<QLabel*>(canvas().square(k));
      if (square == nullptr || !square->isVisible()) continue;
      if ((square->text().toLong() == state().problem.correct_answer) != right) continue;
      click(square);
      return true;
    }
    return false;
  }

  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  FakeHistory history;
  FakeAnswers answers;
  OneBoard screens;
  // Members are built in declaration order, so the context is declared last to bind only to
  // members already constructed.
  AppContext context{settings, sound, clock, random, screens, history, answers};
};

// What a record must say of the problem that was open when it was given.
struct Expected {
  ProblemFields problem;
  bool right = false;
  bool first_try = true;
  // Tenths of a second from the start click to the answer.
  std::int32_t tenths = 0;
  std::int16_t points = 0;
  std::string player;
};

// Returns a message naming the first field that differs from what is expected, or an empty string
// when all agree. The date fields are held to fixed values and hints to 0. The function is stored
// relative to practice_code_base.
QString differs(const AnswerRecord& a, const Expected& e, const GameSettings& s, int time) {
  const struct {
    const char* field;
    long got, want;
  } numbers[] = {
      {"year", a.date.year, 2001},
      {"month", a.date.month, 3},
      {"day", a.date.day, 7},
      {"time", a.time_of_day, time},
      {"game code", a.game_code, s.game_code},
      {"way", a.way_to_play, s.way_to_play},
      {"option", a.option, s.game_type},
      {"function", a.function, e.problem.function_code - practice_code_base},
      {"variant", a.variant, e.problem.variant_number},
      {"a", a.a, e.problem.param_a},
      {"b", a.b, e.problem.param_b},
      {"c", a.c, e.problem.param_c},
      {"right", a.right, e.right},
      {"first try", a.first_try, e.first_try},
      {"tenths", a.tenths, e.tenths},
      {"hints", a.hints, 0},
      {"points", a.points, e.points},
  };
  for (const auto& n : numbers) {
    if (n.got != n.want)
      return QStringLiteral("%1 is %2, not %3").arg(QLatin1String(n.field)).arg(n.got).arg(n.want);
  }
  if (a.player != e.player) return QStringLiteral("player is '%1'").arg(QString::fromStdString(a.player));
  return {};
}

}  // namespace

class AnswerRecordWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void a_ten_problem_game_keeps_every_answer_data();
  void a_ten_problem_game_keeps_every_answer();
  void a_combat_game_keeps_every_answer_with_its_player_data();
  void a_combat_game_keeps_every_answer_with_its_player();
  void answers_not_kept_are_said_at_the_end_of_a_game_that_goes_on_data();
  void answers_not_kept_are_said_at_the_end_of_a_game_that_goes_on();
};

void AnswerRecordWindowTest::a_ten_problem_game_keeps_every_answer_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::newRow("Calculate Value") << 104 << int(calculate_value);
  QTest::newRow("Choose Formula") << 206 << int(choose_formula);
  QTest::newRow("Figure Formula and Calculate") << 212 << int(figure_formula);
}

// Problem n is answered after n + 4 ticks, so tenths run from 5 to 14. Problems 4 and 8 are
// answered wrong for −20; the others score what the board shows at that tick.
void AnswerRecordWindowTest::a_ten_problem_game_keeps_every_answer() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  Harness h(game_code, way, ten_problem_game);
  std::vector<Expected> expected;
  for (int n = 1; n <= 10; ++n) {
    h.click(h.canvas().start_button());
    h.tick(n + 4);
    Expected e{h.state().problem, n % 4 != 0, true, n + 4, 0, h.settings.player_name};
    e.points = e.right ? static_cast<std::int16_t>(h.state().shown_score) : std::int16_t{-20};
    QVERIFY2(h.answer(e.right), "no answer to click");
    expected.push_back(e);
    h.tick();
  }
  // Ten problems end with the scores offered, and one record is kept per problem, in playing
  // order.
  QCOMPARE(h.state().start_action, StartAction::show_scores);
  QCOMPARE(h.answers.answers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QString fault = differs(h.answers.answers[i], expected[i], h.settings, h.clock.time);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("answer %1: ").arg(i + 1) + fault));
  }
  // The history keeps its one game, as before.
  QCOMPARE(h.history.games.size(), std::size_t(1));
  QCOMPARE(h.history.games[0].name, h.settings.player_name);
}

void AnswerRecordWindowTest::a_combat_game_keeps_every_answer_with_its_player_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("Calculate Value") << int(calculate_value);
  QTest::newRow("Choose Formula") << int(choose_formula);
  QTest::newRow("Figure Formula and Calculate") << int(figure_formula);
}

// Q answers every problem wrong and P steals it, until P has 5 points.
void AnswerRecordWindowTest::a_combat_game_keeps_every_answer_with_its_player() {
  // Q buzzes 2 ticks after the start and answers wrong 3 ticks later, at 5 tenths, for −1. P
  // buzzes 4 ticks later and steals one tick after that, at 10 tenths, for 1, recorded as not a
  // first try.
  QFETCH(int, way);
  Harness h(204, way, combat_game_type);
  std::vector<Expected> expected;
  for (int n = 1; n <= 5; ++n) {
    h.click(h.canvas().start_button());
    h.tick(2);
    h.press(Qt::Key_Q);
    QVERIFY(h.state().q_buzzed);
    h.tick(3);
    const ProblemFields problem = h.state().problem;
    QVERIFY2(h.answer(false), "no wrong answer to click");
    expected.push_back({problem, false, true, 5, -1, "Player Q"});
    h.tick(4);
    h.press(Qt::Key_P);
    QVERIFY(h.state().p_buzzed);
    h.tick();
    QVERIFY2(h.answer(true), "no right answer to click");
    expected.push_back({problem, true, false, 10, 1, "Player P"});
    h.tick();
  }
  QCOMPARE(h.state().start_action, StartAction::play_again);
  QCOMPARE(h.answers.answers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QString fault = differs(h.answers.answers[i], expected[i], h.settings, h.clock.time);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("answer %1: ").arg(i + 1) + fault));
  }
  // Combat adds nothing to the history.
  QVERIFY(h.history.games.empty());
}

void AnswerRecordWindowTest::answers_not_kept_are_said_at_the_end_of_a_game_that_goes_on_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("history_full");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("said");
  // With the history also full, the result-lost text comes first under the not-saved title. The
  // two texts are joined by a blank line when compared.
  const QString answers_lost = QString::fromUtf8(answers_not_saved_message.source);
  const QString result_lost = QString::fromUtf8(not_saved_message);
  QTest::newRow("answers only") << int(ten_problem_game) << false
                                << QString::fromUtf8(answers_not_saved_title.source)
                                << QStringList{answers_lost};
  QTest::newRow("answers and the result")
      << int(ten_problem_game) << true << QString::fromUtf8(not_saved_title)
      << QStringList{result_lost, answers_lost};
  QTest::newRow("Combat") << int(combat_game_type) << false
                          << QString::fromUtf8(answers_not_saved_title.source) << QStringList{answers_lost};
}

void AnswerRecordWindowTest::answers_not_kept_are_said_at_the_end_of_a_game_that_goes_on() {
  QFETCH(int, type);
  QFETCH(bool, history_full);
  QFETCH(QString, title);
  QFETCH(QStringList, said);
  // Every append is refused. The loop plays until the start action offers scores or play again, at
  // most ten problems, with Q buzzing first in Combat.
  Harness h(101, calculate_value, type);
  h.answers.full = true;
  h.history.full = history_full;
  MessageBoxAnswerer answerer(QMessageBox::Ok);
  int problems = 0;
  while (h.state().start_action != StartAction::show_scores &&
         h.state().start_action != StartAction::play_again) {
    QVERIFY(++problems <= 10);
    h.click(h.canvas().start_button());
    h.tick(2);
    if (type == combat_game_type) h.press(Qt::Key_Q);
    QVERIFY2(h.answer(true), "no answer to click");
    h.tick();
    // Nothing is said while the game goes on.
    if (h.state().start_action == StartAction::next_problem) QVERIFY(answerer.seen.empty());
  }
  // Each answer was still offered to the store once, and only one warning appeared: at the end.
  QCOMPARE(h.answers.appends, problems);
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].title, title);
  QCOMPARE(answerer.seen[0].text, said.join(QStringLiteral("\n\n")));
  QCOMPARE(answerer.seen[0].icon, QMessageBox::Warning);
  // The game ends as ever: its button leads on.
  h.tick(45);
  h.click(h.canvas().start_button());
  QCOMPARE(type == combat_game_type ? h.state().problem_number : std::int16_t(h.screens.summaries),
           std::int16_t(1));
}

QTEST_MAIN(AnswerRecordWindowTest)
#include "answer_record_window_test.moc"
