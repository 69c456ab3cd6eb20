// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board played with the keyboard alone and read by a screen reader: whole games from key
// events, the menu bar's keys, the accessibility tree at three moments of a problem, and the
// announcements of one problem.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/menus.h"
#include "app/number_text.h"
#include "app/ui/menu_bar.h"
#include "board/board_keys.h"
#include "board/board_texts.h"
#include "board/ui/board_accessibility.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "support/fakes.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace texts = zenquo::board_texts;

namespace {

// One board at a time; time moves only by hand. Play Again rebuilds the board in place, and the
// score summary is only counted.
class OneBoard final : public Screens {
 public:
  ~OneBoard() override { delete board.data(); }
  void open(AppContext& context) {
    board = new BoardWindow(context);
    board->show();
    for (QTimer* timer : board->findChildren<QTimer*>()) timer->stop();
  }
  void reload_board() override { calls.emplace_back("reload_board"); }
  void show_score_summary() override { calls.emplace_back("show_score_summary"); }
  void show_help() override { calls.emplace_back("show_help"); }
  void show_about(QWidget*) override { calls.emplace_back("show_about"); }
  void show_sign_in() override {}
  void show_board_after_sign_in() override {}
  void show_goodbye() override { calls.emplace_back("show_goodbye"); }
  void end_program() override {}
  QPointer<BoardWindow> board;
  std::vector<std::string> calls;
};

struct Harness {
  Harness(int game_code, int way, int type) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(game_code);
    settings.way_to_play = static_cast<WayToPlay>(way);
    set_game_type(settings, static_cast<GameType>(type));
    screens.open(context);
  }
  BoardWindow& board() { return *screens.board; }
  BoardCanvas& canvas() { return *board().canvas(); }
  const BoardView& view() { return board().game().view(); }
  const BoardState& state() { return board().game().state(); }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board().timer1_tick();
      board().timer2_tick();
    }
  }
  void key(Qt::Key k) { QTest::keyClick(board().windowHandle(), k); }
  void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  }

  // The answer as the player finds it: the square or formula line with the right (or a wrong)
  // value, and its number in reading order, which is the key that picks it.
  int answer_number(bool right) {
    const ProblemFields& p = state().problem;
    if (settings.way_to_play == choose_formula) {
      const std::vector<int> order = formula_choices_in_reading_order(state().shows);
      for (std::size_t k = 0; k < order.size(); ++k)
        if ((view().function_choice_label[order[k]].caption == p.correct_formula_text) == right)
          return int(k) + 1;
    } else {
      const std::vector<int> order = answer_squares_in_reading_order(state().shows);
      for (std::size_t k = 0; k < order.size(); ++k)
        if ((caption_value(view().puzzle_square[order[k]].caption) == p.correct_answer) == right)
          return int(k) + 1;
    }
    return 0;
  }
  void answer_by_key(bool right) {
    const int n = answer_number(right);
    QVERIFY2(n > 0, "nothing to answer with");
    key(static_cast<Qt::Key>(Qt::Key_0 + n));
  }
  void answer_by_mouse(bool right) {
    const int n = answer_number(right);
    QVERIFY2(n > 0, "nothing to answer with");
    if (settings.way_to_play == choose_formula) {
      click(canvas().choice(formula_choices_in_reading_order(state().shows)[std::size_t(n - 1)]));
    } else {
      click(canvas().square(answer_squares_in_reading_order(state().shows)[std::size_t(n - 1)]));
    }
  }

  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  FakeHistory history;
  OneBoard screens;
  AppContext context{settings, sound, clock, random, screens, history};
};

// How a game is played: by the mouse or by keys alone.
enum class Way { mouse, keys };

// A whole game, every kind of answer in turn, until the game-over panel has gone.
void play_whole_game(Harness& h, Way way) {
  const bool combat = h.settings.combat_game;
  auto start = [&] {
    if (way == Way::keys) {
      h.key(h.state().problem_number % 2 ? Qt::Key_Return : Qt::Key_Space);
    } else {
      h.click(h.canvas().start_button());
    }
  };
  auto answer = [&](bool right) {
    if (way == Way::keys) {
      h.answer_by_key(right);
    } else {
      h.answer_by_mouse(right);
    }
  };
  auto skip = [&] {
    if (way == Way::keys) {
      h.key(Qt::Key_S);
    } else {
      h.click(h.canvas().skip_button());
    }
  };
  for (int n = 0; n < 30 && !QTest::currentTestFailed(); ++n) {
    const QString caption = QString::fromStdString(h.view().start_label.caption);
    if (n > 0 &&
        (caption == QLatin1String(texts::show_scores) || caption == QLatin1String(texts::play_again)))
      break;
    start();
    h.tick();
    if (!combat) {
      answer(n % 3 != 1);
      h.tick(n % 3 == 2 ? 2 : 25);
      continue;
    }
    switch (n % 3) {
      case 0:
        h.key(Qt::Key_Q);
        answer(true);
        h.tick(15);
        break;
      case 1:
        h.key(Qt::Key_P);
        answer(false);
        h.tick(3);
        h.key(Qt::Key_Q);
        answer(true);
        h.tick(15);
        break;
      default:
        h.tick(2);
        skip();
        h.tick(3);
        break;
    }
  }
  h.tick(45);
}

// Every accessible object under `root`, depth first.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  for (int i = 0; i < root->childCount(); ++i)
    if (QAccessibleInterface* child = root->child(i)) walk(child, visit);
}

struct Seen {
  QString name;
  QString description;
  QAccessible::Role role;
  QAccessible::State state;
  QAccessibleInterface* iface;
};

// What a screen reader finds on the board: the objects it shows, with their names.
std::vector<Seen> readable(BoardWindow& board) {
  std::vector<Seen> all;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(board.canvas());
  walk(root, [&all, root](QAccessibleInterface* i) {
    if (i == root || i->state().invisible) return;
    all.push_back({i->text(QAccessible::Name), i->text(QAccessible::Description), i->role(), i->state(), i});
  });
  return all;
}

const Seen* find(const std::vector<Seen>& all, const QString& name) {
  for (const Seen& s : all)
    if (s.name == name) return &s;
  return nullptr;
}

QStringList names(const std::vector<Seen>& all) {
  QStringList n;
  for (const Seen& s : all) n << s.name;
  return n;
}

// Every object shown to a screen reader has a name, apart from the announcements' region before
// its first announcement, the panels that only hold others, and a label with no text at all
// (a status field between games), which shows nothing to the eye either.
QString nameless(const std::vector<Seen>& all) {
  for (const Seen& s : all) {
    if (!s.name.isEmpty() || s.role == QAccessible::Notification || s.iface->childCount() > 0) continue;
    if (auto* label = qobject_cast<QLabel*>(s.iface->object()); label != nullptr && label->text().isEmpty())
      continue;
    auto* w = qobject_cast<QWidget*>(s.iface->object());
    return QStringLiteral("%1 %2 (role %3) has no name at %4,%5")
        .arg(QString::fromLatin1(s.iface->object()->metaObject()->className()),
             s.iface->object()->objectName())
        .arg(int(s.role))
        .arg(w ? w->x() : -1)
        .arg(w ? w->y() : -1);
  }
  return {};
}

}  // namespace

class BoardKeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void whole_games_by_keys_match_mouse_games_data();
  void whole_games_by_keys_match_mouse_games();
  void menu_bar_from_the_keyboard();
  void keys_with_ctrl_or_alt_do_not_answer();
  void accessibility_tree_at_three_moments();
  void announcements_of_one_problem_in_order();
};

void BoardKeyboardTest::whole_games_by_keys_match_mouse_games_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("type");
  QTest::newRow("Calculate Value") << 101 << int(calculate_value) << int(ten_problem_game);
  QTest::newRow("Choose Formula") << 210 << int(choose_formula) << int(ten_problem_game);
  QTest::newRow("Figure Formula and Calculate") << 206 << int(figure_formula) << int(ten_problem_game);
  QTest::newRow("Combat") << 205 << int(calculate_value) << int(combat_game_type);
  QTest::newRow("Combat, Choose Formula") << 205 << int(choose_formula) << int(combat_game_type);
}

void BoardKeyboardTest::whole_games_by_keys_match_mouse_games() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(int, type);
  Harness mouse(game_code, way, type);
  play_whole_game(mouse, Way::mouse);
  Harness keys(game_code, way, type);
  play_whole_game(keys, Way::keys);
  if (QTest::currentTestFailed()) return;

  QCOMPARE(keys.history.games, mouse.history.games);
  QCOMPARE(keys.history.games.size(), std::size_t(type == combat_game_type ? 0 : 1));
  QCOMPARE(keys.state().total_score, mouse.state().total_score);
  QCOMPARE(keys.state().q_player_score, mouse.state().q_player_score);
  QCOMPARE(keys.state().p_player_score, mouse.state().p_player_score);
  // Everything the two boards show is the same, but for the frame that follows the mouse
  // pointer while a square is held down: that is the mouse's own.
  BoardView by_keys = keys.view();
  BoardView by_mouse = mouse.view();
  by_keys.puzzle_square_yellow = by_mouse.puzzle_square_yellow = Control{};
  QVERIFY(by_keys == by_mouse);
  // Enter on "show scores" leads on as a click does; "Play Again" starts a new game.
  keys.key(Qt::Key_Return);
  if (type == combat_game_type) {
    QCOMPARE(keys.state().problem_number, std::int16_t(1));
    QVERIFY(keys.state().clock_running);
  } else {
    QCOMPARE(keys.screens.calls, (std::vector<std::string>{"show_score_summary"}));
  }
}

void BoardKeyboardTest::menu_bar_from_the_keyboard() {
  Harness h(101, calculate_value, ten_problem_game);
  h.board().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&h.board()));
  QMenuBar* bar = h.board().menuBar();
  // The designed captions, each with its mnemonic.
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  QCOMPARE(titles,
           (QStringList{QStringLiteral("&Level"), QStringLiteral("&Ways To Play"), QStringLiteral("&Options"),
                        QStringLiteral("&Settings"), QStringLiteral("&Help"), QStringLiteral("&Exit")}));

  // The mnemonics leave the designed look: the bar is drawn pixel for pixel as one with the
  // plain captions.
  QMenuBar plain;
  plain.setFont(bar->font());
  for (const char* caption :
       {menu_text::level_menu.source, menu_text::ways_menu.source, menu_text::options_menu.source,
        menu_text::settings_menu.source, menu_text::help_menu.source})
    plain.addMenu(QString::fromLatin1(caption));
  plain.addAction(QString::fromLatin1(menu_text::exit_menu.source));
  plain.resize(bar->size());
  QCOMPARE(plain.grab().toImage().convertToFormat(QImage::Format_RGB32),
           bar->grab().toImage().convertToFormat(QImage::Format_RGB32));

  // Alt on its own puts the bar into keyboard mode on the first title.
  QTest::keyClick(h.board().windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  QTRY_COMPARE(bar->activeAction(), bar->actions().constFirst());
  QVERIFY(!bar->actions().constFirst()->menu()->isVisible());
  QTest::keyClick(bar, Qt::Key_Escape);
  QTRY_VERIFY(bar->activeAction() == nullptr);

  h.board().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&h.board()));
  QTest::keyClick(h.board().windowHandle(), Qt::Key_F10);
  QTRY_COMPARE(bar->activeAction(), bar->actions().constFirst());
  QTRY_VERIFY(bar->actions().constFirst()->menu()->isVisible());
  QTest::keyClick(bar->actions().constFirst()->menu(), Qt::Key_Escape);
  QTest::keyClick(bar, Qt::Key_Escape);
  QTRY_VERIFY(!bar->actions().constFirst()->menu()->isVisible());

  h.board().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&h.board()));
  QTest::keyClick(h.board().windowHandle(), Qt::Key_O, Qt::AltModifier);
  QTRY_VERIFY(bar->actions()[2]->menu()->isVisible());
  QTest::keyClick(bar->actions()[2]->menu(), Qt::Key_Escape);
  QTRY_VERIFY(!bar->actions()[2]->menu()->isVisible());

  h.board().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&h.board()));
  QTest::keyClick(h.board().windowHandle(), Qt::Key_F1);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_help"}));
  QCOMPARE(int(h.settings.help_topic), keyboard_help_topic);
  // The same page is the Help menu's last entry, which shows its key.
  auto* help = h.board().findChild<QMenu*>(QStringLiteral("help_menu"));
  QVERIFY(help);
  QCOMPARE(help->actions().constLast()->text(), QStringLiteral("Playing with the keyboard"));
  QCOMPARE(help->actions().constLast()->shortcut(), QKeySequence(Qt::Key_F1));
}

void BoardKeyboardTest::keys_with_ctrl_or_alt_do_not_answer() {
  Harness h(101, calculate_value, ten_problem_game);
  QTest::keyClick(h.board().windowHandle(), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(h.state().problem_number, std::int16_t(0));
  h.key(Qt::Key_Return);
  h.tick();
  const int right = h.answer_number(true);
  QTest::keyClick(h.board().windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + right), Qt::ControlModifier);
  QVERIFY(!h.state().problem_solved);
  h.key(static_cast<Qt::Key>(Qt::Key_0 + right));
  QVERIFY(h.state().problem_solved);
  QVERIFY(h.view().correct_image.visible);
}

void BoardKeyboardTest::accessibility_tree_at_three_moments() {
  Harness h(101, calculate_value, ten_problem_game);
  // The window's tree reaches the board.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&h.board());
  QVERIFY(window != nullptr);
  bool board_found = false;
  walk(window, [&](QAccessibleInterface* i) { board_found |= i->object() == h.board().canvas(); });
  QVERIFY(board_found);

  // Before the first problem: the start button, and no square.
  std::vector<Seen> seen = readable(h.board());
  const Seen* start = find(seen, QStringLiteral("start"));
  QVERIFY2(start != nullptr, qPrintable(names(seen).join(QLatin1String(" | "))));
  QCOMPARE(start->role, QAccessible::Button);
  QVERIFY(!start->state.disabled);
  QVERIFY(start->iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  for (const Seen& s : seen) QVERIFY2(!s.name.startsWith(QLatin1String("answer")), qPrintable(s.name));
  QVERIFY2(nameless(seen).isEmpty(), qPrintable(nameless(seen)));

  // The screen reader's press is the click.
  start->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(h.state().problem_number, std::int16_t(1));
  h.tick();

  // An open problem: the column, the answers, the formula, the instruction and the status bar.
  seen = readable(h.board());
  const BoardView& v = h.view();
  const QString x = QStringLiteral("x equals %1")
                        .arg(QString::fromStdString(v.puzzle_square[0].caption)
                                 .replace(QLatin1String("-"), QLatin1String("minus ")));
  QVERIFY2(find(seen, x) != nullptr,
           qPrintable(x + QLatin1String(" not in: ") + names(seen).join(QLatin1String(" | "))));
  QCOMPARE(find(seen, x)->role, QAccessible::StaticText);
  QCOMPARE(find(seen, x)->description, QStringLiteral("column 1"));
  QVERIFY(find(seen, QStringLiteral("z equals question mark")) != nullptr);
  for (const char* row : {"x row", "y row", "z row"}) QVERIFY2(find(seen, QString::fromLatin1(row)), row);
  QVERIFY(find(seen, QStringLiteral("formula: ") + QString::fromStdString(v.formula_label.caption)));
  QVERIFY(find(seen, QString::fromLatin1(texts::answer_from_squares)));
  QCOMPARE(find(seen, QString::fromLatin1(texts::answer_from_squares))->description,
           QStringLiteral("instruction"));
  QVERIFY(find(seen, QString::fromStdString(v.Problem_number_label.caption)));
  QCOMPARE(find(seen, QString::fromStdString(v.score_label.caption))->description,
           QStringLiteral("status bar"));
  QVERIFY2(!find(seen, QStringLiteral("start")), "the hidden start button is read");
  int answers = 0;
  const Seen* wrong = nullptr;
  for (const Seen& s : seen) {
    if (!s.name.startsWith(QLatin1String("answer "))) continue;
    ++answers;
    QCOMPARE(s.role, QAccessible::Button);
    QVERIFY2(!s.state.disabled, qPrintable(s.name));
    QVERIFY(s.name.startsWith(QStringLiteral("answer %1: ").arg(answers)));
    QCOMPARE(s.iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QString::number(answers)});
    const int square = answer_squares_in_reading_order(h.state().shows)[std::size_t(answers - 1)];
    if (caption_value(v.puzzle_square[square].caption) != h.state().problem.correct_answer) wrong = &s;
  }
  QCOMPARE(answers, 5);
  QVERIFY(wrong != nullptr);
  QVERIFY2(nameless(seen).isEmpty(), qPrintable(nameless(seen)));

  // A wrong answer pressed by the screen reader, and its solution.
  wrong->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY(h.state().problem_solved);
  QVERIFY(h.view().incorrect_image.visible);
  h.tick(25);
  seen = readable(h.board());
  int steps = 0;
  for (const Seen& s : seen) {
    if (!s.description.startsWith(QLatin1String("solution step"))) continue;
    ++steps;
    QCOMPARE(s.description, QStringLiteral("solution step %1").arg(steps));
    QCOMPARE(s.role, QAccessible::StaticText);
    QCOMPARE(s.name, QString::fromStdString(v.correct_step_label[std::size_t(steps - 1)].caption));
  }
  QVERIFY(steps >= 1);
  bool crossed = false, right = false;
  for (const Seen& s : seen) {
    if (!s.name.startsWith(QLatin1String("answer"))) continue;
    QVERIFY2(s.state.disabled, qPrintable(s.name));
    crossed |= s.name.endsWith(QLatin1String(", crossed out"));
    right |= s.name.endsWith(QLatin1String(", the right answer"));
  }
  QVERIFY(crossed && right);
  QVERIFY(find(seen, QString::fromLatin1(texts::next_problem)));
  QCOMPARE(find(seen, QString::fromLatin1(texts::next_problem))->role, QAccessible::Button);
  QVERIFY2(nameless(seen).isEmpty(), qPrintable(nameless(seen)));
}

void BoardKeyboardTest::announcements_of_one_problem_in_order() {
  Harness h(101, calculate_value, ten_problem_game);
  BoardAccessibility* speech = h.board().accessibility();
  QSignalSpy said(speech, &BoardAccessibility::announced);

  h.key(Qt::Key_Return);
  h.tick();
  const int wrong = h.answer_number(false);
  h.key(static_cast<Qt::Key>(Qt::Key_0 + wrong));
  h.tick(25);
  const BoardView& v = h.view();
  QStringList expected = {QStringLiteral("Problem  1 of 10"),
                          QStringLiteral("formula: ") + QString::fromStdString(v.formula_label.caption),
                          QString::fromLatin1(texts::answer_from_squares), QStringLiteral("Wrong. Score -20"),
                          QString::fromLatin1(texts::click_next_problem)};
  for (const Control& line : v.correct_step_label)
    if (line.visible) expected << QString::fromStdString(line.caption);
  QStringList heard;
  for (const QList<QVariant>& args : said) heard << args.at(0).toString();
  QCOMPARE(heard, expected);
  // Every line is a notification of its own in the live region, in order, named with that line
  // for good: a screen reader that reads it late still reads what was announced.
  QAccessibleInterface* region = QAccessible::queryAccessibleInterface(speech->live_region());
  QStringList notes;
  for (int i = 0; i < region->childCount(); ++i) {
    QAccessibleInterface* note = region->child(i);
    QCOMPARE(note->role(), QAccessible::Notification);
    QVERIFY(!note->state().invisible);
    notes << note->text(QAccessible::Name);
  }
  QCOMPARE(notes, expected);
}

QTEST_MAIN(BoardKeyboardTest)
#include "board_keyboard_test.moc"
