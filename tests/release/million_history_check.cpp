// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game with a history of 1,000,000 records: start-up, the sign-in, and the score summary
// each read the whole file, and the game must still start, play and append its record as line
// 1,000,001. Too slow for every test run under the sanitizers: scripts/faults runs it.
#include <QtTest>

#include "release/fault_run.h"

using namespace zenquo;
using namespace zenquo::testing;

class MillionHistoryCheck : public QObject {
  Q_OBJECT
 private slots:
  void million_record_history();
};

void MillionHistoryCheck::million_record_history() {
  InFolder folder;
  QVERIFY(folder.valid());
  constexpr std::size_t records = 1'000'000;
  {
    std::string bytes;
    bytes.reserve(records * 48);
    for (std::size_t i = 0; i < records; ++i) {
      bytes += record_line("Player " + std::to_string(i % 400), 101 + static_cast<int>(i % 21),
                           static_cast<int>(i % 2000) - 200);
    }
    write_file(folder.history(), bytes);
  }

  MessageBoxAnswerer answerer(QMessageBox::Ok);
  {
    Run run;
    run.leave_splash();
    if (QTest::currentTestFailed()) return;
    QVERIFY(run.listed_names().contains(QStringLiteral("Player 399")));
    // A returning player: signing in reads the whole file once more.
    run.sign_in_listed(QStringLiteral("Player 399"));
    if (QTest::currentTestFailed()) return;
    run.play_ten_problem_game();
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(count_boxes_titled(answerer.seen, not_saved_title_text), 0);
  const std::string after = read_file(folder.history());
  QCOMPARE(count_lines(after), records + 1);
  const auto saved = parse_history_line(last_line(after));
  QVERIFY(saved.has_value());
  QCOMPARE(saved->name, std::string("Player 399"));
}

QTEST_MAIN(MillionHistoryCheck)
#include "million_history_check.moc"
