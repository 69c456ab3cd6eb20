// Takes a picture of every screen in a state worth showing, for the documentation. Run it under
// a real X server (scripts/screenshots starts one with Xvfb): it writes PNG files into the
// folder named on its command line.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <string>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/shell/goodbye_window.h"
#include "app/shell/splash_window.h"
#include "app/shell/startup.h"
#include "app/sound.h"
#include "app/ui/app_context.h"
#include "board/board_game.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "help/ui/help_window.h"
#include "records/history_file.h"
#include "records/ui/sign_in_window.h"
#include "summary/ui/score_summary_window.h"

using namespace zenquo;

namespace {

class ManualClock final : public Clock {
 public:
  double now() const override { return seconds; }
  LocalDate today() const override { return {2026, 12, 13}; }
  double seconds = 5000;
};

class Silence final : public SoundSink {
 public:
  void play(Cue) override {}
  void beep() override {}
};

// Screens that stay where they are: every picture is of one screen alone.
class StayingScreens final : public Screens {
 public:
  void reload_board() override {}
  void show_score_summary() override {}
  void show_help() override {}
  void show_about(QWidget*) override {}
  void show_sign_in() override {}
  void show_board_after_sign_in() override {}
  void show_goodbye() override {}
  void end_program() override {}
};

struct World {
  GameSettings settings;
  ManualClock clock;
  GameRandom random{20261213};
  Silence sound;
  StayingScreens screens;
  AppContext context{settings, sound, clock, random, screens};
};

QString out_dir;

void save(QWidget& window, const char* name) {
  window.show();
  QTest::qWait(150);
  const QString path = out_dir + "/" + name + ".png";
  window.grab().save(path);
  std::printf("%s\n", qPrintable(path));
}

void record(GameSettings& s, const char* name, int code, bool time_trial, int score, int way) {
  s.player_name = name;
  s.game_code = static_cast<std::int16_t>(code);
  set_game_type(s, time_trial ? time_trial_game_type : ten_problem_game);
  s.way_to_play = static_cast<WayToPlay>(way);
  ManualClock clock;
  append_history_record(s, static_cast<std::int16_t>(score), clock);
}

void sign_in_as(World& w, const char* name) {
  w.settings.player_name = name;
  w.settings.first_name = first_name_of(name);
  w.settings.new_player = false;
  w.settings.figure_tutorial_seen = true;
}

void tick(BoardWindow& window, World& w, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    w.clock.seconds += 0.1;
    window.game().timer1_tick();
    window.game().timer2_tick();
  }
  window.canvas()->sync(window.game().view());
}

int answer_square(const BoardGame& game, bool right) {
  const auto& view = game.view();
  for (int i = 24; i <= 28; ++i) {
    const bool holds = std::stoi(view.puzzle_square[i].caption) == game.state().problem.correct_answer;
    if (holds == right) return i;
  }
  return 24;
}

void board_shot(World& w, int code, int way, const char* name, double wait_seconds) {
  w.settings.game_code = static_cast<std::int16_t>(code);
  w.settings.way_to_play = static_cast<WayToPlay>(way);
  BoardWindow window(w.context);
  window.game().click_start();
  tick(window, w, static_cast<int>(wait_seconds * 10));
  save(window, name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  out_dir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
  QDir().mkpath(out_dir);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());

  {  // The splash, its title faded in.
    World w;
    start_up(w.settings, w.random);
    SplashWindow splash(w.context);
    for (int t = 0; t < 60; ++t) splash.tick();
    save(splash, "splash");
  }
  {  // Sign-in, with players who have played before.
    World w;
    start_up(w.settings, w.random);
    for (const char* name : {"Alex Doe", "Maria Lopez", "Sam", "Priya Shah"}) record(w.settings, name, 101, false, 900, 0);
    load_known_players(w.settings);
    SignInWindow sign_in(w.context);
    save(sign_in, "sign_in");
  }
  {  // A new player's first board, before the first problem.
    World w;
    w.settings.player_name = "Sam";
    w.settings.first_name = "Sam";
    BoardWindow window(w.context);
    save(window, "board_start");
  }
  {  // One problem in each way to play.
    World w;
    sign_in_as(w, "Alex Doe");
    board_shot(w, 107, calculate_value, "board_calculate_value", 3);
    board_shot(w, 207, choose_formula, "board_choose_formula", 3);
    w.settings.hint_delay = 10;
    board_shot(w, 214, figure_formula, "board_figure_formula", 12);
  }
  {  // A wrong answer: the cross, the frame on the right square, and the worked solution.
    World w;
    sign_in_as(w, "Alex Doe");
    w.settings.game_code = 209;
    BoardWindow window(w.context);
    window.game().click_start();
    tick(window, w, 40);
    window.game().click_square(answer_square(window.game(), false));
    tick(window, w, 25);
    save(window, "board_wrong_answer");
  }
  {  // The end of a Ten Problem Game.
    World w;
    sign_in_as(w, "Alex Doe");
    w.settings.game_code = 103;
    BoardWindow window(w.context);
    for (int problem = 1; problem <= 10; ++problem) {
      window.game().click_start();
      tick(window, w, 30 + problem * 5);
      window.game().click_square(answer_square(window.game(), problem != 4));
      tick(window, w, 2);
    }
    tick(window, w, 15);
    save(window, "board_game_over");
  }
  {  // Combat: Q has buzzed in and must answer.
    World w;
    w.settings.game_code = 205;
    set_game_type(w.settings, combat_game_type);
    BoardWindow window(w.context);
    window.game().click_start();
    tick(window, w, 30);
    window.game().key_press(U'q');
    tick(window, w, 23);
    save(window, "board_combat");
  }
  {  // The score summary after a few games, and a promotion.
    World w;
    sign_in_as(w, "Alex Doe");
    const int scores[] = {870, 940, 1010, 1085, 1120};
    for (int s : scores) record(w.settings, "Alex Doe", 205, false, s, 0);
    w.settings.game_code = 205;
    ScoreSummaryWindow summary(w.context);
    for (int i = 0; i < 9; ++i) summary.animation_tick();
    save(summary, "score_summary");
  }
  {
    World w;
    sign_in_as(w, "Maria Lopez");
    for (int i = 0; i < 10; ++i) record(w.settings, "Maria Lopez", 110, false, 880 + 3 * i, 2);
    record(w.settings, "Maria Lopez", 110, false, 1240, 2);
    w.settings.game_code = 110;
    w.settings.way_to_play = figure_formula;
    ScoreSummaryWindow summary(w.context);
    save(summary, "promotion");
  }
  {  // Help: the Scoring topic.
    World w;
    w.settings.help_topic = 17;
    HelpWindow help(w.context);
    save(help, "help_scoring");
  }
  {  // Goodbye.
    World w;
    sign_in_as(w, "Alex Doe");
    GoodbyeWindow goodbye(w.context);
    save(goodbye, "goodbye");
  }
  return 0;
}
