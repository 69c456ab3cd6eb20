// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/qt_values.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/settings_file.h"

namespace zenquo {

namespace {

// Commands are told apart by kind and index together, so each numbered entry (level 1 to 21,
// function 0 to 20 and so on) gets its own slot in actions_; a second command with the same pair
// replaces the first in the map.
std::pair<int, int> key_of(const MenuCommand& c) { return {static_cast<int>(c.kind), c.index}; }

// The menu bar's titles keep their designed look: Alt and a letter open each one, and the letters
// are underlined only once the player reaches for them, with Alt held or the bar opened from the
// keyboard (Alt alone or F10), as desktop programs show them. A click anywhere, or the bar left,
// takes the underlines away again.
class MnemonicStyle final : public QProxyStyle {
 public:
  // The style is a child of the bar and dies with it. The filter is installed on the whole
  // application because the bar's menus are windows of their own, and their keys would not pass
  // through the bar.
  explicit MnemonicStyle(QMenuBar* bar) : bar_(bar) {
    setParent(bar);
    qApp->installEventFilter(this);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    // The bar asks this hint each time it paints its titles, so a repaint alone is enough to show
    // or hide the underlines.
    if (hint == SH_UnderlineShortcut) return shown_ ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

 protected:
  // Only key, mouse-press, focus, hide and deactivation events can change whether the underlines
  // show. Every event is passed on, because false is always returned, so the filter never swallows
  // input.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::FocusIn && type != QEvent::Hide && type != QEvent::WindowDeactivate)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events of other windows, such as another screen's menu bar, leave this bar's underlines
    // alone.
    if (widget == nullptr || !belongs(widget)) return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Alt counts as held from its press until its release.
      if (key->key() == Qt::Key_Alt) alt_held_ = type == QEvent::KeyPress;
      // A press of Alt, of F10 or of any Alt chord puts the bar in keyboard mode; a release never
      // does.
      if (type == QEvent::KeyPress && (key->key() == Qt::Key_Alt || key->key() == Qt::Key_F10 ||
                                       (key->modifiers() & Qt::AltModifier)))
        keyboard_ = true;
    }
    if (type == QEvent::MouseButtonPress) keyboard_ = false;
    // In keyboard mode the underlines stay only while a title is active. For example, Alt then
    // Escape leaves no active title, so they go.
    show(alt_held_ || (keyboard_ && bar_->activeAction() != nullptr));
    // The bar answers the key itself (it enters or leaves its keyboard mode): look again after.
    QTimer::singleShot(0, this, [this] { follow(); });
    return false;
  }

 public:
  // F10, a shortcut of the window, opened the first menu.
  void opened_from_keyboard() {
    // The first menu is made active only after this call, so the underlines are shown at once. The
    // deferred follow() then finds the active title and keeps them.
    keyboard_ = true;
    show(true);
    QTimer::singleShot(0, this, [this] { follow(); });
  }

 private:
  // The bar's window, the bar and its menus.
  bool belongs(const QWidget* widget) const {
    // A menu's popup is its own window, but its parent chain leads up to the bar, which the loop
    // below finds.
    if (widget->window() == bar_->window()) return true;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
      if (w == bar_) return true;
    return false;
  }

  void follow() {
    // Keyboard mode ends once Alt is up and no title is active, for instance after the bar's own
    // keyboard mode was left with Escape.
    if (keyboard_ && !alt_held_ && bar_->activeAction() == nullptr) keyboard_ = false;
    show(alt_held_ || keyboard_);
  }

  void show(bool shown) {
    // The bar is repainted only when the answer changes.
    if (shown == shown_) return;
    shown_ = shown;
    bar_->update();
  }

  QMenuBar* bar_;
  bool alt_held_ = false;
  bool keyboard_ = false;
  bool shown_ = false;
};

// The first letter, unless a translation marked another (where the first would clash with a key
// of the screen).
QString mnemonic(const QString& caption) {
  // For example, "Level" becomes "&Level", while a caption that already holds an '&' is kept as it
  // is.
  return caption.contains(QLatin1Char('&')) ? caption : QLatin1Char('&') + caption;
}

// A caption in the language in use, and a menu title with its Alt letter.
std::function<QString()> worded(const Text& text) {
  // The Text is captured and looked up on every call, so redo_captions() gets each caption in the
  // language in use at that moment.
  return [text] { return screen_text(text); };
}
std::function<QString()> title(const Text& text) {
  return [text] { return mnemonic(screen_text(text)); };
}

// A caption that is the same in every language.
std::function<QString()> fixed(const QString& caption) {
  return [caption] { return caption; };
}

}  // namespace

// The object is a child of the bar and is deleted with it. Every entry made below records its
// caption in captions_ in order of making, and every command entry records its action in actions_.
GameMenuBar::GameMenuBar(QMenuBar* bar, MenuScreen screen, std::function<void(const MenuCommand&)> on_command)
    : QObject(bar), on_command_(std::move(on_command)) {
  const bool board = screen == MenuScreen::board;

  QMenu* level = add_menu(bar, title(menu_text::level_menu));
  // The object names of some menus differ between the two screens in their capital letter only.
  level->setObjectName(board ? QStringLiteral("level_menu") : QStringLiteral("Level_menu"));
  QMenu* algebra = add_menu(level, worded(menu_text::algebra_game_menu));
  algebra->setObjectName(QStringLiteral("algebra_game_menu"));
  // These 21 entries match the loop in apply() that reads m.levelxy[1] to [21]; a change to the
  // count must be made in both places.
  for (int n = 1; n <= 21; ++n)
    add(
        algebra, [screen, n] { return to_qstring(level_caption(screen, n, screen_texts())); },
        {MenuCommand::level, n}, true);
  individual_menu_ = add_menu(level, worded(menu_text::individual_menu));
  individual_menu_->setObjectName(QStringLiteral("individualxy_menu"));
  // There are 21 entries, 0 to 20, read from m.functionxy in apply().
  for (int i = 0; i <= 20; ++i)
    add(
        individual_menu_, [i] { return to_qstring(function_caption(i, screen_texts())); },
        {MenuCommand::function, i}, true);
  level->addSeparator();
  add(level, worded(menu_text::practise_weak), {MenuCommand::practise_weak}, true);

  QMenu* ways = add_menu(bar, title(menu_text::ways_menu));
  ways->setObjectName(QStringLiteral("ways_menu"));
  // The three ways are read from m.ways_play[0..2] in apply().
  for (int i = 0; i < 3; ++i)
    add(
        ways, [i] { return to_qstring(way_caption(i, screen_texts())); }, {MenuCommand::way, i}, true);

  QMenu* options = add_menu(bar, title(menu_text::options_menu));
  options->setObjectName(QStringLiteral("Options_menu"));
  add(options, worded(menu_text::ten_problem), {MenuCommand::ten_problem}, true);
  add(options, worded(menu_text::time_trial), {MenuCommand::time_trial}, true);
  add(options, worded(menu_text::combat), {MenuCommand::combat}, true);
  options->addSeparator();
  // Progress and the class report open windows, so they carry no check mark.
  add(options, worded(menu_text::progress), {MenuCommand::progress}, false);
  add(options, worded(menu_text::class_report), {MenuCommand::class_report}, false);

  QMenu* settings = add_menu(bar, title(menu_text::settings_menu));
  settings->setObjectName(QStringLiteral("settings_menu"));
  QMenu* sound = add_menu(settings, worded(menu_text::sound_menu));
  sound->setObjectName(QStringLiteral("sound_menu"));
  add(
      sound, [] { return to_qstring(sound_caption(0, screen_texts())); }, {MenuCommand::sound_on}, true);
  add(
      sound, [] { return to_qstring(sound_caption(1, screen_texts())); }, {MenuCommand::sound_off}, true);
  hint_delay_menu_ = add_menu(settings, worded(menu_text::hint_delay_menu));
  hint_delay_menu_->setObjectName(QStringLiteral("hint_delay_list"));
  // There are 13 delays, 0 to 12, read from m.hint_delay in apply().
  for (int i = 0; i <= 12; ++i)
    add(
        hint_delay_menu_, [screen, i] { return to_qstring(hint_delay_caption(screen, i, screen_texts())); },
        {MenuCommand::hint_delay, i}, true);
  settings->addSeparator();
  // These entries show the same keys that add_screen_size_keys() binds on the window, and they are
  // never checked.
  for (const auto& [kind, caption] : {std::pair{MenuCommand::zoom_in, menu_text::zoom_in},
                                      {MenuCommand::zoom_out, menu_text::zoom_out},
                                      {MenuCommand::actual_size, menu_text::actual_size},
                                      {MenuCommand::full_screen, menu_text::full_screen}})
    add(settings, worded(caption), {kind}, false)->setShortcuts(screen_size_keys(kind));
  QMenu* time = add_menu(settings, worded(menu_text::time_menu));
  time->setObjectName(QStringLiteral("time_menu"));
  // Each entry's index is the TimeAllowance value that kept_time_allowance() casts back.
  for (int i = 0; i < time_allowance_count; ++i)
    add(
        time, [i] { return to_qstring(time_caption(i, screen_texts())); }, {MenuCommand::time, i}, true);
  add_language_menu(settings);
  add_look_menu(settings);

  QMenu* help = add_menu(bar, title(menu_text::help_menu));
  help->setObjectName(board ? QStringLiteral("help_menu") : QStringLiteral("Help_menu"));
  // Each entry's caption is looked up again by its place in the list, in the language in use.
  const std::vector<HelpEntry> entries = help_entries(screen, screen_texts());
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const HelpEntry& entry = entries[k];
    // On the board, the Glossary submenu is placed just above the About entry.
    if (entry.command.kind == MenuCommand::about && board) {
      QMenu* glossary = add_menu(help, worded(menu_text::glossary_menu));
      glossary->setObjectName(QStringLiteral("glossary_menu"));
      const std::vector<HelpEntry> glossary_list = glossary_entries(screen_texts());
      for (std::size_t g = 0; g < glossary_list.size(); ++g)
        add(
            glossary, [g] { return to_qstring(glossary_entries(screen_texts())[g].caption); },
            glossary_list[g].command, false);
    }
    add(
        help, [screen, k] { return to_qstring(help_entries(screen, screen_texts())[k].caption); },
        entry.command, false);
  }
  const std::vector<HelpEntry> added = added_help_entries(screen_texts());
  for (std::size_t k = 0; k < added.size(); ++k) {
    QAction* action = add(
        help, [k] { return to_qstring(added_help_entries(screen_texts())[k].caption); }, added[k].command,
        false);
    // The entry of the keys topic takes F1 as its shortcut; this is matched by index only.
    if (added[k].command.index == keyboard_help_topic) action->setShortcut(QKeySequence(Qt::Key_F1));
  }

  // Exit sits on the bar itself, as a command rather than a menu.
  const Caption exit_caption = title(menu_text::exit_menu);
  QAction* exit = bar->addAction(exit_caption());
  captions_.emplace_back(exit, exit_caption);
  exit->setObjectName(board ? QStringLiteral("exit_menu") : QStringLiteral("Exit_menu"));
  actions_[key_of({MenuCommand::exit})] = exit;
  connect(exit, &QAction::triggered, this, [this] { on_command_({MenuCommand::exit}); });
  // F10 and the underline style are set up last, once every title is on the bar.
  add_window_keys(bar);
}

// F10 opens the first menu, as on most desktops (Alt on its own reaches the bar through the
// style). It belongs to the window, not to a menu, so no menu shows an entry for it. (F1, the
// help topic of the keys, is the shortcut of that topic's entry in the Help menu.)
void GameMenuBar::add_window_keys(QMenuBar* bar) {
  // The style's parent is the bar, so setStyle() leaves its lifetime to the bar.
  auto* style = new MnemonicStyle(bar);
  bar->setStyle(style);
  QWidget* window = bar->window();
  auto* first_menu = new QAction(window);
  first_menu->setObjectName(QStringLiteral("open_menu_bar"));
  first_menu->setShortcut(QKeySequence(Qt::Key_F10));
  // WindowShortcut lets F10 work from any widget of the window, not only the bar.
  first_menu->setShortcutContext(Qt::WindowShortcut);
  window->addAction(first_menu);
  connect(first_menu, &QAction::triggered, bar, [bar, style] {
    style->opened_from_keyboard();
    // Making the first title active opens its menu, as a press of Alt and then Down would. The
    // check covers a bar with no titles.
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().constFirst());
  });
}

// The submenu's title is the text of its menuAction(), so that action is the one recorded for
// redo_captions().
QMenu* GameMenuBar::add_menu(QMenu* menu, Caption caption) {
  QMenu* added = menu->addMenu(caption());
  captions_.emplace_back(added->menuAction(), std::move(caption));
  return added;
}

QMenu* GameMenuBar::add_menu(QMenuBar* bar, Caption caption) {
  QMenu* added = bar->addMenu(caption());
  captions_.emplace_back(added->menuAction(), std::move(caption));
  return added;
}

void GameMenuBar::add_language_menu(QMenu* settings) {
  language_menu_ = add_menu(settings, worded(menu_text::language_menu));
  language_menu_->setObjectName(QStringLiteral("language_menu"));
  // The group is exclusive, so checking one language unchecks the rest.
  languages_ = new QActionGroup(language_menu_);
  auto add_choice = [this](const QString& code, Caption caption) {
    QAction* choice = language_menu_->addAction(caption());
    captions_.emplace_back(choice, std::move(caption));
    choice->setCheckable(true);
    choice->setData(code);
    // The desktop choice has an empty code, so its object name uses "desktop" instead.
    choice->setObjectName(QStringLiteral("language_") + (code.isEmpty() ? QStringLiteral("desktop") : code));
    languages_->addAction(choice);
    connect(choice, &QAction::triggered, this, [code] { choose_language(code); });
  };
  // show_language_choice() compares each entry's code with chosen_language(), so an empty chosen
  // value checks this entry.
  add_choice(QString(), worded(menu_text::desktop_language));
  language_menu_->addSeparator();
  // A language's own name is the same in every language, so it is never looked up again.
  for (const SpokenLanguage& language : spoken_languages()) add_choice(language.code, fixed(language.name));
  show_language_choice();
}

void GameMenuBar::add_look_menu(QMenu* settings) {
  look_menu_ = add_menu(settings, worded(menu_text::look_menu));
  look_menu_->setObjectName(QStringLiteral("look_menu"));
  looks_ = new QActionGroup(look_menu_);
  for (const auto& [look, caption] : {std::pair{Look::designed, menu_text::designed_look},
                                      {Look::high_contrast, menu_text::high_contrast_look}}) {
    QAction* choice = look_menu_->addAction(screen_text(caption));
    captions_.emplace_back(choice, worded(caption));
    choice->setCheckable(true);
    // The Look is stored as an int so that show_look_choice() can compare it with look_in_use().
    choice->setData(static_cast<int>(look));
    choice->setObjectName(QStringLiteral("look_") + look_word(look));
    looks_->addAction(choice);
    connect(choice, &QAction::triggered, this, [look] { choose_look(look); });
  }
  // Another screen's menu bar may have changed the look since.
  connect(look_menu_, &QMenu::aboutToShow, this, &GameMenuBar::show_look_choice);
  show_look_choice();
}

void GameMenuBar::show_look_choice() {
  // Exactly the entry whose stored Look equals look_in_use() is checked.
  for (QAction* choice : looks_->actions())
    choice->setChecked(choice->data().toInt() == static_cast<int>(look_in_use()));
}

void GameMenuBar::show_language_choice() {
  const QString chosen = chosen_language();
  for (QAction* choice : languages_->actions()) choice->setChecked(choice->data().toString() == chosen);
}

void GameMenuBar::redo_captions() {
  // After every text is re-read, the language check marks are refreshed. The look marks are
  // refreshed when their menu opens.
  for (const auto& [action, caption] : captions_) action->setText(caption());
  show_language_choice();
}

bool GameMenuBar::event(QEvent* event) {
  // The event still reaches QObject::event afterwards.
  if (event->type() == QEvent::LanguageChange) redo_captions();
  return QObject::event(event);
}

QAction* GameMenuBar::add(QMenu* menu, Caption caption, MenuCommand command, bool checkable) {
  QAction* action = menu->addAction(caption());
  captions_.emplace_back(action, std::move(caption));
  action->setCheckable(checkable);
  actions_[key_of(command)] = action;
  // The check marks follow the settings through apply(), never the click itself.
  connect(action, &QAction::triggered, this, [this, action, command] {
    // Qt has already flipped a checkable action's mark when triggered fires. Flipping it back
    // leaves the mark as apply() last set it, until the command's effect comes back through
    // apply().
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    on_command_(command);
  });
  return action;
}

QAction* GameMenuBar::action(const MenuCommand& command) const {
  auto it = actions_.find(key_of(command));
  // A command that has no entry on this bar gives nullptr.
  return it == actions_.end() ? nullptr : it->second;
}

void GameMenuBar::apply(const MenuState& m) {
  // A command without an action is skipped silently.
  auto set = [this](MenuCommand c, const MenuItemState& state) {
    if (QAction* a = action(c)) {
      a->setEnabled(state.enabled);
      a->setChecked(state.checked);
    }
  };
  for (int n = 1; n <= 21; ++n) set({MenuCommand::level, n}, m.levelxy[n]);
  for (int i = 0; i <= 20; ++i) set({MenuCommand::function, i}, m.functionxy[i]);
  // Both the submenu and its title action are disabled, so the title greys and cannot open the
  // submenu.
  individual_menu_->setEnabled(m.individual_submenu_enabled);
  individual_menu_->menuAction()->setEnabled(m.individual_submenu_enabled);
  for (int i = 0; i < 3; ++i) set({MenuCommand::way, i}, m.ways_play[i]);
  hint_delay_menu_->setEnabled(m.hint_delay_submenu_enabled);
  hint_delay_menu_->menuAction()->setEnabled(m.hint_delay_submenu_enabled);
  for (int i = 0; i <= 12; ++i) set({MenuCommand::hint_delay, i}, m.hint_delay[i]);
  set({MenuCommand::sound_on}, m.sound_control[0]);
  set({MenuCommand::sound_off}, m.sound_control[1]);
  set({MenuCommand::ten_problem}, m.ten_problem);
  set({MenuCommand::time_trial}, m.time_trial);
  set({MenuCommand::combat}, m.combat);
  set({MenuCommand::practise_weak}, m.practise_weak);
  // The time array is indexed by size_t, the other arrays by int.
  for (int i = 0; i < time_allowance_count; ++i) set({MenuCommand::time, i}, m.time[static_cast<std::size_t>(i)]);
}

namespace {
const QString time_key = QStringLiteral("game/time");
}  // namespace

// With nothing stored, the default 0 is read as allowance 0. A stored value that is not a number,
// or that is below 0 or at or past time_allowance_count, gives normal.
TimeAllowance kept_time_allowance(const QString& settings_file) {
  const ComputerSettings store(settings_file);
  bool read = false;
  const int index = store.value(time_key, 0).toInt(&read);
  if (!read || index < 0 || index >= time_allowance_count) return TimeAllowance::normal;
  return static_cast<TimeAllowance>(index);
}

void keep_time_allowance(TimeAllowance allowance, const QString& settings_file) {
  ComputerSettings store(settings_file);
  store.set_value(time_key, static_cast<int>(allowance));
}

void carry_out_menu_command(AppContext& context, QWidget* screen, const MenuCommand& command,
                            const MenuScreenActions& actions) {
  // The chosen time is written to this computer's default settings file before the settings take
  // the command.
  if (command.kind == MenuCommand::time) keep_time_allowance(static_cast<TimeAllowance>(command.index));
  switch (apply_menu_command(context.settings, command)) {
    case CommandEffect::reload_board:
      // The screen is left first and only then is the board reloaded.
      actions.leave_for_reload();
      context.screens.reload_board();
      return;
    // A command with no other effect only needs the check marks redrawn.
    case CommandEffect::none: actions.refresh_marks(); return;
    case CommandEffect::open_help: context.screens.show_help(); return;
    case CommandEffect::about: context.screens.show_about(screen); return;
    case CommandEffect::exit: actions.exit(); return;
    case CommandEffect::open_progress: context.screens.show_progress(); return;
    case CommandEffect::open_class_report: context.screens.show_class_report(); return;
    case CommandEffect::screen_size: actions.screen_size(command.kind); return;
  }
}

}  // namespace zenquo
