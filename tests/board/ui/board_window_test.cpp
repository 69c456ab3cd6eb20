// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the player meets it: the real window, real mouse clicks and key presses on its
// widgets, its menu bar, and time moved by hand on a fake clock.
#include "board/ui/board_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/ui/menu_bar.h"
#include "board/board_texts.h"
#include "board/ui/board_canvas.h"
#include "catalogue/catalogue.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace texts = zenquo::board_texts;

namespace {

// Builds a run of n spaces; the expected window titles are made from counted blanks between their
// parts, so blanks(14) stands for exactly fourteen spaces in the caption.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Every control of the view with a name to report it by.
std::vector<std::pair<QString, const Control*>> all_controls(const BoardView& v) {
  // The pairs point into the view passed in, so they are only good while that view lives; the
  // order of the list is the order in which mirror_fault and crowded_text look, and so decides
  // which fault gets reported first.
  std::vector<std::pair<QString, const Control*>> all;
  // Names a single control by its field name, so a failure message points straight at the view
  // member that went wrong.
  auto add = [&all](const char* name, const Control& c) { all.emplace_back(QString::fromLatin1(name), &c); };
  // Names each element "name(i)", such as "puzzle_square(3)"; `first` lets a list start past its
  // leading elements, and walking stops at the array's size, so an empty array adds nothing.
  auto add_array = [&all](const char* name, const auto& array, int first = 0) {
    for (int i = first; i < int(array.size()); ++i)
      all.emplace_back(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i),
                       &array[std::size_t(i)]);
  };
  // Field names are spelt as in the view, odd casing included, so a reported name can be searched
  // for as it stands.
  add_array("puzzle_square", v.puzzle_square);
  add_array("puzzle_square_background", v.puzzle_square_background);
  add_array("xy_back_shape", v.xy_back_shape);
  add_array("function_choice_command", v.function_choice_command);
  add_array("function_choice_label", v.function_choice_label);
  // Walked from 1, so element 0 of this list is never checked or measured.
  add_array("Big_red_X", v.Big_red_X, 1);
  add_array("correct_step_label", v.correct_step_label);
  add_array("initial_instructions_textbox", v.initial_instructions_textbox);
  add("X_label", v.X_label);
  add("Y_label", v.Y_label);
  add("z_label", v.z_label);
  add("equal_sign_label", v.equal_sign_label);
  add("Q_label", v.Q_label);
  add("Q_background_image", v.Q_background_image);
  add("formula_label", v.formula_label);
  add("start_image", v.start_image);
  add("start_label", v.start_label);
  add("start_background_panel", v.start_background_panel);
  add("start_dark", v.start_dark);
  add("skip_problem_command", v.skip_problem_command);
  add("instruction_label", v.instruction_label);
  add("correct_image", v.correct_image);
  add("incorrect_image", v.incorrect_image);
  add("puzzle_square_yellow", v.puzzle_square_yellow);
  add("puzzle_square_yellow_combat", v.puzzle_square_yellow_combat);
  add("chalk_board", v.chalk_board);
  add("solutions_label", v.solutions_label);
  add("advanced_game_over", v.advanced_game_over);
  add("advanced_well_done_label", v.advanced_well_done_label);
  add("game_over_face", v.game_over_face);
  add("game_over_label", v.game_over_label);
  add("status_bar_image", v.status_bar_image);
  add("game_level_label", v.game_level_label);
  add("Problem_number_label", v.Problem_number_label);
  add("average_score_label", v.average_score_label);
  add("time_bonus", v.time_bonus);
  add("score_label", v.score_label);
  add("total_game_score_label", v.total_game_score_label);
  add("q_player_label", v.q_player_label);
  add("p_player_label", v.p_player_label);
  add("q_player_score_label", v.q_player_score_label);
  add("p_player_score_label", v.p_player_score_label);
  add("q_player_border_shape", v.q_player_border_shape);
  add("p_player_border_shape", v.p_player_border_shape);
  add("q_combat_instructions_label", v.q_combat_instructions_label);
  add("p_combat_instructions_label", v.p_combat_instructions_label);
  add("combat_answer_explanation", v.combat_answer_explanation);
  return all;
}

// One control as the rules see it and the widget the canvas shows it with; both pointers belong to
// the board, so a Mirrored list must not outlive its board.
struct Mirrored {
  QString name;
  const Control* control;
  QWidget* widget;
};

// Each control with the widget that shows it. A board keeps its view in one place for its whole
// life, so this is worked out once per board.
std::vector<Mirrored> mirrored_controls(const BoardCanvas& canvas, const BoardView& view) {
  // widget_for may give null for a control; the entry is kept all the same, so mirror_fault can
  // report it by name instead of skipping it.
  std::vector<Mirrored> all;
  for (const auto& [name, control] : all_controls(view))
    all.push_back({name, control, canvas.widget_for(*control, view)});
  return all;
}

// The first difference between what the view says and what its widget shows, or empty.
QString mirror_fault(const std::vector<Mirrored>& controls) {
  // The checks go in a fixed order (widget there, shown, place, then what each kind of widget
  // reads), and the first mismatch ends the walk, so each call gives at most one message.
  for (const auto& [name, control, w] : controls) {
    if (w == nullptr) return name + QStringLiteral(": no widget");
    const Control& c = *control;
    // isVisibleTo against the parent compares the view's flag with the widget's own shown state,
    // so a control inside a hidden panel, or on a window not yet on screen, still counts as shown
    // when its own flag says so.
    if (w->isVisibleTo(w->parentWidget()) != c.visible)
      return name +
             QStringLiteral(": shown %1, view says %2").arg(w->isVisibleTo(w->parentWidget())).arg(c.visible);
    // The harness never scales the board, so the view's left, top, width and height must be the
    // widget's exact rectangle; one pixel off is a fault.
    if (w->geometry() != QRect(c.left, c.top, c.width, c.height))
      return name + QStringLiteral(": at (%1,%2) %3x%4, view says (%5,%6) %7x%8")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(c.left)
                        .arg(c.top)
                        .arg(c.width)
                        .arg(c.height);
    // The view holds captions as UTF-8 bytes; QAnyStringView::equal compares them with the
    // widget's QString across the two encodings.
    const QUtf8StringView caption(c.caption);
    // Only the checks that fit a widget's kind run: a QLabel is compared on text, colour and fit,
    // a check box on its state and a push button on its text.
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!QAnyStringView::equal(label->text(), caption))
        return name + QStringLiteral(": reads '%1', view says '%2'").arg(label->text(), caption.toString());
      // The expected colour is built from red, green and blue alone, so it is fully opaque; a
      // palette colour with any other alpha would not match.
      if (label->palette().color(QPalette::WindowText) != QColor(c.fore.red, c.fore.green, c.fore.blue))
        return name + QStringLiteral(": text colour differs from the view");
      // The ink of the text, not its advance: a last letter's side bearing may overhang.
      const int needed = label->fontMetrics().boundingRect(label->text()).width();
      // Only a shown label must hold its whole text; a hidden label may keep a caption wider than
      // its box.
      if (c.visible && needed > label->width())
        return name + QStringLiteral(": '%1' needs %2 pixels, has %3")
                          .arg(label->text())
                          .arg(needed)
                          .arg(label->width());
    }
    // A check box follows the view on both its tick and whether it takes clicks; either can differ
    // alone, for example a box left ticked but shut.
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      if (box->isChecked() != c.checked)
        return name + QStringLiteral(": checked %1, view says %2").arg(box->isChecked()).arg(c.checked);
      if (box->isEnabled() != c.enabled)
        return name + QStringLiteral(": enabled %1, view says %2").arg(box->isEnabled()).arg(c.enabled);
    }
    // A push button reads its caption as the view gives it, compared across encodings as for
    // labels.
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (!QAnyStringView::equal(button->text(), caption))
        return name + QStringLiteral(": reads '%1', view says '%2'").arg(button->text(), caption.toString());
    }
  }
  // An empty string is the sign of no fault; check_mirror tests it with isEmpty.
  return {};
}

// Opens real boards, as the program does: a reload closes the board and opens a new one. The
// closed boards are kept until the end of the test, so a handler still running on one of them
// never meets freed memory.
class BoardScreens final : public Screens {
 public:
  // Calls discard, so any board still open at the end is deleted; when Harness has already
  // discarded, the QPointer reads null and the retired list is empty, so nothing is deleted twice.
  ~BoardScreens() override { discard(); }

  // Deletes every board this test opened.
  void discard() {
    // Deleting a null pointer does nothing, and a QPointer turns null once its window is deleted,
    // so a board already gone is skipped.
    delete board.data();
    for (const QPointer<BoardWindow>& b : retired) delete b.data();
    retired.clear();
  }

  // Needs `context` set first, since the window is built from it; each call makes a new window
  // that becomes the current board.
  void open() {
    board = new BoardWindow(*context);
    board->show();
    // Timers are stopped after the window is built and shown, so whatever started them is undone
    // and only tick moves time.
    if (!real_timers) stop_timers();
  }
  // Time moves only when a test says so.
  void stop_timers() {
    // Every QTimer child is stopped, the ones the tests find by name ("Timer1" and "Timer2") among
    // them.
    for (QTimer* timer : board->findChildren<QTimer*>()) timer->stop();
  }

  // Records the call, then closes the current board and opens a fresh one, so a test can hold the
  // old window and compare it with the new one.
  void reload_board() override {
    calls.emplace_back("reload_board");
    retire();
    open();
  }
  // Closes the board but opens nothing: from here `board` is null, and a test that still wants the
  // closed window must hold its own QPointer to it.
  void show_score_summary() override {
    calls.emplace_back("show_score_summary");
    retire();
  }
  // The other screens only record their name; no window opens, so a test sees them only through
  // `calls`.
  void show_help() override { calls.emplace_back("show_help"); }
  void show_about(QWidget*) override { calls.emplace_back("show_about"); }
  void show_sign_in() override { calls.emplace_back("show_sign_in"); }
  void show_board_after_sign_in() override { calls.emplace_back("show_board_after_sign_in"); }
  void show_goodbye() override { calls.emplace_back("show_goodbye"); }
  void end_program() override { calls.emplace_back("end_program"); }

  // Set by Harness before the first open; null until then.
  AppContext* context = nullptr;
  // False stops each new board's timers as it opens; true leaves them running, to be driven by a
  // turning event loop or by hand.
  bool real_timers = false;
  // Reads null once its window is deleted, and is set to null when the board is retired or the
  // score summary is shown.
  QPointer<BoardWindow> board;
  // Closed boards, kept alive until discard so a handler still running on one never meets freed
  // memory.
  std::vector<QPointer<BoardWindow>> retired;
  // The screens asked for, in order; tests compare the whole list, so an extra call fails them.
  std::vector<std::string> calls;

 private:
  // Closes and keeps the current board; the null check makes it do nothing when no board is open,
  // such as a reload after the score summary.
  void retire() {
    if (!board) return;
    board->close();
    retired.emplace_back(board);
    board = nullptr;
  }
};

// The board with fake sound, clock, random numbers and history; its members are declared before
// `context`, which takes references to them, and its destructor body runs while they all still
// exist.
struct Harness {
  // By default: game code 101, Calculate Value, a ten-problem game, and timers stopped so only
  // tick moves time.
  explicit Harness(int game_code = 101, int way = calculate_value, int type = ten_problem_game,
                   bool real_timers = false) {
    // Settings as for a returning player named here, so the board opens on a game rather than on
    // anything for a new player.
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(game_code);
    settings.way_to_play = static_cast<WayToPlay>(way);
    set_game_type(settings, static_cast<GameType>(type));
    // Must come before open, which builds the window from this context.
    screens.context = &context;
    screens.real_timers = real_timers;
    screens.open();
  }
  // The boards go while the settings, the clock and the context they refer to are still there.
  ~Harness() { screens.discard(); }

  // Dereferences the current board; only valid while one is open, so not after show_score_summary.
  BoardWindow& board() { return *screens.board; }
  BoardCanvas& canvas() { return *board().canvas(); }
  // View and state come from the current board's game, so after a reload they belong to the new
  // window.
  const BoardView& view() { return board().game().view(); }
  const BoardState& state() { return board().game().state(); }

  // Looks up the widget through the current view, so it follows a reload.
  QWidget* widget(const Control& control) { return canvas().widget_for(control, view()); }
  // A marker string instead of a null pointer, so a comparison against a control that is not a
  // label fails with a readable value rather than crashing.
  QString text(const Control& control) {
    auto* label = qobject_cast<QLabel*>(widget(control));
    return label ? label->text() : QStringLiteral("<not a label>");
  }
  // Unlike the mirror check, isVisible needs the widget and every ancestor shown; a label inside a
  // hidden panel counts as not shown here.
  bool shown(const Control& control) {
    QWidget* w = widget(control);
    return w != nullptr && w->isVisible();
  }
  bool shown(QWidget* w) { return w != nullptr && w->isVisible(); }
  // The squares are QLabels on this board; the text is what the player reads.
  QString square_text(int i) { return qobject_cast<QLabel*>(canvas().square(i))->text(); }

  // Both 100 ms timers once, a tenth of a second later.
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board().timer1_tick();
      board().timer2_tick();
    }
  }

  // Clicks the widget's centre, as a player would, through a real mouse event rather than a direct
  // call.
  void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  }
  void click_start() { click(canvas().start_button()); }

  // The answer square whose caption, as the player reads it, is the right answer; or one that is not.
  int answer_square(bool right) {
    // Walks the shown answer squares and parses each caption; with right asking for the answer 7
    // among squares reading 5, 6, 7, 8, 9, it gives the one reading 7, with right false the one
    // reading 5. A text that is not a number parses as 0. Gives -1 when no square fits.
    const long answer = state().problem.correct_answer;
    for (int k = first_answer_square; k <= 28; ++k) {
      if (!shown(canvas().square(k))) continue;
      if ((square_text(k).toLong() == answer) == right) return k;
    }
    return -1;
  }
  // As answer_square, but for the five formula choices, matched by caption text against the
  // problem's right formula; hidden choices are skipped.
  int formula_choice(bool right) {
    const QString answer = QString::fromStdString(state().problem.correct_formula_text);
    for (int i = 0; i < 5; ++i) {
      if (!shown(canvas().choice(i))) continue;
      if ((text(view().function_choice_label[i]) == answer) == right) return i;
    }
    return -1;
  }

  // After every event the window must show what the rules say.
  void check_mirror() {
    // The widget list is built once per board and rebuilt when the board changes; retired boards
    // are not deleted until the end, so a new board never takes an old one's address and the
    // comparison cannot be fooled.
    if (mirrored_board != screens.board) {
      mirrored_board = screens.board;
      mirrored = mirrored_controls(canvas(), view());
    }
    // On a fault QVERIFY2 returns from this function only; a caller that goes on must check
    // QTest::currentTestFailed, as walk_whole_game does.
    const QString fault = mirror_fault(mirrored);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
  // Which board `mirrored` was built for; reads null if that board is deleted.
  QPointer<BoardWindow> mirrored_board;
  std::vector<Mirrored> mirrored;

  // Answers the open problem by clicking, as the player would.
  void answer(bool right) {
    // Only Choose Formula answers with a check box; Calculate Value and Figure Formula both answer
    // with a square.
    if (settings.way_to_play == choose_formula) {
      const int i = formula_choice(right);
      // With no choice to click the test fails here and returns, rather than clicking a null
      // widget.
      QVERIFY2(i >= 0, "no formula choice to click");
      click(canvas().choice(i));
    } else {
      const int k = answer_square(right);
      QVERIFY2(k >= 0, "no answer square to click");
      click(canvas().square(k));
    }
  }

  // The action for a command on the current board's menus; after a reload this is the new window's
  // action, with its own check mark.
  QAction* menu(MenuCommand command) { return board().menus()->action(command); }

  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  FakeHistory history;
  BoardScreens screens;
  // Declared last, after everything it refers to, so it is built after them and destroyed before
  // them.
  AppContext context{settings, sound, clock, random, screens, history};
};

// Where a label's text stands on the canvas: the line its font needs, placed as the label's
// alignment places it.
QRect text_rect(const QLabel& label, const QWidget& canvas) {
  // The rectangle the text's ink takes inside the label's contents, placed by its alignment, then
  // mapped to canvas pixels; centred text in a wide label gives a rectangle narrower than the
  // label.
  const QRect r =
      label.fontMetrics().boundingRect(label.contentsRect(), int(label.alignment()), label.text());
  return QRect(label.mapTo(&canvas, r.topLeft()), r.size());
}

// Clear pixels between two rectangles (negative when they overlap).
int gap(const QRect& a, const QRect& b) {
  // The largest of four signed distances: for a at x 0 to 9 and b starting at x 12, b.left -
  // (a.right + 1) gives 2 while the other terms are negative, so the gap is 2. Rectangles apart on
  // both axes give the larger distance; overlapping ones give a negative value.
  return std::max({b.left() - (a.right() + 1), a.left() - (b.right() + 1), b.top() - (a.bottom() + 1),
                   a.top() - (b.bottom() + 1)});
}

// True when the two rectangles share at least one pixel row, that is when their vertical ranges
// overlap.
bool on_one_line(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Every text the player can see keeps two pixels from the next text and from the squares, column
// backdrops, check boxes and buttons around it; two texts side by side on one line keep more than
// two blanks apart, the widest gap inside any one caption, so they never read as one. The first
// fault found, or empty.
QString crowded_text(Harness& h) {
  // Gathers the visible texts and the solid widgets around them, then checks each pair of texts
  // and each text against each solid widget; the first fault ends the search.
  const BoardView& v = h.view();
  BoardCanvas& canvas = h.canvas();
  QWidget* chalk = h.widget(v.chalk_board);
  // Read once: while the game-over panel is on show, whatever it covers is left out of the checks
  // below.
  const bool panel_shown = chalk->isVisible();
  struct Text {
    QString name;
    const QLabel* label;
    QRect at;
  };
  // Text rectangles in canvas pixels, taken only from shown labels with non-empty text.
  std::vector<Text> texts;
  // Widgets a text must keep clear of: answer-square frames, column backdrops, check boxes and
  // push buttons.
  std::vector<std::pair<QString, QWidget*>> blocks;
  for (const auto& [name, control] : all_controls(v)) {
    QWidget* w = h.widget(*control);
    if (w == nullptr || !w->isVisible()) continue;
    // The game-over panel lies over the board: what it covers, even in part, is not seen whole.
    if (panel_shown && w != chalk && !chalk->isAncestorOf(w) &&
        chalk->geometry().intersects(QRect(w->mapTo(&canvas, QPoint(0, 0)), w->size())))
      continue;
    // An empty label takes no room as text, so it cannot crowd anything.
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty())
      texts.push_back({name, label, text_rect(*label, canvas)});
    // The index is read from the reported name: "puzzle_square_background(" is 25 characters long
    // and the closing bracket is chopped, so "puzzle_square_background(24)" gives 24. Only frames
    // of answer squares count as blocks.
    const bool answer_frame = name.startsWith(QLatin1String("puzzle_square_background(")) &&
                              name.mid(25).chopped(1).toInt() >= first_answer_square;
    if (answer_frame || name.startsWith(QLatin1String("xy_back_shape")) ||
        qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QPushButton*>(w) != nullptr)
      blocks.emplace_back(name, w);
  }
  // Formats a rectangle as "(x,y wxh)" for the failure message.
  auto describe = [](const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  // Each pair of texts is tested once, j always after i.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Text& a = texts[i];
    const bool table_square = a.name.startsWith(QLatin1String("puzzle_square("));
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Text& b = texts[j];
      // One blank is the wider space of the two fonts; for texts on one line the need is two
      // blanks plus one, so with a 4-pixel space the gap must be at least 9 pixels; otherwise 2.
      const int blank = std::max(a.label->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                                 b.label->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
      // Texts on different lines need only 2 clear pixels, since they cannot be read as one
      // caption.
      const int needed = on_one_line(a.at, b.at) ? 2 * blank + 1 : 2;
      if (gap(a.at, b.at) < needed)
        return QStringLiteral("'%1' %2 of %3 and '%4' %5 of %6 are %7 pixels apart, need %8")
            .arg(a.label->text(), describe(a.at), a.name, b.label->text(), describe(b.at), b.name)
            .arg(gap(a.at, b.at))
            .arg(needed);
    }
    // The number squares stand in their columns by design.
    if (table_square) continue;
    // A text such as a formula caption must keep 2 pixels clear of its own check box, as it must
    // of every other block.
    for (const auto& [name, w] : blocks) {
      // Maps the widget's top-left to canvas pixels, so blocks inside other widgets are measured
      // on the same grid as the texts.
      const QRect r(w->mapTo(&canvas, QPoint(0, 0)), w->size());
      if (gap(a.at, r) < 2)
        return QStringLiteral("'%1' %2 of %3 is %4 pixels from %5 %6")
            .arg(a.label->text(), describe(a.at), a.name)
            .arg(gap(a.at, r))
            .arg(name, describe(r));
    }
  }
  // Empty when every text keeps its distance.
  return {};
}

// What a player can see of the open problem: enough to tell one problem or game from another.
struct Snapshot {
  // The problem the game is on; 0 before the first start click.
  std::int16_t problem_number;
  bool clock_running;
  std::int16_t total_score;
  // One entry per square, 0 to 28: the caption when shown, "-" when hidden, so a square that
  // disappears also counts as a change.
  QStringList squares;
  QString start_label;
  bool start_shown;
  QString problem_label;
  // The defaulted comparison compares every field in turn, so any one difference makes two
  // snapshots unequal.
  bool operator==(const Snapshot&) const = default;
};

// Taken from the current board; state fields and what the widgets show are mixed, so either kind
// of change is seen.
Snapshot snapshot(Harness& h) {
  Snapshot s{h.state().problem_number,
             h.state().clock_running,
             h.state().total_score,
             {},
             h.text(h.view().start_label),
             h.shown(h.view().start_label),
             h.text(h.view().Problem_number_label)};
  // Covers the table squares and the answer squares alike, in index order.
  for (int i = 0; i < 29; ++i)
    s.squares << (h.shown(h.canvas().square(i)) ? h.square_text(i) : QStringLiteral("-"));
  return s;
}

// One line naming every field, so a failed comparison shows what changed.
QString describe(const Snapshot& s) {
  return QStringLiteral("problem %1, clock %2, total %3, start '%4' %5, label '%6', squares %7")
      .arg(s.problem_number)
      .arg(s.clock_running)
      .arg(s.total_score)
      .arg(s.start_label)
      .arg(s.start_shown ? "shown" : "hidden")
      .arg(s.problem_label)
      .arg(s.squares.join(QLatin1Char(',')));
}

// Prints the actual snapshot above the expected one on failure; both arguments are evaluated again
// to build the message.
#define COMPARE_SNAPSHOT(actual, expected) \
  QVERIFY2((actual) == (expected),         \
           qPrintable(QStringLiteral("%1\n   expected %2").arg(describe(actual)).arg(describe(expected))))

// The expected window title for practice function one; the blank counts must match the title
// exactly, a single space more fails.
const QString practice_one_caption = QStringLiteral("Zenquo") + blanks(14) + QStringLiteral("Practice Game") +
                                     blanks(15) + QStringLiteral("z = Maximum(x,y) or z = Minimum(x,y)");
const QString level_21_caption = QStringLiteral("Zenquo") + blanks(23) + QStringLiteral("Algebra Game") +
                                 blanks(26) + QStringLiteral("Quorvant Level");

}  // namespace

// Lets MenuCommand be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(MenuCommand)

class BoardWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs these slots in the order declared, and each slot ending in _data gives the rows of
  // the slot of the same name without it.
  void opens_with_a_fresh_game_and_running_timers();
  void real_timers_drive_the_board();
  void menu_commands_reload_a_fresh_board_data();
  void menu_commands_reload_a_fresh_board();
  void each_reload_is_a_new_window_with_its_own_check_marks();
  void sound_menu_keeps_the_game();
  void exit_answered_no_leaves_the_board_as_it_was();
  void exit_answered_yes_says_goodbye();
  void close_box_answered_no_keeps_the_game();
  void close_box_answered_yes_says_goodbye();
  void start_click_lays_out_the_problem_data();
  void start_click_lays_out_the_problem();
  void start_button_pressed_look();
  void solution_lines_follow_the_picture_data();
  void solution_lines_follow_the_picture();
  void ten_problem_game_to_show_scores();
  void combat_problem_answered_with_the_keyboard_data();
  void combat_problem_answered_with_the_keyboard();
  void combat_keys_reach_the_game_after_the_skip_button_data();
  void combat_keys_reach_the_game_after_the_skip_button();
  void widgets_follow_the_view_through_whole_games_data();
  void widgets_follow_the_view_through_whole_games();
  void visible_texts_keep_apart_through_whole_games_data();
  void visible_texts_keep_apart_through_whole_games();
  void quit_question_answered_no_leaves_every_clock_data();
  void quit_question_answered_no_leaves_every_clock();
  void formula_caption_click_is_a_box_click_data();
  void formula_caption_click_is_a_box_click();
};

// With real timers: the window is built with both named timers at 100 ms and running.
void BoardWindowTest::opens_with_a_fresh_game_and_running_timers() {
  Harness h(101, calculate_value, ten_problem_game, true);
  QCOMPARE(h.board().windowTitle(), practice_one_caption);
  QCOMPARE(h.state().problem_number, std::int16_t(0));
  QCOMPARE(h.text(h.view().start_label), QString(texts::start));
  QVERIFY(h.shown(h.canvas().start_button()));
  for (int i = 0; i < 29; ++i) QVERIFY2(!h.shown(h.canvas().square(i)), qPrintable(QString::number(i)));
  // Timers are found by object name, so renaming them breaks these lookups.
  for (const char* name : {"Timer1", "Timer2"}) {
    auto* timer = h.board().findChild<QTimer*>(QString::fromLatin1(name));
    QVERIFY2(timer != nullptr, name);
    QCOMPARE(timer->interval(), 100);
    QVERIFY2(timer->isActive(), name);
  }
}

// QTRY spins the event loop for up to two seconds, so the window's own Timer1 fires and clears the
// hourglass.
void BoardWindowTest::real_timers_drive_the_board() {
  // The hourglass of a start click goes at the first tick of the window's own Timer1.
  Harness h(101, calculate_value, ten_problem_game, true);
  h.click_start();
  QCOMPARE(h.canvas().cursor().shape(), Qt::WaitCursor);
  QTRY_COMPARE_WITH_TIMEOUT(h.canvas().cursor().shape(), Qt::ArrowCursor, 2000);
  // The hand is a bitmap cursor, so its shape reads as Qt::BitmapCursor.
  QCOMPARE(h.canvas().square(24)->cursor().shape(), Qt::BitmapCursor);  // the hand: a click is taken
}

// The last three columns are the settings the reload must leave, read back from the settings after
// the new board opens.
void BoardWindowTest::menu_commands_reload_a_fresh_board_data() {
  QTest::addColumn<MenuCommand>("command");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("type");
  const QString level_2 = QStringLiteral("Zenquo") + blanks(23) + QStringLiteral("Algebra Game") +
                          blanks(26) + QStringLiteral("Any 1 of  3 functions");
  // MenuCommand is built from a kind and, where the kind needs it, a number.
  QTest::newRow("Level 21") << MenuCommand{MenuCommand::level, 21} << level_21_caption << 222 << 0 << 1;
  QTest::newRow("Level 2") << MenuCommand{MenuCommand::level, 2} << level_2 << 203 << 0 << 1;
  QTest::newRow("practice function 5")
      << MenuCommand{MenuCommand::function, 4}
      << QStringLiteral("Zenquo") + blanks(14) + QStringLiteral("Practice Game") + blanks(15) +
             QStringLiteral("z = x/y  or  z = y/x  drop remainder")
      << 105 << 0 << 1;
  // Choosing what is already chosen still reloads the board and still gives a fresh game.
  QTest::newRow("practice function 1, already chosen")
      << MenuCommand{MenuCommand::function, 0} << practice_one_caption << 101 << 0 << 1;
  QTest::newRow("Figure Formula and Calculate")
      << MenuCommand{MenuCommand::way, 2} << practice_one_caption << 101 << 2 << 1;
  QTest::newRow("Time Trial Game") << MenuCommand{MenuCommand::time_trial} << practice_one_caption << 101 << 0
                                   << 2;
  QTest::newRow("Combat") << MenuCommand{MenuCommand::combat} << practice_one_caption << 101 << 0 << 3;
  QTest::newRow("Ten Problem Game, already chosen")
      << MenuCommand{MenuCommand::ten_problem} << practice_one_caption << 101 << 0 << 1;
}

void BoardWindowTest::menu_commands_reload_a_fresh_board() {
  QFETCH(MenuCommand, command);
  QFETCH(QString, caption);
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(int, type);
  // The timers run, but no event loop turns: time moves only by hand here as well.
  Harness h(101, calculate_value, ten_problem_game, true);
  // A game under way: one problem answered, the second one open.
  h.click_start();
  h.tick();
  h.answer(true);
  h.tick();
  h.click_start();
  h.tick();
  QCOMPARE(h.state().problem_number, std::int16_t(2));
  // Held through a QPointer: a reload retires the old board without deleting it, so it can still
  // be inspected below.
  QPointer<BoardWindow> old_board = h.screens.board;

  QAction* action = h.menu(command);
  QVERIFY(action != nullptr);
  QVERIFY(action->isEnabled());
  action->trigger();

  // Exactly one screen call: the whole list is compared, so a goodbye or summary along with it
  // fails.
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"reload_board"}));
  QVERIFY(old_board != nullptr);
  QVERIFY(!old_board->isVisible());
  QVERIFY(h.screens.board != old_board);
  QVERIFY(h.board().isVisible());
  // The closed board is still; the new one runs.
  QVERIFY(!old_board->findChild<QTimer*>("Timer1")->isActive());
  QVERIFY(!old_board->findChild<QTimer*>("Timer2")->isActive());
  // The closed board's state marks it as reloading.
  QVERIFY(old_board->game().state().reloading);
  QVERIFY(h.board().findChild<QTimer*>("Timer1")->isActive());
  QCOMPARE(h.board().windowTitle(), caption);
  QCOMPARE(h.state().problem_number, std::int16_t(0));
  QCOMPARE(h.state().total_score, std::int16_t(0));
  QCOMPARE(h.text(h.view().start_label), QString(texts::start));
  QVERIFY(h.shown(h.canvas().start_button()));
  // Settings are shared by the old and new boards, so the menu command must have written them
  // before the new board read them.
  QCOMPARE(int(h.settings.game_code), game_code);
  QCOMPARE(int(h.settings.way_to_play), way);
  QCOMPARE(int(h.settings.game_type), type);
  // The new board's menus show the new settings.
  QAction* checked = h.menu(command);
  // The check mark is read from the new window's own menus.
  QVERIFY(checked->isChecked());
  // No quit question, and the abandoned game left no record.
  QVERIFY(h.history.games.empty());
}

// Four menu commands, each a reload: the test ends with four closed windows kept, all hidden.
void BoardWindowTest::each_reload_is_a_new_window_with_its_own_check_marks() {
  Harness h;
  h.menu({MenuCommand::level, 21})->trigger();
  QCOMPARE(h.board().windowTitle(), level_21_caption);
  // Choosing a level clears the practice function's check mark in the new window.
  QVERIFY(h.menu({MenuCommand::level, 21})->isChecked());
  QVERIFY(!h.menu({MenuCommand::function, 0})->isChecked());
  // At level 21 "Choose Formula" can be chosen; it reloads again.
  QVERIFY(h.menu({MenuCommand::way, 1})->isEnabled());
  h.menu({MenuCommand::way, 1})->trigger();
  QVERIFY(h.menu({MenuCommand::way, 1})->isChecked());
  QVERIFY(!h.menu({MenuCommand::way, 0})->isChecked());
  // Choose Formula shuts the practice functions; a practice function can come back only after
  // another way to play.
  QVERIFY(!h.board().menus()->individual_menu()->isEnabled());
  h.menu({MenuCommand::way, 0})->trigger();
  h.menu({MenuCommand::function, 0})->trigger();
  QCOMPARE(h.board().windowTitle(), practice_one_caption);
  QVERIFY(h.menu({MenuCommand::function, 0})->isChecked());
  QVERIFY(!h.menu({MenuCommand::level, 21})->isChecked());
  QVERIFY(!h.menu({MenuCommand::way, 1})->isEnabled());
  // Four commands, four reloads, and no other screen asked for.
  QCOMPARE(h.screens.calls, (std::vector<std::string>(4, "reload_board")));
  QCOMPARE(h.screens.retired.size(), std::size_t(4));
  for (const auto& old : h.screens.retired) QVERIFY(old && !old->isVisible());
}

// Sound is a setting of the running game: no reload, the same window, and nothing the player sees
// changes.
void BoardWindowTest::sound_menu_keeps_the_game() {
  Harness h;
  h.click_start();
  h.tick();
  // Taken after the first tick, so the snapshot compared later sees the problem as it stands.
  const Snapshot before = snapshot(h);
  QPointer<BoardWindow> board = h.screens.board;
  QAction* on = h.menu({MenuCommand::sound_on});
  QAction* off = h.menu({MenuCommand::sound_off});
  QVERIFY(on->isChecked());
  QVERIFY(!off->isChecked());

  off->trigger();
  QVERIFY(!h.settings.sound_on);
  QVERIFY(!on->isChecked());
  QVERIFY(off->isChecked());
  // The same board object, so sound changes reach the open game without a new window.
  QCOMPARE(h.screens.board, board);
  QVERIFY(h.screens.calls.empty());
  COMPARE_SNAPSHOT(snapshot(h), before);
  QVERIFY(h.state().clock_running);

  // Choosing Off again keeps it off and checked; the click of an answer plays nothing now.
  off->trigger();
  QVERIFY(off->isChecked());
  QVERIFY(!on->isChecked());
  // Clearing first means only the answer's own sound events are counted.
  h.sound.clear();
  h.answer(true);
  QVERIFY(h.sound.events.empty());

  // On again sets the setting and swaps the check marks back, still without a reload.
  on->trigger();
  QVERIFY(h.settings.sound_on);
  QVERIFY(on->isChecked());
  QVERIFY(!off->isChecked());
  QCOMPARE(h.screens.board, board);
  QVERIFY(h.screens.calls.empty());
}

// Exit answered No: the quit question is asked once, and the board, its game and its timers go on
// as before.
void BoardWindowTest::exit_answered_no_leaves_the_board_as_it_was() {
  Harness h(101, calculate_value, ten_problem_game, true);
  h.click_start();
  h.tick();
  const Snapshot before = snapshot(h);
  // Answers the next message box with No and records what the box showed.
  MessageBoxAnswerer answerer(QMessageBox::No);
  h.menu({MenuCommand::exit})->trigger();
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].text, quit_question_text);
  QCOMPARE(answerer.seen[0].title, quit_question_title);
  QCOMPARE(answerer.seen[0].icon, QMessageBox::Question);
  QCOMPARE(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  // The box offers Yes and No with No as default, so Enter alone keeps the game.
  QCOMPARE(answerer.seen[0].default_button, QMessageBox::No);
  QVERIFY(h.screens.calls.empty());
  QVERIFY(h.board().isVisible());
  QVERIFY(!h.state().reloading);
  COMPARE_SNAPSHOT(snapshot(h), before);
  QVERIFY(h.board().findChild<QTimer*>("Timer1")->isActive());
  QVERIFY(h.board().findChild<QTimer*>("Timer2")->isActive());
}

// Exit answered Yes asks for the goodbye screen; the board hides and both timers stop. A game left
// unfinished is not kept in the history.
void BoardWindowTest::exit_answered_yes_says_goodbye() {
  Harness h(101, calculate_value, ten_problem_game, true);
  h.click_start();
  MessageBoxAnswerer answerer(QMessageBox::Yes);
  h.menu({MenuCommand::exit})->trigger();
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_goodbye"}));
  QVERIFY(!h.board().isVisible());
  QVERIFY(!h.board().findChild<QTimer*>("Timer1")->isActive());
  QVERIFY(!h.board().findChild<QTimer*>("Timer2")->isActive());
  QVERIFY(h.history.games.empty());
}

// QWidget::close returns false when the close is refused, as it is when the quit question is
// answered No.
void BoardWindowTest::close_box_answered_no_keeps_the_game() {
  Harness h(203, choose_formula, ten_problem_game, true);
  h.click_start();
  h.tick();
  const Snapshot before = snapshot(h);
  MessageBoxAnswerer answerer(QMessageBox::No);
  QVERIFY(!h.board().close());
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].text, quit_question_text);
  QVERIFY(h.screens.calls.empty());
  QVERIFY(h.board().isVisible());
  COMPARE_SNAPSHOT(snapshot(h), before);
  // The game goes on: the problem still takes its answer.
  h.answer(true);
  h.tick();
  QCOMPARE(h.text(h.view().start_label), QString(texts::next_problem));
}

// Closing before any start click asks the same question and, on Yes, says goodbye.
void BoardWindowTest::close_box_answered_yes_says_goodbye() {
  Harness h(101, calculate_value, ten_problem_game, true);
  MessageBoxAnswerer answerer(QMessageBox::Yes);
  QVERIFY(h.board().close());
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_goodbye"}));
  QVERIFY(!h.board().isVisible());
  QVERIFY(!h.board().findChild<QTimer*>("Timer1")->isActive());
}

// Each way to play at practice function one and at a higher level.
void BoardWindowTest::start_click_lays_out_the_problem_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::newRow("Calculate Value") << 101 << int(calculate_value);
  QTest::newRow("Calculate Value, level 5") << 206 << int(calculate_value);
  QTest::newRow("Choose Formula") << 203 << int(choose_formula);
  QTest::newRow("Choose Formula, level 21") << 222 << int(choose_formula);
  QTest::newRow("Figure Formula and Calculate") << 101 << int(figure_formula);
  QTest::newRow("Figure Formula and Calculate, level 12") << 213 << int(figure_formula);
}

// What a start click lays out before any tick, then what the first tick adds.
void BoardWindowTest::start_click_lays_out_the_problem() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  Harness h(game_code, way);
  h.click_start();
  const BoardView& v = h.view();

  QVERIFY(!h.shown(h.canvas().start_button()));
  QVERIFY(!h.shown(v.start_label));
  QCOMPARE(h.text(v.Problem_number_label), QStringLiteral("Problem  1 of 10"));
  QVERIFY(h.shown(v.Problem_number_label));
  // The hourglass shows from the start click until the first tick.
  QCOMPARE(h.canvas().cursor().shape(), Qt::WaitCursor);
  const QColor black(0, 0, 0);

  // Indices of shown squares reading "?", in index order.
  auto question_marks = [&h] {
    QList<int> at;
    for (int i = 0; i < 29; ++i)
      if (h.shown(h.canvas().square(i)) && h.square_text(i) == QStringLiteral("?")) at << i;
    return at;
  };

  // Calculate Value shows only squares 0, 8 and 16 of the table, with the question mark at 16 in
  // black, and the formula spelt out.
  if (way == calculate_value) {
    for (int i = 0; i < 24; ++i) {
      const bool expected = i == 0 || i == 8 || i == 16;
      QVERIFY2(h.shown(h.canvas().square(i)) == expected, qPrintable(QStringLiteral("square %1").arg(i)));
    }
    QCOMPARE(question_marks(), QList<int>{16});
    QCOMPARE(h.canvas().square(16)->palette().color(QPalette::WindowText), black);
    QVERIFY(h.shown(v.formula_label));
    QCOMPARE(h.text(v.formula_label), QString::fromStdString(h.state().problem.formula_text));
    QVERIFY(!h.text(v.formula_label).isEmpty());
  } else if (way == figure_formula) {
    for (int i = 0; i < 24; ++i) QVERIFY2(h.shown(h.canvas().square(i)), qPrintable(QString::number(i)));
    // The missing column from the problem decides which z square holds the question mark.
    const int column = h.state().problem.missing_column;
    QCOMPARE(question_marks(), QList<int>{z_square(column)});
    QCOMPARE(h.canvas().square(z_square(column))->palette().color(QPalette::WindowText), black);
    QVERIFY(!h.shown(v.formula_label));
  } else {
    for (int i = 0; i < 24; ++i) QVERIFY2(h.shown(h.canvas().square(i)), qPrintable(QString::number(i)));
    QCOMPARE(question_marks(), QList<int>{});
    for (int k = first_answer_square; k <= 28; ++k) QVERIFY(!h.shown(h.canvas().square(k)));
  }

  if (way == choose_formula) {
    QStringList captions;
    // All five boxes are shown, open to clicks and unticked.
    for (int i = 0; i < 5; ++i) {
      QCheckBox* box = h.canvas().choice(i);
      QVERIFY(h.shown(box));
      QVERIFY(box->isEnabled());
      QVERIFY(!box->isChecked());
      QVERIFY(h.shown(v.function_choice_label[i]));
      captions << h.text(v.function_choice_label[i]);
    }
    // Exactly one caption is the right formula and all five differ, so the answer cannot be told
    // by elimination of a duplicate.
    QCOMPARE(captions.count(QString::fromStdString(h.state().problem.correct_formula_text)), 1);
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 5);
    QCOMPARE(h.text(v.instruction_label), QString(texts::answer_from_checkboxes));
  } else {
    // Starting from -100000, the captions must rise strictly from square to square, and exactly
    // one of them must be the right answer.
    int right = 0;
    long last = -100000;
    for (int k = first_answer_square; k <= 28; ++k) {
      QVERIFY2(h.shown(h.canvas().square(k)), qPrintable(QString::number(k)));
      bool number = false;
      const long value = h.square_text(k).toLong(&number);
      QVERIFY2(number, qPrintable(h.square_text(k)));
      QVERIFY2(value > last,
               qPrintable(QStringLiteral("square %1 shows %2 after %3").arg(k).arg(value).arg(last)));
      last = value;
      right += value == h.state().problem.correct_answer;
      // Not clickable until the first tick.
      QCOMPARE(h.canvas().square(k)->cursor().shape(), Qt::ForbiddenCursor);
    }
    QCOMPARE(right, 1);
    for (int i = 0; i < 5; ++i) QVERIFY(!h.shown(h.canvas().choice(i)));
    QCOMPARE(h.text(v.instruction_label), QString(texts::answer_from_squares));
  }

  // The first tick: the normal pointer, and the answer squares take clicks.
  h.tick();
  // After the first tick the pointer is normal again.
  QCOMPARE(h.canvas().cursor().shape(), Qt::ArrowCursor);
  QVERIFY(h.shown(v.instruction_label));
  // The squares take clicks from the first tick on, shown by the hand.
  if (way != choose_formula) {
    QVERIFY(h.shown(v.Q_label));
    QVERIFY(h.shown(v.equal_sign_label));
    for (int k = first_answer_square; k <= 28; ++k)
      QCOMPARE(h.canvas().square(k)->cursor().shape(), Qt::BitmapCursor);
  }
  // The first tick's bonus: 1.6 x 19.9 or 0.45 x 59.9, rounded.
  QCOMPARE(h.text(v.score_label),
           way == figure_formula ? QStringLiteral("Score  127") : QStringLiteral("Score  132"));
}

// The start button shows its pressed look while held and takes only a full click.
void BoardWindowTest::start_button_pressed_look() {
  Harness h;
  QWidget* start = h.canvas().start_button();
  QWidget* dark = h.widget(h.view().start_dark);
  // Pressed inside, at 10,10 from its corner.
  QTest::mousePress(start, Qt::LeftButton, {}, QPoint(10, 10));
  QVERIFY(h.shown(dark));
  // Dragged off the button while held: the pressed look goes, and letting go outside is no click.
  QMouseEvent move(QEvent::MouseMove, QPointF(start->width() + 20, 10),
                   start->mapToGlobal(QPointF(start->width() + 20, 10)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(start, &move);
  QVERIFY(!h.shown(dark));
  // Released 20 pixels right of the button: no problem starts.
  QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(start->width() + 20, 10));
  QCOMPARE(h.state().problem_number, std::int16_t(0));
  QVERIFY(h.shown(start));
  // A press and a release on it is a click.
  h.click_start();
  QCOMPARE(h.state().problem_number, std::int16_t(1));
  QVERIFY(!h.shown(dark));
}

// picture_ticks is how many ticks the answer's picture stays: 11 after a right answer and 21 after
// a wrong one.
void BoardWindowTest::solution_lines_follow_the_picture_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::addColumn<bool>("right");
  QTest::addColumn<int>("picture_ticks");
  QTest::newRow("Calculate Value, right") << 101 << int(calculate_value) << true << 11;
  QTest::newRow("Calculate Value, wrong") << 101 << int(calculate_value) << false << 21;
  QTest::newRow("Calculate Value function 4, right") << 104 << int(calculate_value) << true << 11;
  QTest::newRow("Calculate Value function 17, wrong") << 117 << int(calculate_value) << false << 21;
  QTest::newRow("Calculate Value function 21, right") << 121 << int(calculate_value) << true << 11;
  QTest::newRow("Calculate Value level 10, right") << 211 << int(calculate_value) << true << 11;
  QTest::newRow("Choose Formula, right") << 203 << int(choose_formula) << true << 11;
  QTest::newRow("Choose Formula, wrong") << 203 << int(choose_formula) << false << 21;
  QTest::newRow("Choose Formula level 21, right") << 222 << int(choose_formula) << true << 11;
  QTest::newRow("Figure Formula, right") << 101 << int(figure_formula) << true << 11;
  QTest::newRow("Figure Formula level 5, wrong") << 206 << int(figure_formula) << false << 21;
}

void BoardWindowTest::solution_lines_follow_the_picture() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(bool, right);
  QFETCH(int, picture_ticks);
  Harness h(game_code, way);
  const BoardView& v = h.view();
  h.click_start();
  h.tick();
  // The picture shows at once on the answer.
  h.answer(right);
  QVERIFY(h.shown(right ? v.correct_image : v.incorrect_image));

  // One tick short of picture_ticks: the picture is still up and no solution line shows.
  h.tick(picture_ticks - 1);
  QVERIFY(h.shown(right ? v.correct_image : v.incorrect_image));
  for (const Control& line : v.correct_step_label) QVERIFY(!h.shown(line));

  // The tick that takes the picture away brings up the solution lines.
  h.tick();
  QVERIFY(!h.shown(v.correct_image));
  QVERIFY(!h.shown(v.incorrect_image));
  QWidget* above = nullptr;
  int lines = 0;
  // Shown lines are counted in view order, so the nth shown line must begin "Step n."; a hidden
  // line between two shown ones breaks the count.
  for (const Control& line : v.correct_step_label) {
    QWidget* w = h.widget(line);
    if (!h.shown(w)) continue;
    ++lines;
    auto* label = qobject_cast<QLabel*>(w);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QString::fromStdString(line.caption));
    QVERIFY2(!label->text().trimmed().isEmpty(), "an empty solution line is shown");
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY2(label->text().startsWith(QStringLiteral("Step %1.").arg(lines)), qPrintable(label->text()));
    // One under the other, 23 pixels apart, with room for the text.
    if (above) {
      // Each line stands right below the one above, at the same x and 23 pixels lower.
      QCOMPARE(w->x(), above->x());
      QCOMPARE(w->y(), above->y() + 23);
    }
    QVERIFY2(w->width() >= label->fontMetrics().boundingRect(label->text()).width(),
             qPrintable(QStringLiteral("line %1 is cut: %2 pixels for '%3'")
                            .arg(lines)
                            .arg(w->width())
                            .arg(label->text())));
    // The text's ink must end inside the board as well as inside its label.
    QVERIFY2(w->x() + label->fontMetrics().boundingRect(label->text()).width() <= h.canvas().width(),
             qPrintable(QStringLiteral("line %1 runs off the board: '%2'").arg(lines).arg(label->text())));
    above = w;
  }
  QVERIFY2(lines >= 1, "no solution line is shown");
  // With Choose Formula the first caption shows the right formula in red.
  if (way == choose_formula) {
    QCOMPARE(h.text(v.function_choice_label[0]),
             QString::fromStdString(h.state().problem.correct_formula_text));
    QCOMPARE(h.widget(v.function_choice_label[0])->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }

  // The next start click clears them.
  QVERIFY(h.shown(h.canvas().start_button()));
  // The next start click hides every line and opens problem 2.
  h.click_start();
  for (const Control& line : v.correct_step_label) QVERIFY(!h.shown(line));
  QCOMPARE(h.state().problem_number, std::int16_t(2));
}

// Ten right answers, each on the first tick: 132 each, 1320 in all, then the game-over panel and
// the score summary.
void BoardWindowTest::ten_problem_game_to_show_scores() {
  Harness h;
  const BoardView& v = h.view();
  for (int n = 1; n <= 10; ++n) {
    QVERIFY2(h.shown(h.canvas().start_button()), qPrintable(QStringLiteral("before problem %1").arg(n)));
    h.click_start();
    h.tick();
    // Answering on the first tick gives the same 132 on every problem.
    QCOMPARE(h.text(v.score_label), QStringLiteral("Score  132"));
    h.answer(true);
    h.tick();
    QCOMPARE(h.text(v.Problem_number_label),
             QStringLiteral("Problem %1 of 10").arg(signed_number(n).c_str()));
    // The running total after n problems is 132 times n: 132, 264 and so on to 1320.
    QCOMPARE(h.text(v.total_game_score_label),
             QStringLiteral("Total Score %1").arg(signed_number(132 * n).c_str()));
    if (n < 10) QCOMPARE(h.text(v.start_label), QString(texts::next_problem));
  }
  QCOMPARE(h.text(v.start_label), QString(texts::show_scores));
  QCOMPARE(h.text(v.instruction_label), QString(texts::click_show_scores));
  QCOMPARE(h.text(v.average_score_label), QStringLiteral("Average Score 132"));
  QVERIFY(h.shown(v.chalk_board));
  QCOMPARE(h.text(v.advanced_well_done_label), QStringLiteral("Well Done, Alex!!!"));
  // The game is saved when it ends, before the scores are asked for.
  QCOMPARE(h.history.games, (std::vector<KeptGame>{{"Alex Doe", {2001, 3, 7}, 101, false, 1320, 30, 0}}));
  QCOMPARE(h.settings.last_game_score, std::int16_t(1320));

  // The panel goes after 4 seconds and the button blinks on.
  h.tick(40);
  QVERIFY(!h.shown(v.chalk_board));
  QVERIFY(h.shown(h.canvas().start_button()));
  QVERIFY(h.screens.calls.empty());

  // Held apart, since the summary retires the board and leaves the screens without one.
  QPointer<BoardWindow> board = h.screens.board;
  h.click_start();
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_score_summary"}));
  QVERIFY(board && !board->isVisible());
  QVERIFY(!board->findChild<QTimer*>("Timer1")->isActive());
  QVERIFY(!board->findChild<QTimer*>("Timer2")->isActive());
  // One record per game, however the summary is reached.
  QCOMPARE(h.history.games.size(), std::size_t(1));
}

// A Combat buzz-in by Q or P, and a right or wrong answer after it.
void BoardWindowTest::combat_problem_answered_with_the_keyboard_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("right");
  QTest::newRow("Q, right square") << int(calculate_value) << int(Qt::Key_Q) << true;
  QTest::newRow("P, wrong square") << int(calculate_value) << int(Qt::Key_P) << false;
  QTest::newRow("Q, right formula") << int(choose_formula) << int(Qt::Key_Q) << true;
  QTest::newRow("P, wrong formula") << int(choose_formula) << int(Qt::Key_P) << false;
  QTest::newRow("Q, Figure Formula, wrong") << int(figure_formula) << int(Qt::Key_Q) << false;
}

void BoardWindowTest::combat_problem_answered_with_the_keyboard() {
  QFETCH(int, way);
  QFETCH(int, key);
  QFETCH(bool, right);
  // Game code 203 with the way from the row, as a Combat game.
  Harness h(203, way, combat_game_type);
  const BoardView& v = h.view();
  const bool q = key == Qt::Key_Q;
  h.click_start();
  h.tick();
  QVERIFY(h.shown(v.q_player_label));
  // The skip button shows until someone buzzes in.
  QVERIFY(h.shown(h.canvas().skip_button()));
  // Nobody has buzzed in: nothing takes an answer yet.
  if (way == choose_formula) {
    QVERIFY(!h.canvas().choice(0)->isEnabled());
  } else {
    // Before the buzz the squares show the forbidden pointer.
    QCOMPARE(h.canvas().square(24)->cursor().shape(), Qt::ForbiddenCursor);
  }
  // An unrelated key does nothing.
  QTest::keyClick(h.board().windowHandle(), Qt::Key_A);
  // The unrelated key leaves both players unbuzzed.
  QVERIFY(!h.state().q_buzzed && !h.state().p_buzzed);

  // Through the window system, as a keyboard delivers it.
  QTest::keyClick(h.board().windowHandle(), static_cast<Qt::Key>(key));
  // After the buzz the player is told to answer, his frame shows, the skip button goes and the
  // answers open.
  QVERIFY2(q ? h.state().q_buzzed : h.state().p_buzzed, "the buzz-in did not reach the game");
  QCOMPARE(h.text(v.instruction_label), QString(q ? texts::q_answer_now : texts::p_answer_now));
  QVERIFY(h.shown(v.instruction_label));
  QVERIFY(h.shown(q ? v.q_player_border_shape : v.p_player_border_shape));
  QVERIFY(!h.shown(h.canvas().skip_button()));
  if (way == choose_formula) {
    QVERIFY(h.canvas().choice(0)->isEnabled());
  } else {
    QCOMPARE(h.canvas().square(24)->cursor().shape(), Qt::BitmapCursor);
  }

  h.answer(right);
  // A right answer scores 1 and a wrong one -1; Q's total reads in the time-bonus label and P's in
  // the total-score label, and the other player stays at 0.
  const QString score = right ? QStringLiteral("Score 1") : QStringLiteral("Score -1");
  QCOMPARE(h.text(q ? v.q_player_score_label : v.p_player_score_label), score);
  QCOMPARE(h.text(q ? v.time_bonus : v.total_game_score_label),
           QString(q ? "Q's Score  " : "P's Score  ") + (right ? "1" : "-1"));
  QCOMPARE(h.text(q ? v.p_player_score_label : v.q_player_score_label), QStringLiteral("Score 0"));
  // After a right answer the next tick offers the next problem.
  if (right) {
    h.tick();
    QCOMPARE(h.text(v.start_label), QString(texts::next_problem));
    QVERIFY(h.shown(h.canvas().start_button()));
  } else {
    // The other player may steal, with the other key.
    QVERIFY(h.state().steal_open);
    QVERIFY(h.shown(q ? v.p_combat_instructions_label : v.q_combat_instructions_label));
    // The same key again is not a second buzz.
    QTest::keyClick(h.board().windowHandle(), static_cast<Qt::Key>(key));
    QVERIFY2(!(q ? h.state().q_buzzed : h.state().p_buzzed), "a player buzzed in twice");
    // The other key opens the steal.
    QTest::keyClick(h.board().windowHandle(), q ? Qt::Key_P : Qt::Key_Q);
    QVERIFY2(q ? h.state().p_buzzed : h.state().q_buzzed, "the steal did not reach the game");
  }
}

void BoardWindowTest::combat_keys_reach_the_game_after_the_skip_button_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("Calculate Value") << int(calculate_value);
  QTest::newRow("Choose Formula") << int(choose_formula);
}

// The buzz-in keys must still reach the game after a click has given the skip button the keyboard
// focus.
void BoardWindowTest::combat_keys_reach_the_game_after_the_skip_button() {
  // A click gives the skip button the keyboard focus; the buzz-in keys must still reach the game.
  QFETCH(int, way);
  Harness h(203, way, combat_game_type);
  // Made the active window, so keys sent to its window handle go to it.
  h.board().activateWindow();
  h.click_start();
  h.tick();
  // Skipping ends the problem with the next-problem button showing.
  h.click(h.canvas().skip_button());
  QCOMPARE(h.text(h.view().start_label), QString(texts::next_problem));
  h.click_start();
  h.tick();
  QCOMPARE(h.state().problem_number, std::int16_t(2));
  QTest::keyClick(h.board().windowHandle(), Qt::Key_P);
  // Problem 2 takes P's buzz through the window, though the skip button was last clicked.
  QVERIFY2(h.state().p_buzzed, "P did not reach the game");
  h.answer(true);
  QCOMPARE(h.text(h.view().p_player_score_label), QStringLiteral("Score 1"));
}

// One game of each way to play for the ten-problem game, one Time Trial and one Combat game of
// each way.
void BoardWindowTest::widgets_follow_the_view_through_whole_games_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("type");
  QTest::newRow("Calculate Value") << 101 << int(calculate_value) << int(ten_problem_game);
  QTest::newRow("Choose Formula") << 210 << int(choose_formula) << int(ten_problem_game);
  QTest::newRow("Figure Formula and Calculate") << 206 << int(figure_formula) << int(ten_problem_game);
  QTest::newRow("Time Trial") << 104 << int(calculate_value) << int(time_trial_game_type);
  QTest::newRow("Combat, Calculate Value") << 205 << int(calculate_value) << int(combat_game_type);
  QTest::newRow("Combat, Choose Formula") << 205 << int(choose_formula) << int(combat_game_type);
  QTest::newRow("Combat, Figure Formula") << 205 << int(figure_formula) << int(combat_game_type);
}

// Plays a whole game of this type, every kind of answer in turn, and runs `check` after every
// event and every few ticks.
static void walk_whole_game(Harness& h, int type, const std::function<void()>& check) {
  // Every event is followed by a check of the board.
  auto step = [&check](const std::function<void()>& event) {
    event();
    check();
  };
  // A fault that shows stays until its control changes again, so every few ticks is enough to
  // see it; checking every one only makes the test slow.
  auto ticks = [&](int n) {
    // Checks on every fourth tick and on the last: ticks(15) checks after ticks 4, 8, 12 and 15. A
    // failure stops the ticking.
    for (int i = 1; i <= n && !QTest::currentTestFailed(); ++i) {
      h.tick();
      if (i % 4 == 0 || i == n) check();
    }
  };
  // A key click through the window handle, as a keyboard sends it, then a check.
  auto key = [&](Qt::Key k) { step([&] { QTest::keyClick(h.board().windowHandle(), k); }); };
  // The board is checked once before any event.
  check();

  // At most 24 start clicks; the walk ends as soon as the start button offers the scores or
  // another game, and a failure stops it early.
  for (int n = 0; n < 24 && !QTest::currentTestFailed(); ++n) {
    const QString caption = h.text(h.view().start_label);
    if (caption == QString(texts::show_scores) || caption == QString(texts::play_again)) break;
    step([&] { h.click_start(); });
    ticks(1);
    if (type != combat_game_type) {
      // Nine seconds of fake time pass before each Time Trial answer.
      if (type == time_trial_game_type) h.clock.advance(9);  // each problem takes its time
      // Problems go right, wrong, then right again: 15 ticks outlast the 11-tick right picture and
      // 25 the 21-tick wrong one, while 2 ticks move on with the picture still up.
      switch (n % 3) {
        case 0:
          step([&] { h.answer(true); });
          ticks(15);
          break;
        case 1:
          step([&] { h.answer(false); });
          ticks(25);
          break;
        default:  // on to the next problem before the picture has gone
          step([&] { h.answer(true); });
          ticks(2);
          break;
      }
      continue;
    }
    // Each way a Combat problem can go once, then Q wins it.
    switch (n < 4 ? n : n % 2) {
      case 0:
        key(Qt::Key_Q);
        step([&] { h.answer(true); });
        ticks(15);
        break;
      case 1:
        // P answers wrong, then Q steals with a right answer.
        key(Qt::Key_P);
        step([&] { h.answer(false); });
        ticks(3);
        key(Qt::Key_Q);
        step([&] { h.answer(true); });
        ticks(15);
        break;
      case 2:
        // Nobody buzzes; the skip button ends the problem.
        ticks(2);
        step([&] { h.click(h.canvas().skip_button()); });
        ticks(3);
        break;
      default:
        key(Qt::Key_P);
        ticks(1);
        // P buzzes but takes 7.5 seconds, too slow; Q then buzzes and answers wrong.
        h.clock.advance(7.5);  // too slow
        ticks(2);
        QCOMPARE(h.text(h.view().instruction_label), QString(texts::p_too_slow));
        key(Qt::Key_Q);
        step([&] { h.answer(false); });
        ticks(25);
        break;
    }
  }
  // The game must have reached its end within the 24 problems.
  const QString end = h.text(h.view().start_label);
  QVERIFY2(end == QString(texts::show_scores) || end == QString(texts::play_again), qPrintable(end));
  // 45 ticks, 4.5 seconds, runs past the four-second game-over panel.
  ticks(45);
}

void BoardWindowTest::widgets_follow_the_view_through_whole_games() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(int, type);
  Harness h(game_code, way, type);
  // Every check compares all widgets with the view of the current board.
  walk_whole_game(h, type, [&h] { h.check_mirror(); });
}

void BoardWindowTest::visible_texts_keep_apart_through_whole_games_data() {
  // The same games as the mirror test.
  widgets_follow_the_view_through_whole_games_data();
}

void BoardWindowTest::visible_texts_keep_apart_through_whole_games() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(int, type);
  Harness h(game_code, way, type);
  // Holds the last fault seen, so a lasting one is reported once.
  QString last_fault;
  walk_whole_game(h, type, [&] {
    const QString fault = crowded_text(h);
    // Only the first report of a lasting fault, so the log names the moment it began.
    if (!fault.isEmpty() && fault != last_fault) QFAIL(qPrintable(fault));
    // Cleared when the fault goes, so one that comes back later is reported again.
    last_fault = fault;
  });
}

// A clock of each kind runs while the quit question is open; buzz is the first key pressed, or 0
// for none.
void BoardWindowTest::quit_question_answered_no_leaves_every_clock_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("buzz");  // the key that buzzes in first, or 0
  QTest::addColumn<bool>("close_box");
  QTest::newRow("Time Trial, Exit") << 101 << int(calculate_value) << int(time_trial_game_type) << 0 << false;
  QTest::newRow("Time Trial, close box")
      << 101 << int(calculate_value) << int(time_trial_game_type) << 0 << true;
  QTest::newRow("time bonus, Exit") << 203 << int(choose_formula) << int(ten_problem_game) << 0 << false;
  QTest::newRow("Combat countdown, Exit")
      << 205 << int(calculate_value) << int(combat_game_type) << int(Qt::Key_Q) << false;
  QTest::newRow("Combat countdown, close box")
      << 205 << int(choose_formula) << int(combat_game_type) << int(Qt::Key_P) << true;
}

void BoardWindowTest::quit_question_answered_no_leaves_every_clock() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(int, type);
  QFETCH(int, buzz);
  QFETCH(bool, close_box);
  Harness h(game_code, way, type);
  h.click_start();
  h.tick();
  if (buzz != 0) QTest::keyClick(h.board().windowHandle(), static_cast<Qt::Key>(buzz));
  // 30 ticks let the clocks run for three seconds before the question.
  h.tick(30);
  // The four status texts the clocks feed.
  auto status = [&h] {
    return QStringList{h.text(h.view().Problem_number_label), h.text(h.view().average_score_label),
                       h.text(h.view().time_bonus), h.text(h.view().score_label)};
  };
  const QStringList before = status();
  // A whole copy of the state, taken before the question.
  const BoardState state_before = h.state();

  // The question stays open for two minutes while the window's timers go on ticking.
  MessageBoxAnswerer answerer(QMessageBox::No, [&h] { h.tick(1200); });
  if (close_box) {
    // The close box and the Exit command both ask the same question.
    QVERIFY(!h.board().close());
  } else {
    h.board().exit_command();
  }
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  // No leaves the game unpaused.
  QVERIFY(!h.board().game().paused());
  // A tick that lets no time pass shows where the clocks stand.
  h.board().timer1_tick();
  h.board().timer2_tick();
  // The clocks stand where they stood before the question: none of the two minutes counts.
  QCOMPARE(status(), before);
  QCOMPARE(h.state().q_buzzed, state_before.q_buzzed);
  QCOMPARE(h.state().p_buzzed, state_before.p_buzzed);
  QCOMPARE(h.state().q_player_score, state_before.q_player_score);
  QCOMPARE(h.state().p_player_score, state_before.p_player_score);
  QCOMPARE(h.state().clock_running, state_before.clock_running);
  QCOMPARE(h.state().time_bonus, state_before.time_bonus);
  // And they run on from there.
  h.tick(20);
  // Twenty ticks later the status has moved on.
  QVERIFY(status() != before);
}

// A right and a wrong formula in a ten-problem game, and a right one in Combat after the buzz.
void BoardWindowTest::formula_caption_click_is_a_box_click_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("right");
  QTest::newRow("right formula") << int(ten_problem_game) << true;
  QTest::newRow("wrong formula") << int(ten_problem_game) << false;
  QTest::newRow("Combat, after the buzz") << int(combat_game_type) << true;
}

// A click on a formula's caption answers as a click on its box: it gives the same picture and one
// click sound.
void BoardWindowTest::formula_caption_click_is_a_box_click() {
  QFETCH(int, type);
  QFETCH(bool, right);
  Harness h(210, choose_formula, type);
  h.click_start();
  h.tick();
  const int i = h.formula_choice(right);
  QVERIFY(i >= 0);
  QWidget* caption = h.canvas().choice_caption(i);
  // The caption widget is the widget of that choice's label.
  QCOMPARE(caption, h.widget(h.view().function_choice_label[i]));
  // Cleared so only the answer's sounds are counted.
  h.sound.clear();
  if (type == combat_game_type) {
    // Before anybody buzzed in the boxes are off, and so are their captions.
    h.click(caption);
    // In Combat before the buzz the caption click changes nothing; Q then buzzes in.
    QVERIFY(!h.state().problem_solved);
    QVERIFY(!h.view().function_choice_command[i].checked);
    QTest::keyClick(h.board().windowHandle(), Qt::Key_Q);
  }
  h.click(caption);
  QVERIFY(h.state().problem_solved);
  QCOMPARE(h.view().correct_image.visible, right);
  QCOMPARE(h.view().incorrect_image.visible, !right);
  // Exactly one click sound for the answer.
  QCOMPARE(h.sound.count(Cue::click), 1);
  // After the answer the widgets must still match the view.
  h.check_mirror();
}

// Builds the test program's main; the moc file is included because a Q_OBJECT class is declared in
// this file.
QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
