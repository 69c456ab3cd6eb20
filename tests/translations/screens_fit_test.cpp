// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every screen fits its control, in every language the program speaks and in one
// 40 % longer than English: whole games on the board in the three ways to play and in Combat, the
// score summary with and without a promotion, sign-in, splash, goodbye and every help topic. In
// English, fitting leaves every control exactly as its screen made it.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <iterator>
#include <memory>

#include "app/game_settings.h"
#include "app/menus.h"
#include "app/number_text.h"
#include "app/ui/text_fit.h"
#include "board/board_keys.h"
#include "board/ui/board_window.h"
#include "help/help_topics.h"
#include "help/ui/help_window.h"
#include "program/ui/goodbye_window.h"
#include "program/ui/splash_window.h"
#include "records/ui/sign_in_window.h"
#include "summary/ui/score_summary_window.h"
#include "support/fakes.h"
#include "support/pseudo_language.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

struct Harness {
  Harness() {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
  }
  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  RecordingScreens screens;
  FakeHistory history;
  AppContext context{settings, sound, clock, random, screens, history};
};

// The language of a row, put in place for as long as it lives.
class Speaking {
 public:
  explicit Speaking(const QString& language) {
    if (language == QStringLiteral("pseudo")) {
      translator_ = std::make_unique<PseudoLanguage>();
    } else if (language != QStringLiteral("en")) {
      translator_ = std::make_unique<QTranslator>();
      loaded_ =
          translator_->load(QStringLiteral("zenquo_") + language, QStringLiteral(ZENQUO_TRANSLATIONS_DIR));
    }
    if (translator_) QCoreApplication::installTranslator(translator_.get());
  }
  ~Speaking() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
  }
  bool ready() const { return !translator_ || loaded_ || dynamic_cast<PseudoLanguage*>(translator_.get()); }

 private:
  std::unique_ptr<QTranslator> translator_;
  bool loaded_ = false;
};

QString text_of(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  return {};
}

// Every shown text that does not fit its control, and, in English, every control fitting changed.
class Inspector {
 public:
  explicit Inspector(bool english) : english_(english) {}

  void look(QWidget* window, const QString& moment) {
    ++looks;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || text_of(w).isEmpty()) continue;
      if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
      const QString where = moment + QStringLiteral(" / ") + w->objectName() + QStringLiteral(": \"") +
                            text_of(w) +
                            QStringLiteral("\" needs %1 of %2 x %3 at %4 pt")
                                .arg(QFontMetricsF(w->font()).horizontalAdvance(text_of(w)))
                                .arg(text_room(w).width())
                                .arg(text_room(w).height())
                                .arg(w->font().pointSizeF());
      if (!control_text_fits(w)) note(QStringLiteral("does not fit: ") + where);
      if (text_was_fitted(w)) ++fitted;
      if (english_ && text_was_fitted(w)) note(QStringLiteral("changed in English: ") + where);
    }
  }

  void note(const QString& fault) {
    if (!seen_.contains(fault)) faults << fault;
    seen_.insert(fault);
  }

  QStringList faults;
  int looks = 0;
  int fitted = 0;  // controls seen with a font or a wrap of fitting's

 private:
  bool english_;
  QSet<QString> seen_;
};

struct Kind {
  const char* name;
  int game_code;
  WayToPlay way;
  bool combat;
};

const Kind kinds[] = {
    {"calculate value", 101, calculate_value, false},
    {"choose formula", 203, choose_formula, false},
    {"figure formula", 209, figure_formula, false},
    {"combat", 205, calculate_value, true},
};

void tick(Harness& h, BoardWindow& board, int n) {
  for (int i = 0; i < n; ++i) {
    h.clock.advance(0.1);
    board.timer1_tick();
    board.timer2_tick();
  }
}

// The digit that answers wrongly (or rightly) with a square or a formula choice, 0 when none.
int answer_key(BoardWindow& board, WayToPlay way, bool right) {
  const BoardView& v = board.game().view();
  const ProblemFields& p = board.game().state().problem;
  if (way == choose_formula) {
    for (int i = 0; i < 5; ++i) {
      if (!v.function_choice_command[i].visible) continue;
      if ((v.function_choice_label[i].caption == p.correct_formula_text) == right) return i + 1;
    }
    return 0;
  }
  const std::vector<int> order = answer_squares_in_reading_order(board.game().state().shows);
  for (std::size_t k = 0; k < order.size(); ++k) {
    if ((caption_value(v.puzzle_square[order[k]].caption) == p.correct_answer) == right)
      return static_cast<int>(k) + 1;
  }
  return 0;
}

bool start_waits(BoardWindow& board) {
  const BoardView& v = board.game().view();
  return v.start_image.visible && !board.game().state().clock_running;
}

// A whole game: every hint of the first problems, a wrong answer with its solution on even problems
// and a right one on odd, until the scores are asked for.
void play(Harness& h, const Kind& kind, Inspector& inspector) {
  h.settings.game_code = static_cast<std::int16_t>(kind.game_code);
  h.settings.way_to_play = kind.way;
  h.settings.combat_game = kind.combat;
  h.settings.time_trial_game = false;
  h.settings.hint_delay = 5;
  BoardWindow board(h.context);
  for (QTimer* timer : board.findChildren<QTimer*>()) timer->stop();
  board.show();
  const QString name = QString::fromLatin1(kind.name);
  inspector.look(&board, name + QStringLiteral(" loaded"));
  // A one-player game ends in the score summary; Combat ends on its board, with Play Again.
  auto over = [&] {
    return h.screens.count("show_score_summary") > 0 ||
           (kind.combat && board.game().state().start_action == StartAction::play_again);
  };
  for (int step = 0; step < 400 && !over(); ++step) {
    const int problem = board.game().state().problem_number;
    const QString moment = name + QStringLiteral(" problem %1").arg(problem);
    if (start_waits(board)) {
      QTest::keyClick(&board, Qt::Key_Return);
      inspector.look(&board, moment + QStringLiteral(" start pressed"));
      continue;
    }
    if (kind.combat && board.game().view().key_preview) {
      QTest::keyClick(&board, problem % 2 ? Qt::Key_Q : Qt::Key_P);
      inspector.look(&board, moment + QStringLiteral(" buzzed"));
    }
    // The first problems wait for every hint.
    const int waited = problem <= 2 && kind.way == figure_formula ? 22 : 1;
    for (int t = 0; t < waited; ++t) {
      tick(h, board, 10);
      inspector.look(&board, moment + QStringLiteral(" %1 s").arg(t + 1));
    }
    if (const int key = answer_key(board, kind.way, problem % 2 == 1); key != 0 && !start_waits(board)) {
      QTest::keyClick(&board, static_cast<Qt::Key>(Qt::Key_0 + key));
      inspector.look(&board, moment + QStringLiteral(" answered"));
    }
    // Steal time, flashes and the answer's reveal run out.
    tick(h, board, kind.combat ? 120 : 30);
    inspector.look(&board, moment + QStringLiteral(" solved"));
  }
  QVERIFY2(over(), qPrintable(name));
  inspector.look(&board, name + QStringLiteral(" over"));
}

}  // namespace

class ScreensFitTest : public QObject {
  Q_OBJECT

 private slots:
  // One row per language and part, so that each row stays well inside the watchdog's time on a
  // loaded machine under the sanitizers; ctest runs each language as a test of its own.
  void every_text_fits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("part");
    for (const char* language : {"en", "de", "es", "pseudo"}) {
      for (int part = 0; part <= std::ssize(kinds); ++part) {
        const char* part_name = part < std::ssize(kinds) ? kinds[part].name : "screens";
        QTest::addRow("%s/%s", language, part_name) << QString::fromLatin1(language) << part;
      }
    }
  }

  void every_text_fits() {
    QFETCH(QString, language);
    QFETCH(int, part);
    Speaking speaking(language);
    QVERIFY(speaking.ready());
    Inspector inspector(language == QStringLiteral("en"));

    if (part < std::ssize(kinds)) {
      Harness h;
      play(h, kinds[part], inspector);
      if (QTest::currentTestFailed()) return;
      check(language, inspector, 20);
      return;
    }

    // The score summary after a game, and after one that climbs a rank.
    for (const std::int16_t previous : {std::int16_t{100}, std::int16_t{5}}) {
      Harness h;
      h.settings.game_code = 203;
      h.settings.way_to_play = calculate_value;
      for (int g = 0; g < 9; ++g)
        h.history.games.push_back({"Alex Doe", h.clock.today(), 203, false, previous, 30, calculate_value});
      h.settings.last_game_score = 1500;
      h.settings.last_game_saved = false;
      ScoreSummaryWindow summary(h.context);
      for (QTimer* timer : summary.findChildren<QTimer*>()) timer->stop();
      inspector.look(&summary, QStringLiteral("summary after %1").arg(previous));
      for (int t = 0; t < 12; ++t) summary.animation_tick();
      summary.end_promotion();
      inspector.look(&summary, QStringLiteral("summary after %1, ladders shown").arg(previous));
    }

    {
      Harness h;
      SignInWindow sign_in(h.context);
      sign_in.show();
      inspector.look(&sign_in, QStringLiteral("sign-in"));
      SplashWindow splash(h.context);
      splash.show();
      inspector.look(&splash, QStringLiteral("splash"));
      GoodbyeWindow goodbye(h.context);
      goodbye.show();
      inspector.look(&goodbye, QStringLiteral("goodbye"));
    }

    for (const auto* topics : {&help_topics(), &added_help_topics(), &keys_help_topics()}) {
      for (const HelpTopic& topic : *topics) {
        Harness h;
        h.settings.help_topic = static_cast<std::int16_t>(topic.number);
        HelpWindow help(h.context);
        help.show();
        inspector.look(&help, QStringLiteral("help topic %1").arg(topic.number));
      }
    }

    // Four summaries, sign-in, splash, goodbye and every help topic.
    check(language, inspector, 15);
  }

 private:
  static void check(const QString& language, const Inspector& inspector, int least_looks) {
    QVERIFY2(inspector.looks >= least_looks, qPrintable(QString::number(inspector.looks)));
    // The longer language really needed the smaller fonts and the wrapping.
    if (language == QStringLiteral("pseudo")) QVERIFY(inspector.fitted > 0);
    // The test's own message is cut short; each fault goes to the log whole.
    for (const QString& fault : inspector.faults) qWarning().noquote() << fault;
    QVERIFY2(inspector.faults.isEmpty(),
             qPrintable(QString::number(inspector.faults.size()) + QStringLiteral(" faults:\n") +
                        inspector.faults.mid(0, 400).join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(ScreensFitTest)
#include "screens_fit_test.moc"
