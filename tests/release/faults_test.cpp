// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in folders that are not what it expects: a read-only folder, a history file
// full of damage, no wave files anywhere. Each case starts the program offscreen in such a folder,
// as the launcher would, and plays a game to the score summary. Nothing may crash, and a result
// that cannot be saved must be told to the player.
#include <QtTest>

#include "app/answer_store.h"
#include "app/sound.h"
#include "records/file_history_store.h"
#include "release/fault_run.h"

using namespace zenquo;
using namespace zenquo::testing;

class ReleaseFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void malformed_history();
  void missing_cue_files();
  void read_only_folder_data();
  void read_only_folder();
  void clean_up_never_follows_links_data();
  void clean_up_never_follows_links();
};

// Every kind of damage a hand edit, another program or a torn write can leave. Only Ann's two
// good records count; the torn last line must not swallow the record the game appends.
void ReleaseFaultsTest::malformed_history() {
  InFolder folder;
  QVERIFY(folder.valid());
  std::string bytes;
  bytes += "\r\n";
  bytes += record_line("Ann Lee", 105, 880);
  bytes += "\"Bob\"\r\n";
  bytes += "\"Cid Roe\",\"03-07-2001\",abc,#FALSE#,880,30,0\r\n";
  bytes += "\"Dee\",\"03-07-2001\",105,#MAYBE#,880,30,0\r\n";
  bytes += "\"Eve\",\"03-07-2001\",999,#FALSE#,880,30,0\r\n";
  bytes += "\"Fay\",\"03-07-2001\",105,#FALSE#,99999,30,0\r\n";
  bytes += "\"Gil\",\"03-07-2001\",105,#FALSE#,880,7,0\r\n";
  bytes += "\"Hal\",\"03-07-2001\",105,#FALSE#,880,30,0,extra\r\n";
  bytes += "\"Ivy\",\"03-07-2001\",105,#FALSE#,880,30,7\r\n";
  bytes += std::string("\0\0\0\"\0\",\0", 8) + "\r\n";
  bytes += "\"Jon,\"03-07-2001\r\n";
  bytes += std::string(3 << 20, 'x') + "\r\n";  // longer than any read block
  bytes += "\xff\xfe\x80,\x81\r\n";
  bytes += "\"\",\"03-07-2001\",105,#FALSE#,880,30,0\r\n";
  bytes += record_line("Ann Lee", 105, 1020);
  bytes += "\"Kim\",\"03-07-20";  // torn: no line end
  write_file(folder.history(), bytes);

  MessageBoxAnswerer answerer(QMessageBox::Ok);
  {
    Run run;
    run.leave_splash();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(run.listed_names(), QStringList{QStringLiteral("Ann Lee")});
    run.sign_in_listed(QStringLiteral("Ann Lee"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(run.program().settings().game_code, std::int16_t{105});
    run.play_ten_problem_game();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(count_boxes_titled(answerer.seen, not_saved_title_text), 0);
  }

  const std::string after = read_file(folder.history());
  QVERIFY2(after.starts_with(bytes), "the damaged lines were changed");
  const auto appended = parse_history_line(last_line(after));
  QVERIFY2(appended.has_value(), last_line(after).c_str());
  QCOMPARE(appended->name, std::string("Ann Lee"));
  QCOMPARE(appended->game_code, std::int16_t{105});
  GameSettings ann;
  ann.data_file_path = folder.history().toStdString();
  ann.player_name = "Ann Lee";
  ann.game_code = 105;
  const std::vector<std::int16_t> scores = zenquo::FileHistoryStore(ann.data_file_path).collect_game_scores(ann);
  QCOMPARE(scores.size(), std::size_t{3});
  QCOMPARE(scores[0], std::int16_t{880});
  QCOMPARE(scores[1], std::int16_t{1020});
  QCOMPARE(scores[2], appended->score);
}

// Neither the current folder, nor the build's folders, nor an installed data folder has a cue:
// every cue falls back to the beep, which is missing as well.
void ReleaseFaultsTest::missing_cue_files() {
  InFolder folder;
  QVERIFY(folder.valid());
  for (Cue cue : all_cues) {
    const std::string_view name = cue_file(cue);
    const QString file = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    QVERIFY2(find_cue_file(file, cue_folders()).isEmpty(), qPrintable(file + " is there after all"));
  }
  QVERIFY(find_cue_file(QString::fromLatin1(beep_file), cue_folders()).isEmpty());

  MessageBoxAnswerer answerer(QMessageBox::Ok);
  {
    Run run;
    run.leave_splash();
    if (QTest::currentTestFailed()) return;
    run.sign_in_typed(QStringLiteral("Alex Doe"));
    if (QTest::currentTestFailed()) return;
    run.play_ten_problem_game();
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(count_boxes_titled(answerer.seen, not_saved_title_text), 0);
  const auto saved = parse_history_line(last_line(read_file(folder.history())));
  QVERIFY(saved.has_value());
  QCOMPARE(saved->name, std::string("Alex Doe"));
}

void ReleaseFaultsTest::read_only_folder_data() {
  QTest::addColumn<bool>("with_history");
  QTest::newRow("folder without a history file") << false;
  QTest::newRow("read-only history file of a returning player") << true;
}

// The game cannot even create its history file. It must start, let a player play, and say at
// the end of the game that the result was not saved, once, leaving the file as it was.
void ReleaseFaultsTest::read_only_folder() {
  QFETCH(bool, with_history);
  InFolder folder;
  QVERIFY(folder.valid());
  const std::string history = record_line("Ann Lee", 105, 880) + record_line("Ann Lee", 105, 1020);
  if (with_history) {
    write_file(folder.history(), history);
    QVERIFY(QFile(folder.history()).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  }
  QCOMPARE(::chmod(folder.path().toLocal8Bit().constData(), 0555), 0);
  if (::access(folder.path().toLocal8Bit().constData(), W_OK) == 0) {
    QSKIP("this user may write to read-only folders (root); run the case through run_as_nobody.sh");
  }

  MessageBoxAnswerer answerer(QMessageBox::Ok);
  {
    Run run;
    run.leave_splash();
    if (QTest::currentTestFailed()) return;
    if (with_history) {
      QCOMPARE(run.listed_names(), QStringList{QStringLiteral("Ann Lee")});
      run.sign_in_listed(QStringLiteral("Ann Lee"));
    } else {
      QCOMPARE(run.listed_names(), QStringList{});
      run.sign_in_typed(QStringLiteral("Alex Doe"));
    }
    if (QTest::currentTestFailed()) return;
    run.play_ten_problem_game();
    if (QTest::currentTestFailed()) return;
  }

  QCOMPARE(count_boxes_titled(answerer.seen, not_saved_title_text), 1);
  for (const SeenBox& box : answerer.seen) {
    if (box.title != not_saved_title_text) continue;
    // The answers beside the history could not be written either: the one box says both.
    QCOMPARE(box.text, QString::fromUtf8(not_saved_message) + QStringLiteral("\n\n") +
                           QString::fromUtf8(answers_not_saved_message.source));
    QCOMPARE(box.icon, QMessageBox::Warning);
  }
  if (with_history) {
    QCOMPARE(read_file(folder.history()), history);
  } else {
    QVERIFY(!QFile::exists(folder.history()));
  }
}

void ReleaseFaultsTest::clean_up_never_follows_links_data() {
  QTest::addColumn<QString>("target");
  QTest::newRow("a file of someone else's") << QStringLiteral("file");
  QTest::newRow("a folder of someone else's") << QStringLiteral("folder");
  QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
}

// The cases' own clean-up, run by root in CI, once set the permissions of whatever the history
// link pointed at: /dev/zero and /dev/urandom were left closed to every other user. The node at
// the other end of the link must come out of a case exactly as it went in.
void ReleaseFaultsTest::clean_up_never_follows_links() {
  QFETCH(QString, target);
  QTemporaryDir elsewhere;
  QVERIFY(elsewhere.isValid());
  if (target == QStringLiteral("file")) {
    target = elsewhere.filePath(QStringLiteral("notes.txt"));
    write_file(target, "not the game's\n");
    QCOMPARE(::chmod(target.toLocal8Bit().constData(), 0644), 0);
  } else if (target == QStringLiteral("folder")) {
    target = elsewhere.filePath(QStringLiteral("shared"));
    QCOMPARE(::mkdir(target.toLocal8Bit().constData(), 0755), 0);
    QCOMPARE(::chmod(target.toLocal8Bit().constData(), 0755), 0);
  } else {
    target = private_device(elsewhere.path(), target);
  }
  const mode_t before = node_mode(target);
  QVERIFY(before != 0);
  {
    InFolder folder;
    QVERIFY(folder.valid());
    QCOMPARE(::symlink(target.toLocal8Bit().constData(), folder.history().toLocal8Bit().constData()), 0);
  }
  QCOMPARE(node_mode(target), before);
  if (target.startsWith(elsewhere.path()) && S_ISREG(before)) QCOMPARE(read_file(target), std::string("not the game's\n"));
}

QTEST_MAIN(ReleaseFaultsTest)
#include "faults_test.moc"
