// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, screen after screen, as a player goes through it: the splash, the sign-in,
// games on the board, the score summary, help, and the way out. The history file lives in a
// temporary current folder; the board's time moves on a fake clock.
#include "program/ui/program.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/ui/menu_bar.h"
#include "board/board_texts.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "catalogue/problem.h"
#include "help/ui/help_window.h"
#include "program/ui/goodbye_window.h"
#include "program/ui/splash_window.h"
#include "records/ui/sign_in_window.h"
#include "summary/ui/score_summary_window.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace texts = zenquo::board_texts;

namespace {

// One run of the program in a folder of its own.
struct Run {
  // `history`: what vexdata.txt holds before the program starts.
  explicit Run(const QByteArray& history = {}) {
    previous_folder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    if (!history.isEmpty()) {
      QFile file(QStringLiteral("vexdata.txt"));
      if (!file.open(QIODevice::WriteOnly) || file.write(history) != history.size())
        qFatal("cannot write the history");
    }
    program = std::make_unique<Program>(sound, clock, random);
    program->start();
  }
  ~Run() {
    const bool ended = program->ended();
    program.reset();
    QDir::setCurrent(previous_folder);
    // The program ends through QApplication::exit(). Outside a running event loop that leaves
    // every later modal box to return at once, as if refused; a short exec() clears it.
    if (ended) {
      QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
      QApplication::exec();
    }
  }

  Program& p() { return *program; }
  GameSettings& settings() { return program->settings(); }

  // Frees the screens that were closed, as the event loop would.
  static void let_closed_screens_go() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void sign_in(const QString& name) {
    QVERIFY(p().splash() != nullptr);
    QTest::keyClick(p().splash(), Qt::Key_Space);
    QVERIFY(p().sign_in() != nullptr);
    QVERIFY(p().sign_in()->isVisible());
    auto* box = p().sign_in()->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
    QVERIFY(box != nullptr);
    box->setFocus();
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(p().board() != nullptr);
    take_board();
  }

  // The board's own timers stop; the test moves time instead.
  void take_board() {
    QVERIFY(p().board() != nullptr);
    for (QTimer* timer : p().board()->findChildren<QTimer*>()) timer->stop();
  }

  BoardWindow& board() { return *p().board(); }
  const BoardView& view() { return board().game().view(); }
  BoardCanvas& canvas() { return *board().canvas(); }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board().timer1_tick();
      board().timer2_tick();
    }
  }
  static void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  }
  void click_start() { click(canvas().start_button()); }

  QWidget* right_answer_square() {
    const long answer = board().game().state().problem.correct_answer;
    for (int k = first_answer_square; k <= 28; ++k) {
      auto* square = qobject_cast<QLabel*>(canvas().square(k));
      if (square->isVisible() && square->text().toLong() == answer) return square;
    }
    return nullptr;
  }

  // Plays one problem of a one-player game in Calculate Value, right, at the first tick.
  void play_problem() {
    click_start();
    tick();
    QWidget* square = right_answer_square();
    QVERIFY2(square != nullptr, "no answer square shows the answer");
    click(square);
    tick();
  }

  void play_ten_problem_game() {
    for (int n = 1; n <= 10; ++n) {
      play_problem();
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(QString::fromStdString(view().start_label.caption), QString(texts::show_scores));
  }

  // The Combat game, won by Q with five right answers.
  void play_combat_game() {
    for (int n = 1; n <= 5; ++n) {
      click_start();
      tick();
      QTest::keyClick(board().windowHandle(), Qt::Key_Q);
      QVERIFY2(board().game().state().q_buzzed, "Q did not buzz in");
      QWidget* square = right_answer_square();
      QVERIFY(square != nullptr);
      click(square);
      tick();
    }
    QCOMPARE(QString::fromStdString(view().start_label.caption), QString(texts::play_again));
  }

  QString history() const {
    QFile file(QDir(folder.path()).filePath(QStringLiteral("vexdata.txt")));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
    return QString::fromUtf8(file.readAll());
  }

  QString goodbye_text() {
    if (!p().goodbye()) return QStringLiteral("<no goodbye screen>");
    return p().goodbye()->findChild<QLabel*>(QStringLiteral("goodbye_label"))->text();
  }

  QTemporaryDir folder;
  QString previous_folder;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  std::unique_ptr<Program> program;
};

QString record(int score) {
  return QStringLiteral("\"Alex Doe\",\"03-07-2001\",101,#FALSE#,%1,30,0\r\n").arg(score);
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void a_whole_run();
  void quit_answered_no_leaves_each_screen_as_it_was();
  void quitting_from_the_splash_before_sign_in();
  void the_history_is_read_once_the_splash_is_on_screen();
  void advance_to_the_next_recommended_game();
  void one_record_per_finished_one_player_game();
  void the_goodbye_screen_is_shown_once();
  void hand_overs_do_not_end_the_program();
  void ending_the_program_frees_every_screen();
  void a_listed_time_trial_player_starts_in_a_time_trial();
  void every_help_command_opens_its_topic_data();
  void every_help_command_opens_its_topic();
  void the_about_box_names_the_game_and_its_version();
};

void ProgramTest::a_whole_run() {
  Run run;
  Program& p = run.p();
  QPointer<SplashWindow> splash = p.splash();
  QVERIFY(splash && splash->isVisible());
  // Once the splash is on screen, the start-up has made the file.
  QVERIFY(QTest::qWaitForWindowExposed(splash));
  QTRY_COMPARE(run.history(), QString());

  run.sign_in(QStringLiteral("Alex Doe"));
  QCOMPARE(run.settings().player_name, std::string("Alex Doe"));
  QCOMPARE(run.settings().first_name, std::string("Alex"));
  QVERIFY(run.board().isVisible());
  QVERIFY(!splash->isVisible());
  Run::let_closed_screens_go();
  QVERIFY(splash.isNull());
  QVERIFY(p.sign_in() == nullptr);

  run.play_ten_problem_game();
  QCOMPARE(run.history(), record(1320));

  QPointer<BoardWindow> played = p.board();
  run.click_start();  // "show scores"
  QVERIFY(p.summary() != nullptr);
  QVERIFY(p.summary()->isVisible());
  QVERIFY(!played->isVisible());
  ScoreSummaryWindow& summary = *p.summary();
  QCOMPARE(summary.view().player_score.text, std::string(" 1320"));
  QCOMPARE(summary.findChild<QLabel*>(QStringLiteral("player_score"))->text(), QStringLiteral(" 1320"));
  QCOMPARE(summary.view().player_highest_score.text, std::string(" 1320"));
  QCOMPARE(summary.view().statistics.game_count, 1);
  QCOMPARE(run.history(), record(1320));
  Run::let_closed_screens_go();
  QVERIFY(played.isNull());
  QVERIFY(p.board() == nullptr);

  // Play the same game again: a fresh board, the summary gone.
  QPointer<ScoreSummaryWindow> old_summary = p.summary();
  Run::click(summary.play_again_button());
  QVERIFY(p.board() != nullptr);
  run.take_board();
  QVERIFY(run.board().isVisible());
  QVERIFY(!old_summary->isVisible());
  QCOMPARE(run.board().game().state().problem_number, std::int16_t(0));
  QCOMPARE(QString::fromStdString(run.view().start_label.caption), QString(texts::start));
  Run::let_closed_screens_go();
  QVERIFY(p.summary() == nullptr);

  // Help > Scoring, then another Help command while it is open.
  run.board().menus()->action({MenuCommand::help, 17})->trigger();
  QPointer<HelpWindow> help = p.help();
  QVERIFY(help && help->isVisible());
  QCOMPARE(help->windowTitle(), QStringLiteral("Scoring"));
  QCOMPARE(help->title_label()->text(), QStringLiteral("Scoring"));
  run.board().menus()->action({MenuCommand::help, 18})->trigger();
  QCOMPARE(p.help(), help.data());
  QCOMPARE(help->windowTitle(), QStringLiteral("Scoring"));
  QCOMPARE(help->title_label()->text(), QStringLiteral("Scoring"));
  QCOMPARE(help->topic(), 17);
  QVERIFY(run.board().isVisible());

  // Exit, Yes.
  MessageBoxAnswerer yes(QMessageBox::Yes);
  run.board().menus()->action({MenuCommand::exit})->trigger();
  QCOMPARE(yes.seen.size(), std::size_t(1));
  QVERIFY(p.goodbye() != nullptr);
  QVERIFY(p.goodbye()->isVisible());
  QCOMPARE(run.goodbye_text(), QStringLiteral("Goodbye, Alex!!!"));
  QVERIFY(!run.board().isVisible());
  QVERIFY(!p.ended());

  Run::click(p.goodbye()->findChild<QPushButton*>(QStringLiteral("exit_command")));
  QVERIFY(p.ended());
  // Only the finished game was saved.
  QCOMPARE(run.history(), record(1320));
}

void ProgramTest::quit_answered_no_leaves_each_screen_as_it_was() {
  Run run;
  Program& p = run.p();

  // The splash.
  {
    MessageBoxAnswerer no(QMessageBox::No);
    QVERIFY(!p.splash()->close());
    QCOMPARE(no.seen.size(), std::size_t(1));
    QCOMPARE(no.seen[0].text, quit_question_text);
    QVERIFY(p.splash()->isVisible());
    QVERIFY(p.splash()->animation_running());
    QVERIFY(p.goodbye() == nullptr);
  }

  // The sign-in screen, with a name half typed, by Exit and by its close box.
  QTest::keyClick(p.splash(), Qt::Key_A);
  SignInWindow* sign_in = p.sign_in();
  QVERIFY(sign_in != nullptr);
  auto* box = sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
  QTest::keyClicks(box, QStringLiteral("Alex D"));
  {
    MessageBoxAnswerer no(QMessageBox::No);
    Run::click(sign_in->findChild<QPushButton*>(QStringLiteral("exit_command")));
    QVERIFY(!sign_in->close());
    QCOMPARE(no.seen.size(), std::size_t(2));
    QVERIFY(sign_in->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Alex D"));
    QVERIFY(p.goodbye() == nullptr);
    QCOMPARE(p.sign_in(), sign_in);
  }
  QTest::keyClicks(box, QStringLiteral("oe"));
  QTest::keyClick(box, Qt::Key_Enter);
  run.take_board();

  // The board, in the middle of a problem.
  run.play_problem();
  run.click_start();
  run.tick();
  const QString squares_before = [&run] {
    QStringList s;
    for (int i = 0; i < 29; ++i) s << qobject_cast<QLabel*>(run.canvas().square(i))->text();
    return s.join(QLatin1Char(','));
  }();
  BoardWindow* board = p.board();
  {
    MessageBoxAnswerer no(QMessageBox::No);
    run.board().menus()->action({MenuCommand::exit})->trigger();
    QVERIFY(!board->close());
    QCOMPARE(no.seen.size(), std::size_t(2));
    QCOMPARE(p.board(), board);
    QVERIFY(board->isVisible());
    QVERIFY(board->game().state().clock_running);
    QCOMPARE(board->game().state().problem_number, std::int16_t(2));
    QCOMPARE(board->game().state().total_score, std::int16_t(132));
    QStringList s;
    for (int i = 0; i < 29; ++i) s << qobject_cast<QLabel*>(run.canvas().square(i))->text();
    QCOMPARE(s.join(QLatin1Char(',')), squares_before);
    QVERIFY(p.goodbye() == nullptr);
  }

  // The score summary.
  QWidget* square = run.right_answer_square();
  QVERIFY(square != nullptr);
  Run::click(square);
  run.tick();
  for (int n = 3; n <= 10; ++n) run.play_problem();
  run.click_start();
  ScoreSummaryWindow* summary = p.summary();
  QVERIFY(summary != nullptr);
  {
    MessageBoxAnswerer no(QMessageBox::No);
    summary->menus()->action({MenuCommand::exit})->trigger();
    QVERIFY(!summary->close());
    QCOMPARE(no.seen.size(), std::size_t(2));
    QCOMPARE(p.summary(), summary);
    QVERIFY(summary->isVisible());
    QVERIFY(summary->animation_timer()->isActive());
    QCOMPARE(summary->view().player_score.text, std::string(" 1320"));
    QVERIFY(p.goodbye() == nullptr);
  }
  QCOMPARE(run.history(), record(1320));
}

void ProgramTest::quitting_from_the_splash_before_sign_in() {
  Run run;
  Program& p = run.p();
  QPointer<SplashWindow> splash = p.splash();
  MessageBoxAnswerer yes(QMessageBox::Yes);
  QVERIFY(splash->close());
  QCOMPARE(yes.seen.size(), std::size_t(1));
  QVERIFY(p.goodbye() != nullptr);
  QCOMPARE(run.goodbye_text(), QStringLiteral("Goodbye, !!!"));
  QVERIFY(!splash->isVisible());
  QVERIFY(p.sign_in() == nullptr);
  // The splash's animation is over: no sign-in screen turns up later.
  QTest::qWait(50);
  QVERIFY(p.sign_in() == nullptr);
  Run::click(p.goodbye()->findChild<QPushButton*>(QStringLiteral("exit_command")));
  QVERIFY(p.ended());
}

// The splash needs nothing of the history, which may be long: the start-up reads it once the
// splash is on screen. (A key that ends the splash sooner has the start-up run first: see
// a_listed_time_trial_player_starts_in_a_time_trial.)
void ProgramTest::the_history_is_read_once_the_splash_is_on_screen() {
  Run run("\"Ann\",\"03-07-2001\",101,#FALSE#,900,30,0\r\n");
  Program& p = run.p();
  QVERIFY(p.splash()->isVisible());
  QVERIFY(p.settings().known_players.empty());
  QVERIFY(QTest::qWaitForWindowExposed(p.splash()));
  QTRY_VERIFY(p.settings().known_players == std::vector<std::string>{"Ann"});
}

void ProgramTest::advance_to_the_next_recommended_game() {
  Run run;
  Program& p = run.p();
  run.sign_in(QStringLiteral("Alex Doe"));
  run.play_ten_problem_game();
  run.click_start();
  ScoreSummaryWindow* summary = p.summary();
  QVERIFY(summary != nullptr);

  {
    MessageBoxAnswerer cancel(QMessageBox::Cancel);
    Run::click(summary->advance_button());
    QCOMPARE(cancel.seen.size(), std::size_t(1));
    QCOMPARE(cancel.seen[0].title, QStringLiteral("Advance to the next recommended game"));
    QCOMPARE(cancel.seen[0].icon, QMessageBox::Information);
    QCOMPARE(p.summary(), summary);
    QVERIFY(summary->isVisible());
    QVERIFY(p.board() == nullptr);
    QCOMPARE(run.settings().game_code, std::int16_t(101));
    QCOMPARE(run.settings().way_to_play, std::int16_t(calculate_value));
  }

  MessageBoxAnswerer ok(QMessageBox::Ok);
  Run::click(summary->advance_button());
  QCOMPARE(ok.seen.size(), std::size_t(1));
  QCOMPARE(run.settings().game_code, std::int16_t(101));
  QCOMPARE(run.settings().way_to_play, std::int16_t(figure_formula));
  QVERIFY(p.board() != nullptr);
  run.take_board();
  QVERIFY(run.board().isVisible());
  QVERIFY(!summary->isVisible());
  QCOMPARE(run.board().game().state().problem_number, std::int16_t(0));
  QVERIFY(run.board().menus()->action({MenuCommand::way, 2})->isChecked());
  // The recommended game is what the fresh board plays: Figure Formula lays out all 29 squares.
  run.click_start();
  for (int i = 0; i < 29; ++i) QVERIFY2(run.canvas().square(i)->isVisible(), qPrintable(QString::number(i)));
  QVERIFY(!run.view().formula_label.visible);
}

void ProgramTest::one_record_per_finished_one_player_game() {
  Run run;
  Program& p = run.p();
  run.sign_in(QStringLiteral("Alex Doe"));

  // A game abandoned through the menus leaves nothing.
  run.play_problem();
  run.board().menus()->action({MenuCommand::ten_problem})->trigger();
  run.take_board();
  QCOMPARE(run.history(), QString());

  run.play_ten_problem_game();
  QCOMPARE(run.history(), record(1320));
  // The game-over panel comes and goes without another record.
  run.tick(45);
  QCOMPARE(run.history(), record(1320));
  run.click_start();
  QVERIFY(p.summary() != nullptr);
  Run::click(p.summary()->play_again_button());
  run.take_board();
  QCOMPARE(run.history(), record(1320));

  run.play_ten_problem_game();
  QCOMPARE(run.history(), record(1320) + record(1320));

  // The Combat game: chosen from the board's menu, won, played again; never a record.
  run.board().menus()->action({MenuCommand::combat})->trigger();
  run.take_board();
  run.play_combat_game();
  QVERIFY(p.summary() == nullptr);
  run.tick(45);
  run.click_start();  // "Play Again"
  QCOMPARE(run.board().game().state().problem_number, std::int16_t(1));
  QCOMPARE(QString::fromStdString(run.view().q_player_score_label.caption), QStringLiteral("Score 0"));
  QCOMPARE(run.history(), record(1320) + record(1320));
}

void ProgramTest::the_goodbye_screen_is_shown_once() {
  // Exit on the summary answered Yes leaves the summary open beneath the goodbye screen; its close
  // box can still ask again. There is one goodbye screen, not a second one left behind.
  Run run;
  Program& p = run.p();
  run.sign_in(QStringLiteral("Alex Doe"));
  run.play_ten_problem_game();
  run.click_start();
  ScoreSummaryWindow* summary = p.summary();
  QVERIFY(summary != nullptr);
  MessageBoxAnswerer yes(QMessageBox::Yes);
  summary->menus()->action({MenuCommand::exit})->trigger();
  QPointer<GoodbyeWindow> goodbye = p.goodbye();
  QVERIFY(goodbye && goodbye->isVisible());
  QVERIFY(summary->isVisible());
  QVERIFY(summary->close());
  QCOMPARE(yes.seen.size(), std::size_t(2));
  QCOMPARE(p.goodbye(), goodbye.data());
  int goodbyes = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) goodbyes += qobject_cast<GoodbyeWindow*>(w) != nullptr;
  QCOMPARE(goodbyes, 1);
  Run::click(goodbye->findChild<QPushButton*>(QStringLiteral("exit_command")));
  QVERIFY(p.ended());
}

void ProgramTest::hand_overs_do_not_end_the_program() {
  // With the real event loop: each hand-over closes one screen before the next one opens, and
  // for a moment no window is shown. The program must not take that for its end.
  Run run;
  Program& p = run.p();
  bool reached_board = false;
  bool reached_summary = false;
  bool board_again = false;
  int script_step = 0;
  QTimer script;
  script.setInterval(20);
  QObject::connect(&script, &QTimer::timeout, [&] {
    switch (script_step++) {
      case 0: QTest::keyClick(p.splash(), Qt::Key_Space); break;
      case 1: {
        auto* box = p.sign_in()->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
        QTest::keyClicks(box, QStringLiteral("Alex Doe"));
        QTest::keyClick(box, Qt::Key_Return);
        break;
      }
      case 5:
        reached_board = p.board() && p.board()->isVisible();
        if (reached_board) run.board().menus()->action({MenuCommand::level, 3})->trigger();
        break;
      case 9: board_again = p.board() && p.board()->isVisible(); break;
      case 10:
        // Straight to "show scores": the last problem of a game, answered.
        if (board_again) {
          run.take_board();
          run.play_ten_problem_game();
          run.click_start();
        }
        break;
      case 14:
        reached_summary = p.summary() && p.summary()->isVisible();
        if (reached_summary) Run::click(p.summary()->play_again_button());
        break;
      case 18: QApplication::exit(p.board() && p.board()->isVisible() ? 42 : 41); break;
      default: break;
    }
  });
  script.start();
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [] { QApplication::exit(40); });
  deadline.start(10000);
  const int code = QApplication::exec();
  script.stop();
  QVERIFY(reached_board);
  QVERIFY(board_again);
  QVERIFY(reached_summary);
  QCOMPARE(code, 42);
}

void ProgramTest::ending_the_program_frees_every_screen() {
  // Closed screens wait for the event loop to delete them; a program that ends first must not
  // leave them behind, holding on to the settings and the sound it owned.
  Run::let_closed_screens_go();
  const int windows_before = int(QApplication::topLevelWidgets().size());
  {
    Run run;
    run.sign_in(QStringLiteral("Alex Doe"));
    run.board().menus()->action({MenuCommand::level, 5})->trigger();
    run.take_board();
    run.board().menus()->action({MenuCommand::function, 0})->trigger();
    run.take_board();
    run.play_ten_problem_game();
    run.click_start();
    QVERIFY(run.p().summary() != nullptr);
    QVERIFY(run.p().board() == nullptr);
  }
  QCOMPARE(int(QApplication::topLevelWidgets().size()), windows_before);
}

// Picked from the list by a double-click, a returning player's last game decides the board:
// here a Time Trial of Algebra level 4 in Figure Formula and Calculate.
void ProgramTest::a_listed_time_trial_player_starts_in_a_time_trial() {
  Run run(
      "\"Ann\",\"03-07-2001\",101,#FALSE#,900,30,0\r\n"
      "\"Tess Lee\",\"03-07-2001\",101,#FALSE#,950,30,0\r\n"
      "\"Tess Lee\",\"03-08-2001\",205,#TRUE#,400,45,2\r\n");
  QTest::keyClick(run.p().splash(), Qt::Key_Space);
  QVERIFY(run.p().sign_in() != nullptr);
  auto* list = run.p().sign_in()->findChild<QListView*>(QStringLiteral("player_name_list"));
  QVERIFY(list != nullptr);
  const auto found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                          QStringLiteral("Tess Lee"), 2, Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  list->setCurrentIndex(found.front());
  const QRect item = list->visualRect(found.front());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
  QVERIFY(run.p().board() != nullptr);
  run.take_board();
  QCOMPARE(run.settings().game_code, std::int16_t{205});
  QCOMPARE(run.settings().way_to_play, std::int16_t{figure_formula});
  QCOMPARE(run.settings().game_type, std::int16_t{time_trial_game_type});
  QCOMPARE(run.settings().hint_delay, std::int16_t{45});
  QVERIFY(run.board().menus()->action({MenuCommand::time_trial})->isChecked());
  // The first problem shows the countdown of an Algebra Game in this way to play: 300 seconds.
  run.click_start();
  run.tick();
  QCOMPARE(QString::fromStdString(run.view().Problem_number_label.caption), QStringLiteral("Time Left 300"));
}

void ProgramTest::every_help_command_opens_its_topic_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("caption");
  const QString glossary = QStringLiteral("Glossary");
  QTest::newRow("beginners") << "Instructions For Beginners"
                             << "Instructions For Beginners" << glossary;
  QTest::newRow("description") << " General Description"
                               << "Instructions" << glossary;
  QTest::newRow("scoring") << "Scoring"
                           << "Scoring"
                           << "Scoring";
  QTest::newRow("combat") << "Combat! Game Instructions"
                          << "Combat! Game Instructions"
                          << "Combat! Game Instructions";
  QTest::newRow("browsing") << "Browsing (recommended)"
                            << "Browsing" << glossary;
  QTest::newRow("algebra") << "What is algebra?"
                           << "What Is Algebra?" << glossary;
  QTest::newRow("why play") << "Why Play?"
                            << "Why Play?"
                            << "Why Play?";
  QTest::newRow("tips") << "Game Tips and Strategies"
                        << "Hints and Strategies"
                        << "Hints and Strategies";
  QTest::newRow("absolute value") << "Absolute Value"
                                  << "Absolute Value" << glossary;
  QTest::newRow("drop remainder") << "Drop Remainder"
                                  << "drop remainder" << glossary;
}

// Picks the entry by its caption in the board's Help menu, so a caption wired to the wrong topic
// shows up as the wrong title.
void ProgramTest::every_help_command_opens_its_topic() {
  QFETCH(QString, entry);
  QFETCH(QString, title);
  QFETCH(QString, caption);
  Run run;
  run.sign_in(QStringLiteral("Alex Doe"));
  QAction* action = nullptr;
  for (QAction* a : run.board().menuBar()->findChildren<QAction*>())
    if (a->text() == entry) action = a;
  QVERIFY2(action != nullptr, qPrintable(entry));
  action->trigger();
  QPointer<HelpWindow> help = run.p().help();
  QVERIFY(help && help->isVisible());
  QCOMPARE(help->title_label()->text(), title);
  QCOMPARE(help->windowTitle(), caption);
  help->close();
  Run::let_closed_screens_go();
}

// The version reaches the box from the build's one definition; the text stays as designed.
void ProgramTest::the_about_box_names_the_game_and_its_version() {
  Run run;
  run.sign_in(QStringLiteral("Alex Doe"));
  QAction* about = nullptr;
  for (QAction* a : run.board().menuBar()->findChildren<QAction*>())
    if (a->text() == QStringLiteral("About Zenquo")) about = a;
  QVERIFY(about != nullptr);
  MessageBoxAnswerer answerer(QMessageBox::Ok);
  about->trigger();
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].title, QStringLiteral("About Zenquo"));
  QCOMPARE(answerer.seen[0].text,
           QStringLiteral("Zenquo\nVersion 1.0\n\nA game of functions of two variables."));
  QCOMPARE(answerer.seen[0].icon, QMessageBox::Information);
  QCOMPARE(answerer.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QVERIFY(run.board().isVisible());
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
