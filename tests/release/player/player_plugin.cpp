// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player inside the real executable. Qt loads this plugin into the shipped program when the
// environment names it (QT_QPA_GENERIC_PLUGINS=zenquo_player, with QT_PLUGIN_PATH on this build
// folder); the program itself is not changed. The player does what a person at the keyboard
// would, through the widgets only: a key on the splash, a new name on the sign-in screen, the
// first answer square for every one of ten problems, "show scores", then Exit, Yes and Exit. It
// answers OK to every other message box. On its standard output it writes one line per message
// box, "box <title>", and "summary" when the score summary opens, so that a test running the
// program as a child can tell what the player was shown.
//
// ZENQUO_PLAYER_LOOKS=picture,progress makes the player look at more on the way: the picture of
// the first problem's function (the V key, once its solution shows), then "picture <the note
// under it>"; and My Progress from the score summary, then "progress <what stands where the
// chart goes>". Each window is closed again and the game goes on.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int step_ms = 50;
constexpr int thinking_ms = 1500;

void report(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

void click(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

void type_key(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

// The visible top-level window that holds a child of this name.
QWidget* screen_with(const char* child_name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (top->objectName() == QLatin1String(child_name)) return top;
    if (auto* child = top->findChild<QWidget*>(QLatin1String(child_name)); child != nullptr) return top;
  }
  return nullptr;
}

// The visible top-level window of this name itself (a dialog is also a child of its parent's
// window, which screen_with would give).
QWidget* window_named(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->objectName() == QLatin1String(name)) return top;
  }
  return nullptr;
}

class Player final : public QObject {
 public:
  Player() {
    const QStringList looks = QString::fromLocal8Bit(qgetenv("ZENQUO_PLAYER_LOOKS")).split(QLatin1Char(','));
    want_picture_ = looks.contains(QStringLiteral("picture"));
    want_progress_ = looks.contains(QStringLiteral("progress"));
    next();
  }

 private:
  // A new one-shot timer for every step: a step that opens a modal box is still running while
  // the box waits, and the next step must run inside the box's own event loop.
  void next() {
    QTimer::singleShot(step_ms, this, [this] { step(); });
  }

  void step() {
    next();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      answer(box);
      return;
    }
    if (QWidget* picture = window_named("picture_form")) {
      want_picture_ = false;
      // The surface is made once the heat map is painted: a moment for it, as for an answer.
      if (!since_picture_.isValid()) since_picture_.restart();
      if (since_picture_.elapsed() < thinking_ms) return;
      auto* note = picture->findChild<QLabel*>(QStringLiteral("picture_note"));
      report(QStringLiteral("picture ") + (note != nullptr ? note->text() : QString()));
      picture->close();
      return;
    }
    if (QWidget* progress = window_named("progress_form")) {
      auto* missing = progress->findChild<QLabel*>(QStringLiteral("chart_missing_label"));
      report(QStringLiteral("progress ") + (missing != nullptr ? missing->text() : QStringLiteral("chart")));
      progress->close();
      return;
    }
    if (QWidget* goodbye = screen_with("Good_bye_form")) {
      if (auto* exit = goodbye->findChild<QAbstractButton*>(QStringLiteral("exit_command"))) exit->click();
      return;
    }
    if (QWidget* summary = screen_with("show_scores_form")) {
      if (!summary_seen_) report(QStringLiteral("summary"));
      summary_seen_ = true;
      if (want_progress_) {
        want_progress_ = false;
        if (auto* see = summary->findChild<QAbstractButton*>(QStringLiteral("see_progress_command"))) {
          see->click();
          return;
        }
      }
      for (QAction* action : summary->findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Exit")) {
          action->trigger();
          return;
        }
      }
      return;
    }
    if (QWidget* board = screen_with("start_image")) {
      auto* start = board->findChild<QWidget*>(QStringLiteral("start_image"));
      auto* square = board->findChild<QWidget*>(QStringLiteral("puzzle_square_24"));
      // An answer square that takes a click shows the hand; otherwise the start button moves
      // the game on (start, next problem, show scores).
      // After an answer the player takes a moment, as a person would: the problem (and after the
      // tenth, the game) ends at the board's next clock tick, which a busy machine may delay.
      if (square != nullptr && square->isVisible() && square->cursor().shape() == Qt::BitmapCursor) {
        click(square);
        since_answer_.restart();
      } else if (want_picture_ && since_answer_.isValid() && since_answer_.elapsed() > thinking_ms) {
        // Again at every step until the picture opens: it opens only once the problem is over.
        type_key(board, Qt::Key_V, QStringLiteral("v"));
      } else if (start != nullptr && start->isVisible() &&
                 (!since_answer_.isValid() || since_answer_.elapsed() > thinking_ms)) {
        click(start);
      }
      return;
    }
    if (QWidget* sign_in = screen_with("player_name_textbox")) {
      auto* box = sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
      box->setText(QStringLiteral("Limit Test"));
      type_key(box, Qt::Key_Return, QStringLiteral("\r"));
      return;
    }
    if (QWidget* splash = screen_with("startup_form")) type_key(splash, Qt::Key_Space, QStringLiteral(" "));
  }

  void answer(QMessageBox* box) {
    report(QStringLiteral("box ") + box->windowTitle());
    QAbstractButton* button = box->button(QMessageBox::Yes);
    if (button == nullptr) button = box->button(QMessageBox::Ok);
    if (button == nullptr) button = box->defaultButton();
    if (button != nullptr) button->click();
  }

  bool summary_seen_ = false;
  bool want_picture_ = false;
  bool want_progress_ = false;
  QElapsedTimer since_answer_;
  QElapsedTimer since_picture_;
};

class PlayerPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "player_plugin.json")
 public:
  QObject* create(const QString& key, const QString&) override {
    return key == QLatin1String("zenquo_player") ? new Player : nullptr;
  }
};

}  // namespace

#include "player_plugin.moc"
