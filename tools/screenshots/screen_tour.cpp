// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshots/screen_tour.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/ui/app_context.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/scaled_screen.h"
#include "board/board_game.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "help/ui/help_window.h"
#include "picture/function_picture.h"
#include "picture/ui/picture_window.h"
#include "program/startup.h"
#include "program/ui/goodbye_window.h"
#include "program/ui/splash_window.h"
#include "records/answer_file.h"
#include "records/file_answer_store.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "records/ui/sign_in_window.h"
#include "summary/progress.h"
#include "summary/ui/class_report_window.h"
#include "summary/ui/functions_page.h"
#include "summary/ui/progress_window.h"
#include "summary/ui/score_summary_window.h"
#include "support/stand_ins.h"
#include "support/staying_screens.h"

namespace zenquo::tools {

namespace {

struct World {
  GameSettings settings;
  tools::StillClock clock{5000, {2026, 12, 13}};
  GameRandom random{20261213};
  tools::SilentSound sound;
  tools::StayingScreens screens;
  FileHistoryStore history;
  AppContext context{settings, sound, clock, random, screens, history};
};

const Visit* visitor = nullptr;

void save(QWidget& window, const char* name) {
  window.show();
  QTest::qWait(150);
  (*visitor)(window, name, Grab::window);
}

// What the X server shows of a window, its OpenGL surfaces included (grab() leaves them black).
void save_from_screen(QWidget& window, const char* name) {
  window.show();
  QTest::qWait(8000);
  (*visitor)(window, name, Grab::window_from_screen);
}

// The picture of a problem laid out by hand: a table of eight columns from fixed x and y rows,
// with z from the catalogue, as the board holds it once the problem is over.
void picture_shot(World& w, int code, int way, int variant, int a, int b, int c, const int (&xs)[8],
                  const int (&ys)[8], int wrong_variant, const char* name) {
  w.settings.game_code = static_cast<std::int16_t>(code);
  w.settings.way_to_play = static_cast<WayToPlay>(way);
  ProblemFields problem;
  problem.function_code = static_cast<std::int16_t>(100 + family_of_variant(variant));
  problem.variant_number = static_cast<std::int16_t>(variant);
  problem.uses_x = variant % 2 == 1;
  problem.param_a = static_cast<std::int16_t>(a);
  problem.param_b = static_cast<std::int16_t>(b);
  problem.param_c = static_cast<std::int16_t>(c);
  problem.formula_text = formula_text_for(variant, a, b, c, w.context.texts);
  problem.missing_column = 6;
  SquareCaptions squares;
  for (int column = 1; column <= 8; ++column) {
    squares[x_square(column)] = std::to_string(xs[column - 1]);
    squares[y_square(column)] = std::to_string(ys[column - 1]);
    squares[z_square(column)] = std::to_string(z_value(variant, a, b, c, xs[column - 1], ys[column - 1]));
  }
  if (way == figure_formula) {
    problem.correct_answer = z_value(variant, a, b, c, xs[5], ys[5]);
    squares[z_square(6)] = "?";
  }
  PictureWindow window(picture_of_problem(w.settings, problem, squares, wrong_variant, w.context.texts));
  save_from_screen(window, name);
}

void record(GameSettings& s, const char* name, int code, bool time_trial, int score, int way) {
  s.player_name = name;
  s.game_code = static_cast<std::int16_t>(code);
  set_game_type(s, time_trial ? time_trial_game_type : ten_problem_game);
  s.way_to_play = static_cast<WayToPlay>(way);
  tools::StillClock clock{5000, {2026, 12, 13}};
  // As the board does at the end of a game: it notes the score, and the store keeps the game.
  s.last_game_score = static_cast<std::int16_t>(score);
  FileHistoryStore(s.data_file_path).append(s, s.last_game_score, clock);
}

// A history line of a given day, for histories that span weeks.
void record_on(std::ofstream& file, const std::string& name, int day_of_year, int code, bool time_trial,
               int score, int way) {
  HistoryRecord r;
  r.name = name;
  const int month = 1 + (day_of_year - 1) / 28, day = 1 + (day_of_year - 1) % 28;
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-2026", month, day);
  r.date = date;
  r.game_code = static_cast<std::int16_t>(code);
  r.time_trial = time_trial;
  r.score = static_cast<std::int16_t>(score);
  r.hint_delay = 30;
  r.way_to_play = static_cast<std::int16_t>(way);
  file << format_history_line(r);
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

// A Choose Formula problem on the board, as the whole display shows it: the board's size on the
// screen is the point of the picture.
void screen_shot_of_board(World& w, const char* name) {
  w.settings.game_code = 207;
  w.settings.way_to_play = choose_formula;
  BoardWindow window(w.context);
  window.show();
  // Xvfb runs no window manager to carry out a full-screen request; the window then takes the
  // whole display itself, as a window manager would make it.
  if (window.isFullScreen()) window.setGeometry(window.screen()->geometry());
  window.game().click_start();
  tick(window, w, 30);
  QTest::qWait(400);
  (*visitor)(window, name, Grab::whole_screen);
}

}  // namespace

// A month of Alex Doe's answers in Calculate Value: some functions sure, some still being
// learnt, one not yet, the rest not met; a few in Choose Formula.
void write_functions_answers(const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Per function, its answers in order: R right at the first try without a hint, h right with
  // a hint, w wrong.
  const std::pair<int, const char*> plays[] = {{1, "wRRRR"},   {2, "RwRRR"}, {3, "RRhRRR"}, {4, "RwRh"},
                                               {5, "wRRw"},    {6, "wwhw"},  {7, "RR"},     {8, "hRwR"},
                                               {9, "wwRwhww"}, {10, "Rh"}};
  int n = 0;
  for (const auto& [function, answers] : plays) {
    for (const char* c = answers; *c != 0; ++c, ++n) {
      AnswerRecord a;
      a.player = "Alex Doe";
      a.date = {2026, 11, 2 + n % 28};
      a.time_of_day = 16 * 3600 + n * 61;
      a.function = static_cast<std::int16_t>(function);
      a.variant = static_cast<std::int16_t>(first_variant_of(function));
      a.game_code = static_cast<std::int16_t>(practice_code(function));
      a.right = *c != 'w';
      a.hints = static_cast<std::int16_t>(*c == 'h' ? 1 : 0);
      a.tenths = 120 + n * 7;
      a.points = static_cast<std::int16_t>(a.right ? 100 : -50);
      file << format_answer_line(a);
      a.way_to_play = choose_formula;
      if (function < 4) file << format_answer_line(a);
    }
  }
}

// The Functions page of My Progress, over the answers above.
void functions_shot(const char* name) {
  std::ofstream("functions.txt", std::ios::binary | std::ios::trunc).close();
  write_functions_answers("functions_answers.txt");
  const FileHistoryStore history("functions.txt");
  const FileAnswerStore answers("functions_answers.txt");
  ProgressWindow progress(history, answers, "Alex Doe", {205, calculate_value, false});
  progress.pages()->setCurrentIndex(1);
  save(progress, name);
}

void tour_every_screen(const Visit& visit, bool pictures) {
  visitor = &visit;
  {  // The splash, its title faded in.
    World w;
    start_up(w.settings, w.random, w.history);
    SplashWindow splash(w.context);
    for (int t = 0; t < 60; ++t) splash.tick();
    save(splash, "splash");
  }
  {  // Sign-in, with players who have played before.
    World w;
    start_up(w.settings, w.random, w.history);
    for (const char* name : {"Alex Doe", "Maria Lopez", "Sam", "Priya Shah"})
      record(w.settings, name, 101, false, 900, 0);
    w.settings.known_players = w.history.known_players();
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
  {  // The summary of a practice of weak functions: its score and the functions it drew.
    World w;
    sign_in_as(w, "Alex Doe");
    w.settings.game_code = 212;
    w.settings.practise_weak = true;
    w.settings.last_game_score = 1043;
    w.settings.practised_functions = {9, 2, 12, 5};
    ScoreSummaryWindow summary(w.context);
    save(summary, "score_summary_practice");
  }
  {  // A player's progress after thirty games of Algebra level 4, climbing from VETERAN.
    std::ofstream file("progress.txt", std::ios::binary | std::ios::trunc);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> wobble(-60, 60);
    for (int game = 1; game <= 30; ++game) {
      record_on(file, "Alex Doe", 20 + game * 2, 205, false, 900 + game * 9 + wobble(random), 0);
      if (game % 4 == 0) record_on(file, "Alex Doe", 20 + game * 2, 205, true, 300 + game * 12, 0);
    }
    file.close();
    const FileHistoryStore history("progress.txt");
    ProgressWindow progress(history, "Alex Doe", {205, 0, false});
    save(progress, "progress");
  }
  functions_shot("functions");
  {  // A class report of a dozen players, by name.
    std::ofstream file("class.txt", std::ios::binary | std::ios::trunc);
    const char* names[] = {"Alex Doe",    "Maria Lopez", "Sam",         "Priya Shah",
                           "Doe, Jordan", "Lena Weber",  "Kofi Mensah", "Jun Tanaka",
                           "Emil Novak",  "Hana Zhou",   "Oskar Silva", "Nia Okafor"};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> wobble(-80, 80);
    for (int day = 1; day <= 60; ++day) {
      for (int p = 0; p < 12; ++p) {
        if ((day + p) % 3 != 0) continue;
        const bool time_trial = p % 5 == 4;
        const int code = 202 + p % 6;
        const int base = time_trial ? 250 + 8 * day : 760 + 25 * p + (p % 2 == 0 ? 4 : -2) * day;
        record_on(file, names[p], day, code, time_trial, base + wobble(random), p % 3 == 1 ? 2 : 0);
      }
    }
    file.close();
    const FileHistoryStore history("class.txt");
    ClassReportWindow report({&history});
    save(report, "class_report");

    // The same class by function: each pupil strong in some functions and weak in others, from
    // their answers in Calculate Value, with a roster that lacks two of them.
    std::ofstream answers("class_answers.txt", std::ios::binary | std::ios::trunc);
    std::mt19937 draw(11);
    for (int p = 0; p < 12; ++p) {
      for (int f = 1; f <= function_count; ++f) {
        const int count = static_cast<int>((p * 7 + f * 3) % 9) - 1;
        const double skill = 0.35 + 0.05 * ((p * 5 + 11 * f) % 13) - (p == 3 || p == 8 ? 0.3 : 0.0);
        for (int i = 0; i < count; ++i) {
          AnswerRecord a;
          a.date = {2026, 3, 1 + i};
          a.time_of_day = 36000 + p * 600 + f * 10;
          a.player = names[p];
          a.way_to_play = calculate_value;
          a.function = static_cast<std::int16_t>(f);
          a.game_code = static_cast<std::int16_t>(practice_code(f));
          for (int v = 1; v <= variant_count; ++v) {
            if (family_of_variant(v) == f) {
              a.variant = static_cast<std::int16_t>(v);
              break;
            }
          }
          a.right = std::uniform_real_distribution<double>(0, 1)(draw) < skill;
          a.first_try = true;
          a.points = static_cast<std::int16_t>(a.right ? 110 : -20);
          answers << format_answer_line(a);
        }
      }
    }
    answers.close();
    std::ofstream roster("roster.csv", std::ios::binary | std::ios::trunc);
    roster << "\xEF\xBB\xBFName,Id,Group\r\n";
    for (int p = 0; p < 12; ++p) {
      if (p == 2 || p == 9) continue;
      roster << '"' << names[p] << "\",S-" << 1040 + p * 7 << ",7" << static_cast<char>('a' + p % 2) << "\r\n";
    }
    roster.close();
    ClassReportWindow by_function({&history}, {"class_answers.txt"});
    by_function.set_roster(QStringLiteral("roster.csv"));
    by_function.show_by_function(true);
    save(by_function, "class_report_by_function");
  }
  {  // Help: the Scoring topic.
    World w;
    w.settings.help_topic = 17;
    HelpWindow help(w.context);
    save(help, "help_scoring");
  }
  if (pictures) {  // Pictures of functions, with the table's eight points on them.
    World w;
    const int xs[8] = {-8, -6, -2, 0, 3, 4, 6, 9};
    const int ys[8] = {5, -7, 3, -4, -1, 8, 2, -9};
    picture_shot(w, 118, figure_formula, 30, 1, 1, 0, xs, ys, 0, "picture_pyramid");
    picture_shot(w, 101, figure_formula, 1, 1, 0, 0, xs, ys, 0, "picture_maximum");
    const int narrow_xs[8] = {-5, -4, -2, 0, 1, 2, 3, 5};
    const int narrow_ys[8] = {2, -3, 4, -1, 0, -5, 1, 3};
    picture_shot(w, 222, figure_formula, 32, 1, -2, 1, narrow_xs, narrow_ys, 0, "picture_cubic_level_21");
    picture_shot(w, 209, choose_formula, 14, 2, -1, 0, xs, ys, 3, "picture_wrong_formula");
  }
  {  // The Picture button beside the solution of a problem that is over.
    World w;
    sign_in_as(w, "Alex Doe");
    w.settings.game_code = 209;
    BoardWindow window(w.context);
    window.game().click_start();
    tick(window, w, 40);
    window.game().click_square(answer_square(window.game(), true));
    tick(window, w, 25);
    save(window, "board_picture_button");
  }
  {  // Goodbye.
    World w;
    sign_in_as(w, "Alex Doe");
    GoodbyeWindow goodbye(w.context);
    save(goodbye, "goodbye");
  }
  {  // The board at the size the first start chooses on this display, and full screen.
    World w;
    sign_in_as(w, "Alex Doe");
    zoom_preference().factor = 0;  // nothing kept yet
    choose_first_zoom(board_height);
    screen_shot_of_board(w, "board_first_start");
    zoom_preference().full_screen = true;
    screen_shot_of_board(w, "board_full_screen");
    zoom_preference() = {};
  }
  {  // The sign-in screen and the score summary zoomed to 150 %.
    World w;
    start_up(w.settings, w.random, w.history);
    for (const char* name : {"Alex Doe", "Maria Lopez", "Sam", "Priya Shah"})
      record(w.settings, name, 101, false, 900, 0);
    w.settings.known_players = w.history.known_players();
    zoom_preference().factor = 1.5;
    SignInWindow sign_in(w.context);
    save(sign_in, "sign_in_150");
    sign_in_as(w, "Alex Doe");
    for (int s : {870, 940, 1010, 1085, 1120}) record(w.settings, "Alex Doe", 205, false, s, 0);
    w.settings.game_code = 205;
    ScoreSummaryWindow summary(w.context);
    for (int i = 0; i < 9; ++i) summary.animation_tick();
    save(summary, "score_summary_150");
    zoom_preference() = {};
  }
}

void tour_language_screens(const Visit& visit, const std::string& suffix) {
  visitor = &visit;
    {  // Figure Formula and Calculate with two hints on show.
      World w;
      sign_in_as(w, "Alex Doe");
      w.settings.hint_delay = 10;
      board_shot(w, 214, figure_formula, ("board_hint" + suffix).c_str(), 22);
    }
    {  // A wrong answer and its worked solution.
      World w;
      sign_in_as(w, "Alex Doe");
      w.settings.game_code = 209;
      BoardWindow window(w.context);
      window.game().click_start();
      tick(window, w, 40);
      window.game().click_square(answer_square(window.game(), false));
      tick(window, w, 25);
      save(window, ("board_wrong_answer" + suffix).c_str());
    }
    {  // The score summary after a few games.
      World w;
      sign_in_as(w, "Alex Doe");
      for (int score : {870, 940, 1010, 1085, 1120}) record(w.settings, "Alex Doe", 205, false, score, 0);
      w.settings.game_code = 205;
      ScoreSummaryWindow summary(w.context);
      for (int i = 0; i < 9; ++i) summary.animation_tick();
      save(summary, ("score_summary" + suffix).c_str());
    }
    {  // Help: the topic that explains dropping the remainder.
      World w;
      w.settings.help_topic = 3;
      HelpWindow help(w.context);
      save(help, ("help" + suffix).c_str());
    }
    functions_shot(("functions" + suffix).c_str());
}

void tour_scale_factor_screens(const Visit& visit) {
  visitor = &visit;
  {
    World w;
    sign_in_as(w, "Alex Doe");
    board_shot(w, 207, choose_formula, "board_scale_factor_2", 3);
    w.settings.help_topic = 3;
    auto* help = new HelpWindow(w.context);
    save(*help, "help_scale_factor_2");
    delete help;
  }
}

void tour_high_contrast_screens(const Visit& visit) {
  visitor = &visit;
  {  // Figure Formula and Calculate with a hint on show.
    World w;
    sign_in_as(w, "Alex Doe");
    w.settings.hint_delay = 10;
    board_shot(w, 214, figure_formula, "board_figure_formula_high_contrast", 12);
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
    save(window, "board_wrong_answer_high_contrast");
  }
  {  // Combat: Q has buzzed in, P may not.
    World w;
    w.settings.game_code = 205;
    set_game_type(w.settings, combat_game_type);
    BoardWindow window(w.context);
    window.game().click_start();
    tick(window, w, 30);
    window.game().key_press(U'q');
    tick(window, w, 23);
    save(window, "board_combat_high_contrast");
  }
  {  // The score summary after a few games.
    World w;
    sign_in_as(w, "Alex Doe");
    for (int score : {870, 940, 1010, 1085, 1120}) record(w.settings, "Alex Doe", 205, false, score, 0);
    w.settings.game_code = 205;
    ScoreSummaryWindow summary(w.context);
    for (int i = 0; i < 9; ++i) summary.animation_tick();
    save(summary, "score_summary_high_contrast");
  }
  {  // Help: the Scoring topic.
    World w;
    w.settings.help_topic = 17;
    HelpWindow help(w.context);
    save(help, "help_scoring_high_contrast");
  }
}

}  // namespace zenquo::tools
