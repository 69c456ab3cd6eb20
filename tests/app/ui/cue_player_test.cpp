// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cue player: where it looks for the wave files, and that no missing or broken file can stop
// the game or leave a cue without a sound.
#include "app/ui/cue_player.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <vector>

#include "app/sound.h"
#include "wave_file.h"

using namespace zenquo;

namespace {

// A short tone, enough for the player to load.
void write_cue(const QString& folder, const QString& name) {
  // The helper writes 2205 samples of a sine at amplitude 0.3, quiet enough not to clip once
  // to_pcm converts them.
  std::vector<double> samples(2205);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3 * std::sin(0.1 * static_cast<double>(i));
  QVERIFY(cues::write_wave_file(QDir(folder).filePath(name).toStdString(), cues::to_pcm(samples)));
}

}  // namespace

// QtTest runs each private slot as a test, and it feeds every row added by cue_lookup_order_data
// to cue_lookup_order.
class CuePlayerTest : public QObject {
  Q_OBJECT
 private slots:
  void cue_lookup_order_data();
  void cue_lookup_order();
  void cue_found_in_the_current_folder_first();
  void missing_cues_never_fail();
  void missing_cue_sounds_the_beep();
  void a_cue_cuts_off_the_one_playing();
  void a_cue_still_loading_is_cut_off_too();
  void unplayable_cue_sounds_the_beep();
};

// Each digit in "present" puts the file into the folder with that index, and the expected answer
// is the first folder in list order that holds it: "12" gives 1, "02" gives 0.
void CuePlayerTest::cue_lookup_order_data() {
  QTest::addColumn<QString>("present");  // which of the folders 0, 1, 2 hold the file
  QTest::addColumn<int>("expected");     // the folder found, -1 for none
  QTest::newRow("none") << "" << -1;
  QTest::newRow("only the last") << "2" << 2;
  QTest::newRow("middle before last") << "12" << 1;
  QTest::newRow("first before all") << "012" << 0;
  QTest::newRow("first before last") << "02" << 0;
}

void CuePlayerTest::cue_lookup_order() {
  QFETCH(QString, present);
  QFETCH(int, expected);
  QTemporaryDir root;
  QStringList folders;
  for (int i = 0; i < 3; ++i) {
    folders.append(root.filePath(QString::number(i)));
    QVERIFY(QDir().mkpath(folders.back()));
    if (present.contains(QString::number(i))) write_cue(folders.back(), "tada.wav");
  }
  // find_cue_file returns the full path in the first folder holding the name, or an empty QString
  // when none does.
  const QString found = find_cue_file("tada.wav", folders);
  QCOMPARE(found, expected < 0 ? QString() : QDir(folders[expected]).filePath("tada.wav"));
  // A folder with a different file of a similar name does not count.
  QCOMPARE(find_cue_file("TADA.wav", folders), QString());
}

// The working directory is restored before any check runs, because a failing QCOMPARE returns from
// the slot and would leave the process inside a temporary folder that is about to be deleted.
void CuePlayerTest::cue_found_in_the_current_folder_first() {
  QTemporaryDir folder;
  write_cue(folder.path(), "Musica.wav");
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(folder.path()));
  const QStringList defaults = cue_folders();
  // The default player searches cue_folders(), which is read while the temporary folder is
  // current; its first entry is that folder, and the click cue loads Musica.wav from there.
  CuePlayer player;
  player.play(Cue::click);
  QVERIFY(QDir::setCurrent(previous));
  QCOMPARE(defaults.size(), 3);
  // Paths are compared in canonical form, so different spellings of the same folder still match.
  QCOMPARE(QFileInfo(defaults[0]).canonicalFilePath(), QFileInfo(folder.path()).canonicalFilePath());
  QCOMPARE(defaults[1], QDir(QCoreApplication::applicationDirPath()).filePath("sounds"));
  const QSoundEffect* effect = player.effect("Musica.wav");
  QVERIFY(effect != nullptr);
  QCOMPARE(QFileInfo(effect->source().toLocalFile()).canonicalFilePath(),
           QFileInfo(QDir(folder.path()).filePath("Musica.wav")).canonicalFilePath());
}

// With every file missing, no cue and no beep creates an effect, and none of the plays may throw
// or crash.
void CuePlayerTest::missing_cues_never_fail() {
  QTemporaryDir empty;
  CuePlayer player(QStringList{empty.path()});
  for (Cue cue : all_cues) player.play(cue);
  player.beep();
  for (Cue cue : all_cues) QCOMPARE(player.effect(QString::fromLatin1(cue_file(cue))), nullptr);
  QCOMPARE(player.effect("beep.wav"), nullptr);
}

// Effects are created only on a play: beep.wav exists but has no effect until a cue whose own file
// is missing falls back to it.
void CuePlayerTest::missing_cue_sounds_the_beep() {
  QTemporaryDir folder;
  write_cue(folder.path(), "beep.wav");
  CuePlayer player(QStringList{folder.path()});
  QCOMPARE(player.effect("beep.wav"), nullptr);
  player.play(Cue::right_answer);
  QCOMPARE(player.effect("tada.wav"), nullptr);
  QVERIFY(player.effect("beep.wav") != nullptr);
}

// QTRY_COMPARE polls until loading finishes. Playing a new cue stops the one still sounding, while
// the beep only joins in.
void CuePlayerTest::a_cue_cuts_off_the_one_playing() {
  QTemporaryDir folder;
  write_cue(folder.path(), "laserppt.wav");
  write_cue(folder.path(), "tada.wav");
  write_cue(folder.path(), "beep.wav");
  CuePlayer player(QStringList{folder.path()});
  player.play(Cue::new_problem);
  const QSoundEffect* laser = player.effect("laserppt.wav");
  QVERIFY(laser != nullptr);
  QTRY_COMPARE(laser->status(), QSoundEffect::Ready);
  QVERIFY(laser->isPlaying());
  player.play(Cue::right_answer);
  const QSoundEffect* tada = player.effect("tada.wav");
  QTRY_COMPARE(tada->status(), QSoundEffect::Ready);
  QVERIFY(!laser->isPlaying());
  QVERIFY(tada->isPlaying());
  // A beep sounds beside the cue instead of cutting it off.
  player.beep();
  const QSoundEffect* beep = player.effect("beep.wav");
  QTRY_COMPARE(beep->status(), QSoundEffect::Ready);
  QVERIFY(beep->isPlaying());
  QVERIFY(tada->isPlaying());
}

// The second cue is played before the first has loaded, so the first, once ready, must not start
// at all.
void CuePlayerTest::a_cue_still_loading_is_cut_off_too() {
  QTemporaryDir folder;
  write_cue(folder.path(), "laserppt.wav");
  write_cue(folder.path(), "tada.wav");
  CuePlayer player(QStringList{folder.path()});
  player.play(Cue::new_problem);
  player.play(Cue::right_answer);
  const QSoundEffect* laser = player.effect("laserppt.wav");
  const QSoundEffect* tada = player.effect("tada.wav");
  QTRY_COMPARE(laser->status(), QSoundEffect::Ready);
  QTRY_COMPARE(tada->status(), QSoundEffect::Ready);
  QVERIFY(tada->isPlaying());
  QVERIFY(!laser->isPlaying());
}

void CuePlayerTest::unplayable_cue_sounds_the_beep() {
  QTemporaryDir folder;
  {
    // The inner scope closes the file, so its bytes are written out before the player reads them.
    QFile broken(QDir(folder.path()).filePath("tada.wav"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is no wave file at all, only text");
  }
  write_cue(folder.path(), "beep.wav");
  CuePlayer player(QStringList{folder.path()});
  player.play(Cue::right_answer);
  const QSoundEffect* tada = player.effect("tada.wav");
  QVERIFY(tada != nullptr);
  // A file that fails to load ends in the Error status, and the beep then sounds in place of the
  // cue.
  QTRY_COMPARE(tada->status(), QSoundEffect::Error);
  QVERIFY(player.effect("beep.wav") != nullptr);
  QTRY_VERIFY(player.effect("beep.wav")->isPlaying());
  // Later plays of the broken cue go straight to the beep.
  player.play(Cue::right_answer);
  QVERIFY(player.effect("beep.wav")->isPlaying());
}

// QTEST_MAIN supplies main and creates the application object that applicationDirPath and
// QSoundEffect need. The moc include is required because the Q_OBJECT class is defined in this
// file.
QTEST_MAIN(CuePlayerTest)
#include "cue_player_test.moc"
