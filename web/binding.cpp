// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page sees of the rules. The page forwards ticks and keys and draws the state it reads
// back; the rules decide everything, as they do for the desktop's windows.
#include <emscripten/bind.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/clock.h"
#include "app/colour.h"
#include "app/picture.h"
#include "app/sound.h"
#include "board/board_game.h"
#include "board/board_speech.h"
#include "board/board_view.h"
#include "records/answer_file.h"
#include "records/file_answer_store.h"
#include "records/file_history_store.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/text_catalogue.h"
#include "browser_unicode.h"
#include "program/program_texts.h"
#include "program/splash_rules.h"
#include "program/startup.h"
#include "records/file_history_store.h"
#include "records/sign_in_rules.h"
#include "records/ui/sign_in_texts.h"

namespace {

using namespace zenquo;

std::string css_colour(const Rgb& c) {
  return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

// The catalogue the rules word their texts with: the desktop's translations of the language in
// use, handed in by the page as [context, source, translation] triples; English is the sources.
class PageTexts final : public TextCatalogue {
 public:
  std::string text(const Text& text) const override {
    const auto found = translations_.find({text.context, text.source});
    return found == translations_.end() ? text.source : found->second;
  }
  bool brackets_negative_operands() const override { return zenquo::brackets_negative_operands(language_); }

  void use(const std::string& language, const std::vector<std::string>& triples) {
    language_ = language;
    translations_.clear();
    for (std::size_t k = 0; k + 2 < triples.size(); k += 3)
      translations_[{triples[k], triples[k + 1]}] = triples[k + 2];
  }
  const std::string& language() const { return language_; }

 private:
  std::string language_ = "en";
  std::map<std::pair<std::string, std::string>, std::string> translations_;
};

PageTexts& page_texts() {
  static PageTexts texts;
  return texts;
}

void use_language(const std::string& language, const std::vector<std::string>& triples) {
  page_texts().use(language, triples);
}

std::string language() { return page_texts().language(); }

// The splash: the animation runs on the page's 100 ms timer, and any key or tap ends it.
class Splash {
 public:
  // One tick; true when the drum roll starts now.
  bool tick() {
    const SplashTickResult result = splash_tick(state_);
    hand_over_ = hand_over_ || result.hand_over;
    return result.play_drum_roll;
  }
  // A key or a tap. True when the splash hands over to the sign-in screen now.
  bool key() {
    const bool now = splash_key_pressed(state_);
    hand_over_ = hand_over_ || now;
    return now;
  }
  bool handed_over() const { return hand_over_; }
  int ticks() const { return state_.splash_tick; }
  bool bulbs_visible() const { return state_.bulbs_visible; }
  bool title_visible() const { return state_.title_visible; }
  std::string quillory_colour() const { return css_colour(state_.quillory_colour); }
  std::string quillory_shadow_colour() const { return css_colour(state_.quillory_black_colour); }
  std::string title_colour() const { return css_colour(state_.title_colour); }
  std::string title_shadow_colour() const { return css_colour(state_.title_black_colour); }
  std::string background() const { return css_colour(splash_blue); }
  std::string quillory() const { return page_texts().text(program_text::quillory); }
  std::string title() const { return page_texts().text(program_text::splash_title); }
  std::string press_any_key() const { return page_texts().text(program_text::press_any_key); }

 private:
  SplashState state_;
  bool hand_over_ = false;
};

// The page's clock: the page sets it from its own before every event it forwards, so a test can
// move it tick by tick.
class PageClock final : public Clock {
 public:
  double now() const override { return now_; }
  LocalDate today() const override { return today_; }
  int time_of_day() const override {
    const long seconds = static_cast<long>(std::floor(now_ - day_started_));
    return static_cast<int>(((seconds % 86400) + 86400) % 86400);
  }
  void set(double seconds) { now_ = seconds; }
  // The date, and the time of day at the reading `seconds`, from which later times of day follow.
  void set(double seconds, int year, int month, int day, int time_of_day) {
    now_ = seconds;
    today_ = {year, month, day};
    day_started_ = seconds - time_of_day;
  }

 private:
  double now_ = 0;
  double day_started_ = 0;
  LocalDate today_{2026, 1, 1};
};

// The cues the rules asked for since the page last looked: the page plays them.
class PageSound final : public SoundSink {
 public:
  void play(Cue cue) override { cues_.emplace_back(cue_file(cue)); }
  void beep() override { cues_.emplace_back(beep_file); }
  std::vector<std::string> take() { return std::exchange(cues_, {}); }

 private:
  std::vector<std::string> cues_;
};

void json_string(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void json_colour(std::string& out, const Rgb& c) {
  out += '"' + css_colour(c) + '"';
}

// What a click on the control does, for the page to forward: "square 3", "choice 1", "start",
// "skip", "player"; empty for a control that takes no click.
std::string role_of(const BoardView& v, const Control& c) {
  for (std::size_t i = 0; i < v.puzzle_square.size(); ++i)
    if (&c == &v.puzzle_square[i]) return "square " + std::to_string(i);
  for (std::size_t i = 0; i < v.function_choice_command.size(); ++i)
    if (&c == &v.function_choice_command[i] || &c == &v.function_choice_label[i]) return "choice " + std::to_string(i);
  if (&c == &v.start_image) return "start";
  // The start button's caption and panel press it too.
  if (&c == &v.start_label || &c == &v.start_background_panel) return "start part";
  if (&c == &v.skip_problem_command) return "skip";
  if (&c == &v.picture_command) return "picture";
  for (const Control* player : {&v.q_player_label, &v.p_player_label, &v.q_player_score_label, &v.p_player_score_label,
                                &v.q_combat_instructions_label, &v.p_combat_instructions_label})
    if (&c == player) return "player";
  return {};
}

// Whether a click on the control would answer or start now, from the board's own state.
bool takes_click(const BoardGame& board, const std::string& role) {
  if (role.rfind("square ", 0) == 0) return board.square_takes_answer(std::stoi(role.substr(7)));
  if (role.rfind("choice ", 0) == 0) return board.choice_takes_answer(std::stoi(role.substr(7)));
  if (role == "start") return board.start_takes_click();
  return false;
}

void json_flag(std::string& out, const char* name, bool value) {
  out += ",\"";
  out += name;
  out += "\":";
  out += value ? "true" : "false";
}

void json_number(std::string& out, const char* name, double value) {
  char number[32];
  std::snprintf(number, sizeof number, "%.6g", value);
  out += ",\"";
  out += name;
  out += "\":";
  out += number;
}

// What a screen reader calls the control: the desktop's names for the squares, the formula line,
// the formula choices and the start button; any other control is read by its caption.
std::string spoken_name(const BoardGame& board, bool hints, const Control& c) {
  const BoardView& v = board.view();
  const TextCatalogue& texts = page_texts();
  for (int i = 0; i < static_cast<int>(v.puzzle_square.size()); ++i)
    if (&c == &v.puzzle_square[static_cast<std::size_t>(i)]) return square_name(board.state(), i, texts);
  for (int i = 0; i < static_cast<int>(v.function_choice_command.size()); ++i)
    if (&c == &v.function_choice_command[static_cast<std::size_t>(i)]) return formula_choice_name(board.state(), i, texts);
  if (&c == &v.formula_label) return formula_line_name(v, hints, texts);
  if (&c == &v.start_image) return start_button_name(v);
  return c.caption;
}

// Every control of the board in the order the board is stacked, each as the desktop's canvas
// draws it, as JSON; `inside` is the place in the list of the control it lies in, or -1.
std::string board_json(const BoardGame& board, bool hints, const std::vector<std::string>& announcements) {
  const BoardView& v = board.view();
  const std::vector<Stacked> order = stacking_order(v);
  std::string out = "{\"controls\":[";
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Control& c = *order[k].control;
    int inside = -1;
    for (std::size_t j = 0; j < k; ++j)
      if (order[j].control == order[k].inside) inside = static_cast<int>(j);
    if (k > 0) out += ',';
    const std::string role = role_of(v, c);
    out += "{\"role\":";
    json_string(out, role);
    json_number(out, "inside", inside);
    json_number(out, "kind", static_cast<int>(c.kind));
    json_flag(out, "visible", c.visible);
    out += ",\"caption\":";
    json_string(out, c.caption);
    json_number(out, "left", c.left);
    json_number(out, "top", c.top);
    json_number(out, "width", c.width);
    json_number(out, "height", c.height);
    out += ",\"fore\":";
    json_colour(out, c.fore);
    out += ",\"back\":";
    json_colour(out, c.back);
    json_flag(out, "transparent", c.transparent);
    json_flag(out, "enabled", c.enabled);
    json_flag(out, "checked", c.checked);
    json_flag(out, "hand", c.pointer == Pointer::hand);
    json_flag(out, "takes", takes_click(board, role));
    out += ",\"name\":";
    json_string(out, spoken_name(board, hints, c));
    out += ",\"font\":";
    json_string(out, c.font_family);
    json_number(out, "size", c.font_size);
    json_flag(out, "bold", c.bold);
    json_flag(out, "italic", c.italic);
    json_flag(out, "centred", c.centred);
    out += ",\"picture\":";
    json_string(out, picture_file_name(c.picture));
    out += '}';
  }
  out += "],\"announcements\":[";
  for (std::size_t k = 0; k < announcements.size(); ++k) {
    if (k > 0) out += ',';
    json_string(out, announcements[k]);
  }
  out += "]";
  json_flag(out, "gameOver", board.state().shows.game_over);
  out += "}";
  return out;
}

// One run of the game: its settings, its chance and the sign-in screen's rules. The history file
// is "vexdata.txt" in the page's file system, which the page fills from the browser's storage
// before start-up and keeps there after every write.
class Game {
 public:
  // What the program does before the splash; false when the history could not be opened.
  bool start_up() {
    const bool opened = zenquo::start_up(settings_, *random_, history_);
    players_ = std::make_unique<PlayerList>(settings_.known_players, browser_unicode());
    return opened;
  }

  // The sign-in screen's words.
  std::string sign_in_text(const std::string& which) const {
    const Text* text = which == "welcome"       ? &sign_in_words::welcome
                       : which == "please"      ? &sign_in_words::please_sign_in
                       : which == "first-time"  ? &sign_in_words::first_time
                       : which == "otherwise"   ? &sign_in_words::otherwise
                       : which == "ok"          ? &sign_in_words::ok
                       : which == "exit"        ? &sign_in_words::exit
                                                : nullptr;
    return text == nullptr ? std::string() : page_texts().text(*text);
  }

  // The sign-in list, in its order.
  int player_rows() const { return players_ ? static_cast<int>(players_->size()) : 0; }
  std::string player_row(int row) const { return players_->name(static_cast<std::size_t>(row)); }
  int first_row_starting_with(const std::string& typed) const {
    const auto row = players_ ? players_->first_row_starting_with(typed) : std::nullopt;
    return row ? static_cast<int>(*row) : -1;
  }

  // Empty when the typed name may sign in; otherwise the refusal box's title and message.
  std::vector<std::string> refusal(const std::string& typed) const {
    const auto refused = check_typed_name(typed, settings_.known_players, page_texts(), browser_unicode());
    if (!refused) return {};
    return {refused->title, refused->message};
  }
  void sign_in_typed(const std::string& typed) { zenquo::sign_in_typed(settings_, typed, browser_unicode()); }
  void sign_in_listed(int row) { zenquo::sign_in_listed(settings_, player_row(row), history_); }
  std::string player_name() const { return settings_.player_name; }
  // The goodbye screen's words: the greeting carries the first name (empty before anyone signed in).
  std::string goodbye_text(const std::string& which) const {
    if (which == "goodbye") return zenquo::goodbye_text(settings_.first_name, page_texts());
    if (which == "enjoy") return page_texts().text(program_text::enjoy);
    if (which == "exit") return page_texts().text(program_text::exit);
    return {};
  }
  bool new_player() const { return settings_.new_player; }

  // A run whose chance comes out the same on every machine, for the tests that replay a game:
  // set before start-up, from the page only when a test asks for it.
  void use_seed(double seed) { random_ = std::make_unique<SeededRandom>(static_cast<std::uint64_t>(seed)); }
  // The game the next board plays, as the menus choose it.
  void choose_game(int code, int way, int type) {
    settings_.game_code = static_cast<std::int16_t>(code);
    settings_.way_to_play = static_cast<WayToPlay>(way);
    set_game_type(settings_, static_cast<GameType>(type));
  }

  // The board, after signing in: a fresh game of the player's game.
  void open_board(double seconds, int year, int month, int day, int time_of_day) {
    clock_.set(seconds, year, month, day, time_of_day);
    board_ = std::make_unique<BoardGame>(settings_, sound_, clock_, *random_, history_, page_texts(), answers_);
    board_->load();
    last_ = board_->state();
    announcements_.clear();
  }
  // The board as it is now, and what a screen reader must hear of what changed since the last look.
  std::string board_view() {
    if (!board_) return "{}";
    std::string json = board_json(*board_, settings_.way_to_play == figure_formula, announcements_);
    announcements_.clear();
    return json;
  }
  // What the player does and the board's two 100 ms timers, each at the page clock's reading.
  void click_start(double seconds) { at(seconds, [this] { board_->click_start(); }); }
  void click_square(double seconds, int i) { at(seconds, [this, i] { board_->click_square(i); }); }
  void click_formula_choice(double seconds, int i) { at(seconds, [this, i] { board_->click_formula_choice(i); }); }
  void click_skip(double seconds) { at(seconds, [this] { board_->click_skip(); }); }
  void click_player(double seconds) { at(seconds, [this] { board_->click_player_panel(); }); }
  void press_key(double seconds, int key) { at(seconds, [this, key] { board_->press_key(static_cast<char32_t>(key)); }); }
  void tick(double seconds) {
    at(seconds, [this] {
      board_->timer1_tick();
      board_->timer2_tick();
    });
  }
  std::vector<std::string> take_cues() { return sound_.take(); }

 private:
  template <class Event>
  void at(double seconds, Event&& event) {
    if (!board_) return;
    clock_.set(seconds);
    // Each event's announcements in their order, as the desktop says them after each event.
    const bool hints = settings_.way_to_play == figure_formula;
    event();
    for (std::string& line : board_announcements(last_, board_->state(), hints, page_texts()))
      announcements_.push_back(std::move(line));
    last_ = board_->state();
  }

  GameSettings settings_;
  std::unique_ptr<RandomSource> random_ = std::make_unique<GameRandom>();
  std::unique_ptr<PlayerList> players_;
  PageClock clock_;
  PageSound sound_;
  FileHistoryStore history_;
  FileAnswerStore answers_{answer_file_path(history_file_name)};
  std::unique_ptr<BoardGame> board_;
  BoardState last_;
  std::vector<std::string> announcements_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(zenquo) {
  emscripten::class_<Game>("Game")
      .constructor<>()
      .function("startUp", &Game::start_up)
      .function("signInText", &Game::sign_in_text)
      .function("playerRows", &Game::player_rows)
      .function("playerRow", &Game::player_row)
      .function("firstRowStartingWith", &Game::first_row_starting_with)
      .function("refusal", &Game::refusal)
      .function("signInTyped", &Game::sign_in_typed)
      .function("signInListed", &Game::sign_in_listed)
      .function("playerName", &Game::player_name)
      .function("goodbyeText", &Game::goodbye_text)
      .function("useSeed", &Game::use_seed)
      .function("chooseGame", &Game::choose_game)
      .function("clickPlayer", &Game::click_player)
      .function("openBoard", &Game::open_board)
      .function("boardView", &Game::board_view)
      .function("clickStart", &Game::click_start)
      .function("clickSquare", &Game::click_square)
      .function("clickFormulaChoice", &Game::click_formula_choice)
      .function("clickSkip", &Game::click_skip)
      .function("pressKey", &Game::press_key)
      .function("tick", &Game::tick)
      .function("takeCues", &Game::take_cues)
      .function("newPlayer", &Game::new_player);
  emscripten::register_vector<std::string>("StringList");
  emscripten::function("useLanguage", &use_language);
  emscripten::function("language", &language);
  emscripten::class_<Splash>("Splash")
      .constructor<>()
      .function("tick", &Splash::tick)
      .function("key", &Splash::key)
      .function("handedOver", &Splash::handed_over)
      .function("ticks", &Splash::ticks)
      .function("bulbsVisible", &Splash::bulbs_visible)
      .function("titleVisible", &Splash::title_visible)
      .function("quilloryColour", &Splash::quillory_colour)
      .function("quilloryShadowColour", &Splash::quillory_shadow_colour)
      .function("titleColour", &Splash::title_colour)
      .function("titleShadowColour", &Splash::title_shadow_colour)
      .function("background", &Splash::background)
      .function("quillory", &Splash::quillory)
      .function("title", &Splash::title)
      .function("pressAnyKey", &Splash::press_any_key);
}
