// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program started offscreen in a folder of a test's choosing, and played through its
// widgets as a player would: leave the splash, sign in, play a Ten Problem Game, open the score
// summary.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// How long a step may take before the case gives up. The sanitizers and a machine busy with a
// parallel build can hold a window or a timer up for many seconds; only a step that never comes
// should fail, so the wait is for the step itself, with a deadline far beyond any normal run.
inline constexpr int patience_ms = 90'000;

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
    QTRY_VERIFY_WITH_TIMEOUT(program_->sign_in() != nullptr, patience_ms);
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
    QTRY_VERIFY_WITH_TIMEOUT(program_->board() != nullptr, patience_ms);
  }

  void sign_in_listed(const QString& name) {
    auto* list = program_->sign_in()->findChild<QListView*>(QStringLiteral("player_name_list"));
    QVERIFY(list != nullptr);
    const auto rows =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 2, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    list->setCurrentIndex(rows.front());
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(program_->board() != nullptr, patience_ms);
  }

  // Ten problems answered right through the board's widgets at the pace of its real timers, then
  // "show scores".
  void play_ten_problem_game() {
    BoardWindow* board = program_->board();
    const BoardView& view = board->game().view();
    for (int n = 1; n <= 10; ++n) {
      QTRY_VERIFY_WITH_TIMEOUT(view.start_image.visible, patience_ms);
      QTest::mouseClick(board->canvas()->start_button(), Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(view.puzzle_square[first_answer_square].pointer == Pointer::hand, patience_ms);
      const int k = right_square(board->game());
      QVERIFY2(k >= 0, "no answer square shows the right value");
      QTest::mouseClick(board->canvas()->square(k), Qt::LeftButton);
      QVERIFY(board->game().state().problem_solved);
    }
    QTRY_COMPARE_WITH_TIMEOUT(view.start_label.caption, std::string(board_texts::show_scores), patience_ms);
    QTRY_VERIFY_WITH_TIMEOUT(view.start_image.visible, patience_ms);
    QTest::mouseClick(board->canvas()->start_button(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(program_->summary() != nullptr, patience_ms);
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
    // A read-only folder is opened again, so that it can be removed. Only what the case made
    // itself is touched: the history may be a link to a device or to a file elsewhere, and
    // changing the permissions through it would change that node for everyone on the machine.
    ::chmod(folder_.path().toLocal8Bit().constData(), 0700);
    const QByteArray file = history().toLocal8Bit();
    struct stat info {};
    if (::lstat(file.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::fchmodat(AT_FDCWD, file.constData(), 0600, AT_SYMLINK_NOFOLLOW);
    }
  }
  bool valid() const { return folder_.isValid(); }
  QString path() const { return folder_.path(); }
  QString history() const { return folder_.filePath(QStringLiteral("vexdata.txt")); }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

// The type and permission bits of the node at `path` itself (a link is not followed); 0 when
// there is none.
inline mode_t node_mode(const QString& path) {
  struct stat info {};
  return ::lstat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_mode : 0;
}

// A character device of this test's own in `folder`, with the numbers of `device` (/dev/zero,
// /dev/urandom), so that a case about the device never reaches the machine's own node. Only root
// may make one; anyone else gets the machine's node, which such a user cannot change anyway.
inline QString private_device(const QString& folder, const QString& device) {
  struct stat info {};
  const QByteArray system = device.toLocal8Bit();
  if (::stat(system.constData(), &info) != 0 || !S_ISCHR(info.st_mode)) return device;
  const QString own = folder + QStringLiteral("/") + QFileInfo(device).fileName();
  if (::mknod(own.toLocal8Bit().constData(), S_IFCHR | 0666, info.st_rdev) != 0) return device;
  // mknod honours the umask; the device is open to all, as the machine's is.
  ::chmod(own.toLocal8Bit().constData(), 0666);
  return own;
}

inline const QString not_saved_title_text = QString::fromUtf8(not_saved_title);

inline int count_boxes_titled(const std::vector<SeenBox>& boxes, const QString& title) {
  return static_cast<int>(
      std::count_if(boxes.begin(), boxes.end(), [&](const SeenBox& b) { return b.title == title; }));
}

}  // namespace zenquo::testing
