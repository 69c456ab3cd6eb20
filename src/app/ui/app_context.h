// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen of the program shares: the settings, the outside world, and the way to the
// other screens.
#include <QString>
#include <functional>

#include "app/answer_store.h"
#include "app/sound.h"
#include "app/text_catalogue.h"
#include "app/ui/language.h"

class QCloseEvent;
class QWidget;

namespace zenquo {

struct GameSettings;
class Clock;
class HistoryStore;
class RandomSource;
class SoundSink;

// The hand-overs between screens. A screen never opens another screen itself; it asks here.
class Screens {
 public:
  virtual ~Screens() = default;
  // Closes the current board or score summary (which must have set its own leaving/reloading
  // flag first, so no quit question is asked) and loads a fresh board for a new game.
  virtual void reload_board() = 0;
  // Closes the board (reloading already set) and opens the score summary.
  virtual void show_score_summary() = 0;
  // Opens the help window for settings.help_topic, or brings an open one to the front unchanged.
  virtual void show_help() = 0;
  // The About box, modal over `parent`.
  virtual void show_about(QWidget* parent) = 0;
  // After the splash: the sign-in screen. After a sign-in: the board.
  virtual void show_sign_in() = 0;
  virtual void show_board_after_sign_in() = 0;
  // The goodbye screen, over whatever is open.
  virtual void show_goodbye() = 0;
  // Ends the program at once: every screen closes without a question.
  virtual void end_program() = 0;
  // The signed-in player's Progress window, starting at the game in the settings; and the Class
  // Report window. Both are windows of their own beside the board or the summary.
  virtual void show_progress() {}
  virtual void show_class_report() {}
};

struct AppContext {
  GameSettings& settings;
  SoundSink& sound;
  const Clock& clock;
  RandomSource& random;
  Screens& screens;
  HistoryStore& history;
  // Every answer the board is given; screens and tests that need no record of them keep none.
  AnswerStore& answers = unkept_answers();
  // The words of the rules, in the language of the screens.
  const TextCatalogue& texts = screen_texts();
};

// "Are You Sure You Want To Quit?", title "Quit?", question icon, Yes/No with No the default.
// True for Yes.
bool confirm_quit(QWidget* parent);

// What a screen the player may close does with a close: a screen already on its way out
// (`leaving`) closes at once. Any other asks the quit question; No keeps it open, Yes runs
// `on_quit` (the screen marks itself as leaving and stops what it runs), lets it close and shows
// the goodbye screen. True when the screen closes.
bool close_or_ask_to_quit(QWidget& screen, QCloseEvent& event, bool leaving, Screens& screens,
                          const std::function<void()>& on_quit = {});

// Plays `cue` when the Sound setting is on.
void play_if_sound_on(const AppContext& context, Cue cue);

// Texts of the quit question; the English ones for tests that answer the box.
inline constexpr Text quit_question = ZQ_TEXT("Quit", "Are You Sure You Want To Quit?");
inline constexpr Text quit_title = ZQ_TEXT("Quit", "Quit?");
inline const QString quit_question_text = QString::fromUtf8(quit_question.source);
inline const QString quit_question_title = QString::fromUtf8(quit_title.source);

}  // namespace zenquo
