// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and the goodbye screen: the first and the last screen of every run.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "app/game_settings.h"
#include "app/ui/look.h"
#include "program/ui/goodbye_window.h"
#include "program/ui/splash_window.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

// Each test builds its own Harness, so recorded sounds and screen calls never carry over between
// tests. The context is built from the fakes above it. C++ initialises members in declaration
// order, so it must stay last for those fakes to exist first.
struct Harness {
  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  RecordingScreens screens;
  FakeHistory history;
  AppContext context{settings, sound, clock, random, screens, history};
};

// A missing label gives an invalid QColor. A colour comparison then fails the test rather than
// dereferencing null.
QColor text_colour(const QWidget& parent, const char* name) {
  auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->palette().color(QPalette::WindowText) : QColor();
}

// A widget that does not exist counts as not shown, the same as a hidden one. isVisibleTo judges
// visibility relative to the window, not the screen.
bool shown(const QWidget& parent, const char* name) {
  auto* widget = parent.findChild<QWidget*>(QString::fromLatin1(name));
  return widget != nullptr && widget->isVisibleTo(&parent);
}

}  // namespace

class ProgramWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void splash_hands_over_at_tick_73();
  void splash_shows_the_animation();
  void splash_hands_over_at_any_key_data();
  void splash_hands_over_at_any_key();
  void splash_close_answered_no_goes_on();
  void splash_close_answered_yes_says_goodbye();
  void windows_have_their_sizes();
  void goodbye_greets_the_first_name_data();
  void goodbye_greets_the_first_name();
  void goodbye_exit_ends_the_program_data();
  void goodbye_exit_ends_the_program();
  void goodbye_has_no_window_buttons_and_ignores_a_close();
};

// The hand-over to sign-in happens on exactly the 73rd tick. A further tick after leaving must not
// repeat it.
void ProgramWindowsTest::splash_hands_over_at_tick_73() {
  Harness h;
  SplashWindow splash(h.context);
  splash.show();
  QVERIFY(splash.animation_running());
  // Ticks 1 to 72 run the whole animation short of its last step, and no hand-over may happen yet.
  for (int t = 1; t <= 72; ++t) splash.tick();
  QCOMPARE(h.screens.count("show_sign_in"), 0);
  splash.tick();
  QCOMPARE(h.screens.count("show_sign_in"), 1);
  QVERIFY(splash.state().leaving);
  QVERIFY(!splash.animation_running());
  // With a Screens that leaves the splash open, the splash closes itself without a question.
  QVERIFY(!splash.isVisible());
  QCOMPARE(h.screens.count("show_goodbye"), 0);
  // The splash is already leaving, so this 74th tick must leave the sign-in count at one.
  splash.tick();
  QCOMPARE(h.screens.count("show_sign_in"), 1);
  // The drum roll is the only sound, at the first tick, and it does not ask the Sound setting.
  QCOMPARE(h.sound.events, (std::vector<SoundEvent>{Cue::drum_roll}));
}

// Walks the animation's timeline: the colour swap after tick 11, the bulbs after tick 13, the
// title after tick 42.
void ProgramWindowsTest::splash_shows_the_animation() {
  Harness h;
  SplashWindow splash(h.context);
  splash.show();
  const QColor blue(0, 0, 255);
  QCOMPARE(text_colour(splash, "quillory_label"), blue);
  QCOMPARE(text_colour(splash, "title_label"), blue);
  QVERIFY(shown(splash, "quillory_label"));
  QVERIFY(shown(splash, "press_any_key_label"));
  QVERIFY(!shown(splash, "bulb_left"));
  // After 11 ticks the main label has turned yellow and its black shadow twin is black.
  for (int t = 1; t <= 11; ++t) splash.tick();
  QCOMPARE(text_colour(splash, "quillory_label"), QColor(255, 255, 0));
  QCOMPARE(text_colour(splash, "quillory_label_black"), QColor(0, 0, 0));
  // The 12th tick still leaves the right bulb hidden; the 13th shows both bulbs together.
  splash.tick();
  QVERIFY(!shown(splash, "bulb_right"));
  splash.tick();
  QVERIFY(shown(splash, "bulb_left"));
  QVERIFY(shown(splash, "bulb_right"));
  // Ticks 14 to 41 bring the count to 41. The title must still be hidden, so the next tick, the
  // 42nd, is the one that shows it.
  for (int t = 14; t <= 41; ++t) splash.tick();
  QVERIFY(!shown(splash, "title_label"));
  splash.tick();
  QVERIFY(shown(splash, "title_label"));
  QVERIFY(shown(splash, "title_black_label"));
  QCOMPARE(text_colour(splash, "title_label"), QColor(26, 26, 230));
  QCOMPARE(text_colour(splash, "title_black_label"), QColor(0, 0, 230));
  QCOMPARE(splash.findChild<QLabel*>("press_any_key_label")->text(), QString("Press Any Key To Continue"));
  QCOMPARE(splash.findChild<QLabel*>("quillory_label")->text(), QString("Quillory Presents"));
  QCOMPARE(splash.windowTitle(), QString("Zenquo"));
}

// Modifier keys pressed alone are included, because the splash must take any key, not only keys
// that produce text.
void ProgramWindowsTest::splash_hands_over_at_any_key_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("letter") << int(Qt::Key_A);
  QTest::newRow("shift alone") << int(Qt::Key_Shift);
  QTest::newRow("ctrl alone") << int(Qt::Key_Control);
  QTest::newRow("tab") << int(Qt::Key_Tab);
  QTest::newRow("escape") << int(Qt::Key_Escape);
  QTest::newRow("enter") << int(Qt::Key_Return);
}

void ProgramWindowsTest::splash_hands_over_at_any_key() {
  QFETCH(int, key);
  Harness h;
  SplashWindow splash(h.context);
  splash.show();
  // Five ticks put the animation mid-run, well before the timed hand-over at tick 73.
  for (int t = 1; t <= 5; ++t) splash.tick();
  QTest::keyPress(&splash, static_cast<Qt::Key>(key));
  QCOMPARE(h.screens.count("show_sign_in"), 1);
  QVERIFY(!splash.animation_running());
  // A second key and 80 more ticks, past tick 73, must add nothing. The calls list proves sign-in
  // was asked for once and nothing else was called.
  QTest::keyPress(&splash, Qt::Key_B);
  for (int t = 1; t <= 80; ++t) splash.tick();
  QCOMPARE(h.screens.count("show_sign_in"), 1);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_sign_in"}));
}

void ProgramWindowsTest::splash_close_answered_no_goes_on() {
  Harness h;
  SplashWindow splash(h.context);
  splash.show();
  for (int t = 1; t <= 20; ++t) splash.tick();
  bool running_while_asked = true;
  // The callback runs while the question is on screen. It records whether the animation was paused
  // during the question.
  MessageBoxAnswerer answerer(QMessageBox::No, [&] { running_while_asked = splash.animation_running(); });
  splash.close();
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(answerer.seen[0].text, quit_question_text);
  QVERIFY(!running_while_asked);
  QVERIFY(splash.isVisible());
  QVERIFY(splash.animation_running());
  // The tick counter stays at 20 through the question. The remaining ticks 21 to 73 therefore hand
  // over at the same tick as an uninterrupted run.
  QCOMPARE(splash.state().splash_tick, std::int16_t(20));
  QVERIFY(h.screens.calls.empty());
  for (int t = 21; t <= 72; ++t) splash.tick();
  QCOMPARE(h.screens.count("show_sign_in"), 0);
  splash.tick();
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_sign_in"}));
}

// Answering Yes goes straight to goodbye. No later tick may still reach sign-in.
void ProgramWindowsTest::splash_close_answered_yes_says_goodbye() {
  Harness h;
  SplashWindow splash(h.context);
  splash.show();
  splash.tick();
  // Only one tick has run, so the question comes right at the start of the animation.
  MessageBoxAnswerer answerer(QMessageBox::Yes);
  splash.close();
  QCOMPARE(answerer.seen.size(), std::size_t(1));
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_goodbye"}));
  QVERIFY(!splash.isVisible());
  QVERIFY(!splash.animation_running());
  for (int t = 2; t <= 80; ++t) splash.tick();
  QCOMPARE(h.screens.count("show_sign_in"), 0);
}

void ProgramWindowsTest::windows_have_their_sizes() {
  Harness h;
  SplashWindow splash(h.context);
  GoodbyeWindow goodbye(h.context);
  QCOMPARE(splash.size(), QSize(632, 423));
  QCOMPARE(goodbye.size(), QSize(632, 449));
  // The splash is centred and raised by 13 pixels at 96 dots per inch; the goodbye only centred.
  const QRect display = QGuiApplication::primaryScreen()->geometry();
  // The 13-pixel raise is defined at 96 dots per inch. The test requires the screen to report that
  // value, so the expected positions hold.
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
  // Integer division truncates. On a 1920 by 1080 display the splash lands at (644, 328 - 13 =
  // 315). The goodbye lands at (644, 631 / 2 = 315), so both windows share the same top edge.
  QCOMPARE(splash.pos(), QPoint((display.width() - 632) / 2, (display.height() - 423) / 2 - 13));
  QCOMPARE(goodbye.pos(), QPoint((display.width() - 632) / 2, (display.height() - 449) / 2));
  QVERIFY(!(splash.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(splash.windowFlags() & Qt::WindowCloseButtonHint);
}

void ProgramWindowsTest::goodbye_greets_the_first_name_data() {
  QTest::addColumn<QString>("first_name");
  QTest::addColumn<QString>("greeting");
  QTest::newRow("before sign-in") << QString() << QString("Goodbye, !!!");
  QTest::newRow("Alex") << QString("Alex") << QString("Goodbye, Alex!!!");
  QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Zoë") << QString::fromUtf8("Goodbye, Zoë!!!");
  // This row feeds a name with HTML tags, to check that they are shown as text.
  QTest::newRow("a name that looks like markup") << QString("<i>Al</i>") << QString("Goodbye, <i>Al</i>!!!");
}

void ProgramWindowsTest::goodbye_greets_the_first_name() {
  QFETCH(QString, first_name);
  QFETCH(QString, greeting);
  Harness h;
  // toStdString converts to UTF-8, so the name with ë reaches the settings as UTF-8 bytes.
  h.settings.first_name = first_name.toStdString();
  GoodbyeWindow goodbye(h.context);
  auto* label = goodbye.findChild<QLabel*>("goodbye_label");
  QCOMPARE(label->text(), greeting);
  // The name is shown as typed: markup in it takes room on screen instead of styling the text.
  QVERIFY(label->sizeHint().width() >= QFontMetrics(label->font()).horizontalAdvance(greeting));
  QCOMPARE(goodbye.findChild<QLabel*>("enjoy_label")->text(), QString("Hope you enjoyed playing!"));
  QVERIFY(goodbye.findChild<QLabel*>("smile_picture") != nullptr);
}

void ProgramWindowsTest::goodbye_exit_ends_the_program_data() {
  QTest::addColumn<bool>("sound_on");
  QTest::newRow("sound on") << true;
  QTest::newRow("sound off") << false;
}

void ProgramWindowsTest::goodbye_exit_ends_the_program() {
  QFETCH(bool, sound_on);
  Harness h;
  h.settings.sound_on = sound_on;
  int clicks_before_end = -1;
  // The hook records the click count at the moment a screen call happens. The click must therefore
  // be sounded before the program is ended, not after.
  h.screens.on_call = [&](const std::string&) { clicks_before_end = h.sound.count(Cue::click); };
  GoodbyeWindow goodbye(h.context);
  goodbye.show();
  auto* exit = goodbye.findChild<QPushButton*>("exit_command");
  QCOMPARE(exit->text(), QString("Exit"));
  QVERIFY(is_hand_cursor(exit->cursor()));
  QTest::mouseClick(exit, Qt::LeftButton);
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"end_program"}));
  // With sound off, no click is recorded. The events count shows the click is the only sound
  // either way.
  QCOMPARE(clicks_before_end, sound_on ? 1 : 0);
  QCOMPARE(h.sound.events.size(), std::size_t(sound_on ? 1 : 0));
}

void ProgramWindowsTest::goodbye_has_no_window_buttons_and_ignores_a_close() {
  Harness h;
  GoodbyeWindow goodbye(h.context);
  goodbye.show();
  // The four hints together cover every title-bar button and the system menu. Masking the window's
  // flags with them must leave nothing.
  const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
  QCOMPARE(goodbye.windowFlags() & buttons, Qt::WindowFlags());
  // close() returns false because the close is ignored. The window stays up and asks no screen to
  // change.
  QVERIFY(!goodbye.close());
  QVERIFY(goodbye.isVisible());
  QVERIFY(h.screens.calls.empty());
}

QTEST_MAIN(ProgramWindowsTest)
#include "program_windows_test.moc"
