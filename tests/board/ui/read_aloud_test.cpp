// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the board aloud through the real speech module, Qt TextToSpeech and the desktop's
// engine (speech-dispatcher with espeak-ng): what the module hands the engine, and in which
// language, equals what the board shows, in English, German and Spanish, for a table of states.
// It stands beside the program, so that it finds the speech module as the game does.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/ui/language.h"
#include "board/board_speech.h"
#include "board/board_texts.h"
#include "board/read_aloud.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_speaker.h"
#include "board/ui/board_window.h"
#include "board/ui/read_aloud_button.h"
#include "support/fakes.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

class OneBoard final : public Screens {
 public:
  ~OneBoard() override { delete board; }
  void reload_board() override {}
  void show_score_summary() override {}
  void show_help() override {}
  void show_about(QWidget*) override {}
  void show_sign_in() override {}
  void show_board_after_sign_in() override {}
  void show_goodbye() override {}
  void end_program() override {}
  BoardWindow* board = nullptr;
};

struct Harness {
  Harness(int game_code, WayToPlay way) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.hint_delay = 5;
    settings.game_code = static_cast<std::int16_t>(game_code);
    settings.way_to_play = way;
    screens.board = new BoardWindow(context);
    screens.board->show();
    for (QTimer* timer : screens.board->findChildren<QTimer*>()) timer->stop();
  }
  BoardWindow& board() { return *screens.board; }
  const BoardView& view() { return board().game().view(); }
  const BoardState& state() { return board().game().state(); }
  void tick(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board().timer1_tick();
      board().timer2_tick();
    }
  }

  GameSettings settings;
  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  FakeHistory history;
  OneBoard screens;
  AppContext context{settings, sound, clock, random, screens, history};
};

// A number read out as the board's speech reads it, "minus 8" for -8.
QString spoken(const std::string& caption) { return QString::fromStdString(spoken_caption(caption, screen_texts())); }

QString translated(const Text& text, const QString& a, const QString& b = QString()) {
  return screen_text(text).replace(QStringLiteral("%1"), a).replace(QStringLiteral("%2"), b);
}

// The column asked about, as the board shows it: "x equals 3, y equals minus 2, z equals question mark".
QString asked_column(const BoardView& v, int column) {
  QStringList names;
  const char rows[] = {'x', 'y', 'z'};
  const int squares[] = {x_square(column), y_square(column), z_square(column)};
  for (int r = 0; r < 3; ++r)
    names << translated(board_speech::equals, QString(QLatin1Char(rows[r])), spoken(v.puzzle_square[squares[r]].caption));
  return names.join(QStringLiteral(", "));
}

bool shows_answer(Harness& h, int square) {
  return QString::fromStdString(h.view().puzzle_square[square].caption).trimmed() ==
         QString::number(h.state().problem.correct_answer);
}

}  // namespace

class ReadAloudTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  std::unique_ptr<BoardSpeaker> speaker_;
  struct Heard {
    QString text;
    QLocale locale;
  };
  std::vector<Heard> heard_;

  // Presses R on the board and returns what the module handed the engine.
  Heard read(Harness& h) {
    heard_.clear();
    QTest::keyClick(&h.board(), Qt::Key_R);
    if (heard_.size() != 1) return {};
    return heard_.front();
  }

 private slots:
  // A speech-dispatcher of the test's own, started by the speech library on first use as on a
  // desktop, with espeak-ng sounding into ALSA's null device: the machine needs no audio, and a
  // dispatcher of the person running the tests is left alone.
  void initTestCase() {
    QVERIFY(folder_.isValid());
    const QDir home(folder_.path());
    QVERIFY(home.mkpath(QStringLiteral("run")) && home.mkpath(QStringLiteral("config/speech-dispatcher")));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("run"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QFile config(home.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("DefaultModule espeak-ng\n"
                 "AudioOutputMethod \"alsa\"\n"
                 "AudioALSADevice \"null\"\n");
    config.close();
    keep_language_preference(folder_.filePath(QStringLiteral("language.ini")),
                             {QStringLiteral(ZENQUO_TRANSLATIONS_DIR)});
    speaker_ = std::make_unique<BoardSpeaker>(ZENQUO_SPEECH_MODULE_FROM_PROGRAM);
    QVERIFY(speaker_->installed());
    QVERIFY2(speaker_->available(), qPrintable(speaker_->why_silent()));
    speaker_->listen([this](const QString& text, const QLocale& locale) { heard_.push_back({text, locale}); });
  }

  void cleanup() { choose_language(QStringLiteral("en")); }

  // The dispatcher the test started goes with it.
  void cleanupTestCase() {
    speaker_.reset();
    QFile pid_file(QDir(folder_.path()).filePath(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
    if (pid_file.open(QIODevice::ReadOnly)) {
      const int pid = QString::fromLatin1(pid_file.readAll()).trimmed().toInt();
      if (pid > 0) ::kill(pid, SIGTERM);
    }
  }

  void the_engine_hears_what_the_board_shows_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
  }

  void the_engine_hears_what_the_board_shows() {
    QFETCH(QString, language);
    choose_language(language);
    const QLocale::Language expected_language = QLocale(language).language();

    {  // Calculate Value: the instruction, the formula and its one column.
      Harness h(107, calculate_value);
      h.board().use_speaker(*speaker_, true);
      h.board().game().click_start();
      h.tick(2);
      const BoardView& v = h.view();
      const Heard heard = read(h);
      QCOMPARE(heard.text, QString::fromStdString(v.instruction_label.caption) + QLatin1Char('\n') +
                               translated(board_speech::formula, QString::fromStdString(v.formula_label.caption)) +
                               QLatin1Char('\n') + asked_column(v, 1));
      QCOMPARE(heard.locale.language(), expected_language);
      // While the problem is open the board is as designed: R reads it, no button is added.
      QVERIFY(!h.board().read_aloud_button()->button()->isVisible());
    }
    {  // Figure Formula and Calculate with a hint: the hint as shown and the hidden column.
      Harness h(109, figure_formula);
      h.board().use_speaker(*speaker_, true);
      h.board().game().click_start();
      h.tick(60);
      const BoardView& v = h.view();
      QCOMPARE(h.state().problem.hint_stage, 1);
      const Heard heard = read(h);
      QCOMPARE(heard.text, QString::fromStdString(v.instruction_label.caption) + QLatin1Char('\n') +
                               QString::fromStdString(v.formula_label.caption) + QLatin1Char('\n') +
                               asked_column(v, h.state().problem.missing_column));
      QCOMPARE(heard.locale.language(), expected_language);
    }
    {  // A wrong answer: the worked solution, line by line, as it shows.
      Harness h(107, calculate_value);
      h.board().use_speaker(*speaker_, true);
      h.board().game().click_start();
      h.tick(2);
      for (int k = first_answer_square; k <= last_answer_square; ++k) {
        if (!shows_answer(h, k)) {
          h.board().game().click_square(k);
          break;
        }
      }
      h.tick(40);
      QStringList steps;
      for (const Control& step : h.view().correct_step_label)
        if (step.visible) steps << QString::fromStdString(step.caption);
      QVERIFY(!steps.isEmpty());
      const Heard heard = read(h);
      QCOMPARE(heard.text, steps.join(QLatin1Char('\n')));
      QCOMPARE(heard.locale.language(), expected_language);
      // With the worked solution the Picture button shows, and the button beside it.
      QVERIFY(h.state().shows.picture_button);
      QVERIFY(h.board().read_aloud_button()->button()->isVisible());
    }
  }

  // Without a speaker installed the button stays away, and the board is drawn as designed.
  void no_button_without_a_speaker() {
    Harness h(107, calculate_value);
    h.board().use_speaker(*speaker_, false);
    h.board().game().click_start();
    h.tick(2);
    QVERIFY(!h.board().read_aloud_button()->button()->isVisible());
  }

  // The button never stands over a control of the board: over the game-over panel it goes.
  void the_button_covers_nothing_of_the_board() {
    Harness h(107, calculate_value);
    h.board().use_speaker(*speaker_, true);
    QPushButton* button = h.board().read_aloud_button()->button();
    for (int n = 0; n < 10; ++n) {
      h.board().game().click_start();
      h.tick(2);
      QCOMPARE(button->isVisible(), h.state().shows.picture_button);
      for (int k = first_answer_square; k <= last_answer_square; ++k) {
        if (shows_answer(h, k)) {
          h.board().game().click_square(k);
          break;
        }
      }
      h.tick(25);
    }
    QVERIFY(h.view().chalk_board.visible);
    QVERIFY(!button->isVisible());
    for (QWidget* w : h.board().canvas()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (w == button || w->isHidden() || !button->isVisible()) continue;
      QVERIFY2(!w->geometry().intersects(button->geometry()), qPrintable(w->objectName()));
    }
  }
};

QTEST_MAIN(ReadAloudTest)
#include "read_aloud_test.moc"
