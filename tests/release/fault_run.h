// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program started offscreen in a folder of a test's choosing, and played through its
// widgets as a player would: leave the splash, sign in, play a Ten Problem Game, open the score
// summary.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/number_text.h"
#include "app/random_source.h"
#include "app/ui/cue_player.h"
#include "board/board_texts.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "catalogue/problem.h"
#include "program/ui/program.h"
#include "program/ui/splash_window.h"
#include "records/history_file.h"
#include "records/ui/sign_in_window.h"
#include "summary/ui/score_summary_window.h"
#include "support/message_box_answerer.h"

namespace zenquo::testing {

inline std::string read_file(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string record_line(const std::string& name, int game_code, int score) {
  HistoryRecord r;
  r.name = name;
  r.date = "03-07-2001";
  r.game_code = static_cast<std::int16_t>(game_code);
  r.score = static_cast<std::int16_t>(score);
  r.hint_delay = 30;
  r.way_to_play = calculate_value;
  return format_history_line(r);
}

// The last line of a text, without its line end.
inline std::string last_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const std::size_t lf = text.rfind('\n');
  return lf == std::string::npos ? text : text.substr(lf + 1);
}

inline std::size_t count_lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The answer square showing the right value.
inline int right_square(const BoardGame& game) {
  for (int k = first_answer_square; k <= 28; ++k) {
    if (caption_value(game.view().puzzle_square[k].caption) == game.state().problem.correct_answer) return k;
  }
  return -1;
}

// The program started in the current folder with the cue player, clock and draws it ships with.
class Run {
 public:
  Run() : program_(std::make_unique<Program>(sound_, clock_, random_)) { program_->start(); }

  Program& program() { return *program_; }

  void leave_splash() {
    QVERIFY(program_->splash() != nullptr);
    QTest::keyClick(program_->splash(), Qt::Key_Space);
    QTRY_VERIFY(program_->sign_in() != nullptr);
  }

  QStringList listed_names() const {
    QStringList names;
    auto* list = program_->sign_in()->findChild<QListView*>(QStringLiteral("player_name_list"));
    for (int i = 0; list != nullptr && i < list->model()->rowCount(); ++i) {
      names.append(list->model()->index(i, 0).data().toString());
    }
    return names;
  }

  void sign_in_typed(const QString& name) {
    auto* box = program_->sign_in()->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
    QVERIFY(box != nullptr);
    box->setFocus();
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(program_->board() != nullptr);
  }

  void sign_in_listed(const QString& name) {
    auto* list = program_->sign_in()->findChild<QListView*>(QStringLiteral("player_name_list"));
    QVERIFY(list != nullptr);
    const auto rows =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 2, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    list->setCurrentIndex(rows.front());
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(program_->board() != nullptr);
  }

  // Ten problems answered right through the board's widgets at the pace of its real timers, then
  // "show scores".
  void play_ten_problem_game() {
    BoardWindow* board = program_->board();
    const BoardView& view = board->game().view();
    for (int n = 1; n <= 10; ++n) {
      QTRY_VERIFY(view.start_image.visible);
      QTest::mouseClick(board->canvas()->start_button(), Qt::LeftButton);
      QTRY_VERIFY(view.puzzle_square[first_answer_square].pointer == Pointer::hand);
      const int k = right_square(board->game());
      QVERIFY2(k >= 0, "no answer square shows the right value");
      QTest::mouseClick(board->canvas()->square(k), Qt::LeftButton);
      QVERIFY(board->game().state().problem_solved);
    }
    QTRY_COMPARE(view.start_label.caption, std::string(board_texts::show_scores));
    QTRY_VERIFY(view.start_image.visible);
    QTest::mouseClick(board->canvas()->start_button(), Qt::LeftButton);
    QTRY_VERIFY(program_->summary() != nullptr);
    QVERIFY(program_->summary()->isVisible());
    QVERIFY(!program_->ended());
  }

 private:
  CuePlayer sound_;
  SystemClock clock_;
  GameRandom random_;
  // Last, so that the program and its windows go before what they play through.
  std::unique_ptr<Program> program_;
};

// A folder of its own as the current folder for the length of one case.
class InFolder {
 public:
  InFolder() : previous_(QDir::currentPath()) {
    if (folder_.isValid()) QDir::setCurrent(folder_.path());
  }
  ~InFolder() {
    QDir::setCurrent(previous_);
    // A read-only folder is opened again, so that it can be removed.
    ::chmod(folder_.path().toLocal8Bit().constData(), 0700);
    QFile(history()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  bool valid() const { return folder_.isValid(); }
  QString path() const { return folder_.path(); }
  QString history() const { return folder_.filePath(QStringLiteral("vexdata.txt")); }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

inline const QString not_saved_title_text = QString::fromUtf8(not_saved_title);

inline int count_boxes_titled(const std::vector<SeenBox>& boxes, const QString& title) {
  return static_cast<int>(
      std::count_if(boxes.begin(), boxes.end(), [&](const SeenBox& b) { return b.title == title; }));
}

}  // namespace zenquo::testing
