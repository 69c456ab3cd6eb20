// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board in its two looks: in high contrast, what the designed board tells by colour alone is
// also told by a shape (a ruled-out formula and a shut-out Combat player struck out, the asked
// column underlined); the designed board draws exactly as before, also after a round trip through
// high contrast.
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/language.h"
#include "app/ui/look.h"
#include "board/ui/board_canvas.h"

using namespace zenquo;

namespace {

// A board mid-problem with each state that the designed look tells by colour alone.
BoardView board_with_marks() {
  BoardView v = designed_board_view(english_texts());
  for (int i = 0; i < puzzle_square_count; ++i) {
    v.puzzle_square[i].visible = true;
    v.puzzle_square[i].caption = std::to_string(i);
    v.puzzle_square_background[i].visible = true;
  }
  // The asked column: the rules set its squares on yellow frames.
  for (int i : {x_square(3), y_square(3), z_square(3)}) v.puzzle_square_background[i].picture = Picture::yellow_backing;
  v.function_choice_label[0].visible = true;
  v.function_choice_label[0].caption = "z = x + y";
  v.function_choice_label[0].fore = grey_out;  // ruled out
  v.function_choice_label[1].visible = true;
  v.function_choice_label[1].caption = "z = x - y";
  v.q_player_label.visible = true;
  v.q_player_label.caption = "Q Player";
  v.p_player_label.visible = true;
  v.p_player_label.caption = "P Player";
  v.p_player_label.back = shut_out;  // may not buzz in
  v.p_player_label.fore = shut_out_text;
  return v;
}

QFont font_of(BoardCanvas& canvas, const Control& c, const BoardView& v) { return canvas.widget_for(c, v)->font(); }

}  // namespace

class BoardLookTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { keep_look_preference(folder_.filePath(QStringLiteral("Zenquo.conf"))); }
  void cleanup() { choose_look(Look::designed); }

  void marks_besides_colour_data() {
    QTest::addColumn<bool>("high_contrast");
    QTest::newRow("designed: as drawn") << false;
    QTest::newRow("high contrast: shapes as well") << true;
  }

  void marks_besides_colour() {
    QFETCH(bool, high_contrast);
    choose_look(high_contrast ? Look::high_contrast : Look::designed);
    BoardCanvas canvas;
    const BoardView v = board_with_marks();
    canvas.sync(v);
    QCOMPARE(font_of(canvas, v.function_choice_label[0], v).strikeOut(), high_contrast);
    QCOMPARE(font_of(canvas, v.function_choice_label[1], v).strikeOut(), false);
    QCOMPARE(font_of(canvas, v.p_player_label, v).strikeOut(), high_contrast);
    QCOMPARE(font_of(canvas, v.q_player_label, v).strikeOut(), false);
    for (int i : {x_square(3), y_square(3), z_square(3)})
      QCOMPARE(font_of(canvas, v.puzzle_square[i], v).underline(), high_contrast);
    QCOMPARE(font_of(canvas, v.puzzle_square[x_square(2)], v).underline(), false);
    // Every text of the high-contrast board at 7:1 or more on black.
    if (high_contrast) {
      for (const Control* c : {&v.function_choice_label[0], &v.p_player_label, &v.puzzle_square[z_square(1)],
                               &v.puzzle_square[first_answer_square]}) {
        const QPalette p = canvas.widget_for(*c, v)->palette();
        QVERIFY(contrast_ratio(p.color(QPalette::WindowText), contrast::ground) >= 7.0);
      }
    }
  }

  // The asked column moves without its squares changing: the marks follow it.
  void asked_column_follows_its_frames() {
    choose_look(Look::high_contrast);
    BoardCanvas canvas;
    BoardView v = board_with_marks();
    canvas.sync(v);
    for (int i : {x_square(3), y_square(3), z_square(3)}) {
      v.puzzle_square_background[i].picture = Picture::plain_backing;
      v.puzzle_square_background[i + 1].picture = Picture::yellow_backing;
    }
    canvas.sync(v);
    QCOMPARE(font_of(canvas, v.puzzle_square[x_square(3)], v).underline(), false);
    QCOMPARE(font_of(canvas, v.puzzle_square[x_square(4)], v).underline(), true);
  }

  // The designed board's pixels, before and after a trip through high contrast, are the same; in
  // high contrast they differ.
  void designed_board_comes_back_exactly() {
    BoardCanvas canvas;
    const BoardView v = board_with_marks();
    canvas.sync(v);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    const QImage designed = canvas.grab().toImage();
    choose_look(Look::high_contrast);
    const QImage high = canvas.grab().toImage();
    QVERIFY(high != designed);
    QCOMPARE(QColor(high.pixel(2, 200)), contrast::ground);
    choose_look(Look::designed);
    QCOMPARE(canvas.grab().toImage(), designed);
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(BoardLookTest)
#include "board_look_test.moc"
