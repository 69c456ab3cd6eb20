// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page sees of the rules. The page forwards ticks and keys and draws the state it reads
// back; the rules decide everything, as they do for the desktop's windows.
#include <emscripten/bind.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <memory>
#include <optional>

#include "app/colour.h"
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

// One run of the game: its settings, its chance and the sign-in screen's rules. The history file
// is "vexdata.txt" in the page's file system, which the page fills from the browser's storage
// before start-up and keeps there after every write.
class Game {
 public:
  // What the program does before the splash; false when the history could not be opened.
  bool start_up() {
    const bool opened = zenquo::start_up(settings_, random_, history_);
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

 private:
  GameSettings settings_;
  GameRandom random_;
  FileHistoryStore history_;  // the page's "vexdata.txt"
  std::unique_ptr<PlayerList> players_;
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
