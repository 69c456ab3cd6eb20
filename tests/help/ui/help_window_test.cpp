// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/ui/help_window.h"
#include "app/ui/look.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/game_settings.h"
#include "app/ui/app_context.h"
#include "help/help_topics.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using zenquo::testing::FakeClock;
using zenquo::testing::RecordingSound;
using zenquo::testing::ScriptedRandom;

// Qt Test fixture: each private slot runs as a test, with init() called before each one, and the
// slot ending in _data supplies rows to the slot of the same name without that suffix.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Settings and recorded sounds are shared members, so they are reset here; otherwise a sound_on
  // or help_topic set by one test would carry into the next.
  void init();
  void each_topic_opens_with_its_title_and_caption_data();
  void each_topic_opens_with_its_title_and_caption();
  void keeps_its_topic_when_another_is_chosen();
  void ok_clicks_whatever_the_sound_setting_and_closes();
  void close_box_plays_nothing();

 private:
  // Returns a QPointer so that a test can check whether the window was deleted, because the
  // pointer turns null once that happens.
  QPointer<HelpWindow> open(int topic);

  GameSettings settings_;
  RecordingSound sound_;
  FakeClock clock_;
  ScriptedRandom random_;
  zenquo::testing::RecordingScreens screens_;
  zenquo::testing::FakeHistory history_;
  // context_ is built from the members above it, which are declared, and so constructed, before
  // it.
  AppContext context_{settings_, sound_, clock_, random_, screens_, history_};
};

void HelpWindowTest::init() {
  settings_ = GameSettings{};
  sound_.clear();
}

QPointer<HelpWindow> HelpWindowTest::open(int topic) {
  // The window takes its topic from the shared settings, so the topic must be set before the
  // window is constructed.
  settings_.help_topic = static_cast<std::int16_t>(topic);
  auto* window = new HelpWindow(context_);
  window->show();
  return window;
}

// In these rows topics 1 to 16 all have the caption "Glossary" with their own title, for example
// topic 3 with "drop remainder", while from topic 17 the caption equals the title, for example
// "Scoring" for both.
void HelpWindowTest::each_topic_opens_with_its_title_and_caption_data() {
  QTest::addColumn<int>("topic");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("caption");
  QTest::newRow("beginners") << 1 << "Instructions For Beginners"
                             << "Glossary";
  QTest::newRow("absolute value") << 2 << "Absolute Value"
                                  << "Glossary";
  QTest::newRow("drop remainder") << 3 << "drop remainder"
                                  << "Glossary";
  QTest::newRow("browsing") << 7 << "Browsing"
                            << "Glossary";
  QTest::newRow("algebra") << 12 << "What Is Algebra?"
                           << "Glossary";
  QTest::newRow("general description") << 16 << "Instructions"
                                       << "Glossary";
  QTest::newRow("scoring") << 17 << "Scoring"
                           << "Scoring";
  QTest::newRow("why play") << 18 << "Why Play?"
                            << "Why Play?";
  QTest::newRow("tips") << 20 << "Hints and Strategies"
                        << "Hints and Strategies";
  QTest::newRow("combat") << 21 << "Combat! Game Instructions"
                          << "Combat! Game Instructions";
}

void HelpWindowTest::each_topic_opens_with_its_title_and_caption() {
  QFETCH(int, topic);
  QFETCH(QString, title);
  QFETCH(QString, caption);
  QPointer<HelpWindow> w = open(topic);
  QCOMPARE(w->windowTitle(), caption);
  QCOMPARE(w->title_label()->text(), title);
  QCOMPARE(w->title_label()->font().pointSize(), 18);
  QVERIFY(w->title_label()->font().bold());
  // The expected text comes from the topic table itself, so this check follows any change to the
  // texts.
  QCOMPARE(w->text_box()->toPlainText(), QString::fromStdString(help_topic(topic, english_texts()).text));
  QCOMPARE(w->text_box()->geometry(), QRect(32, 47, 337, 251));
  QCOMPARE(w->text_box()->font().pointSize(), 12);
  QVERIFY(w->text_box()->isReadOnly());
  QCOMPARE(w->text_box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(w->size(), QSize(395, 343));
  QVERIFY(!w->isModal());
  QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
  QCOMPARE(w->ok_button()->text(), QStringLiteral("OK"));
  QVERIFY(is_hand_cursor(w->ok_button()->cursor()));
  delete w;
}

void HelpWindowTest::keeps_its_topic_when_another_is_chosen() {
  QPointer<HelpWindow> w = open(17);
  settings_.help_topic = 18;
  // The settings changed to 18 after the window opened, yet the window still shows 17, because the
  // topic is read only once at construction.
  QCOMPARE(w->topic(), 17);
  QCOMPARE(w->windowTitle(), QStringLiteral("Scoring"));
  delete w;
}

void HelpWindowTest::ok_clicks_whatever_the_sound_setting_and_closes() {
  settings_.sound_on = false;
  QPointer<HelpWindow> w = open(7);
  // Sound is switched off, yet the click is still recorded, and it is the only sound event
  // recorded.
  QTest::mouseClick(w->ok_button(), Qt::LeftButton);
  QCOMPARE(sound_.count(Cue::click), 1);
  QCOMPARE(sound_.events.size(), std::size_t{1});
  // The closed window is deleted later, so posted DeferredDelete events are flushed here, with no
  // event loop running, before the QPointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(w.isNull());
}

void HelpWindowTest::close_box_plays_nothing() {
  QPointer<HelpWindow> w = open(2);
  // Closing through the window's close() records no sound, unlike clicking OK.
  w->close();
  QCOMPARE(sound_.events.size(), std::size_t{0});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(w.isNull());
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
