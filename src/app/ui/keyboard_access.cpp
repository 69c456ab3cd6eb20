// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/keyboard_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "app/ui/look.h"

namespace zenquo {

namespace {

constexpr int ring_width = 2;  // of each of the two colours

// A child of the window that draws a two-colour frame around the widget that has keyboard focus.
// It watches the whole application's events but reacts only to widgets of its own window, and it
// lives as long as the window, which owns it.
class FocusRing final : public QWidget {
 public:
  explicit FocusRing(QWidget& window) : QWidget(&window), window_(&window) {
    setObjectName(QStringLiteral("focus_ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide_from_screen_readers(*this);
    hide();
    // An application-wide filter, so the events of every widget in the window reach it without a
    // filter being installed on each one.
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Every path returns false, so no event is ever swallowed; the ring's own events and those of
    // other windows are ignored.
    if (widget == nullptr || widget == this || widget->window() != window_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        keyboard_ = true;
        // A key press switches to keyboard mode and puts the ring on whatever has focus, even if
        // that focus arrived by mouse.
        follow(QApplication::focusWidget());
        break;
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
          keyboard_ = true;
        // Other focus reasons, such as a popup closing or the window becoming active, leave the
        // mode as it was.
        if (reason == Qt::MouseFocusReason) keyboard_ = false;
        follow(widget);
        break;
      }
      case QEvent::MouseButtonPress:
        keyboard_ = false;
        // After a click the ring stays hidden until the next key press or keyboard focus change.
        hide();
        break;
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
        // The ring keeps up with its target when the target hides, moves or resizes; follow()
        // hides the ring once the target is no longer visible.
        if (widget == target_) follow(widget);
        break;
      default: break;
    }
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, Qt::black);
    // The outer ring_width pixels stay black and the next band inward turns yellow; the mask keeps
    // the middle unpainted.
    painter.fillRect(outer.adjusted(ring_width, ring_width, -ring_width, -ring_width), house_yellow);
  }

 private:
  void follow(QWidget* focus) {
    target_ = focus;
    if (!keyboard_ || focus == nullptr || focus->window() != window_ || !focus->isVisible() ||
        focus == window_) {
      hide();
      return;
    }
    // The ring extends margin = 4 pixels beyond the widget: a 100×30 button at (10,10) gets a
    // 108×38 ring at (6,6), with 2 black pixels outside and 2 yellow inside.
    const int margin = 2 * ring_width;
    const QRect around(focus->mapTo(window_, QPoint(0, 0)), focus->size());
    setGeometry(around.adjusted(-margin, -margin, margin, margin));
    // Only the ring itself is painted: the widget inside stays as it is.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(margin, margin, -margin, -margin))));
    raise();
    show();
    update();
  }

  // QPointer, so a deleted window or target reads as null instead of dangling.
  QPointer<QWidget> window_;
  QPointer<QWidget> target_;
  bool keyboard_ = false;
};

class EnterPresses final : public QObject {
 public:
  // Parented to the button, so the filter is deleted along with it.
  explicit EnterPresses(QAbstractButton& button) : QObject(&button) { button.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    if (button->isEnabled()) button->click();
    // Every Return or Enter press is consumed, even on a disabled button, so it never reaches the
    // button's own handling or its window.
    return true;
  }
};

const char* const hidden_property = "zenquo_not_for_screen_readers";

// Reports the widget as invisible to assistive technology and keeps everything else
// QAccessibleWidget reports.
class HiddenInterface final : public QAccessibleWidget {
 public:
  explicit HiddenInterface(QWidget* widget) : QAccessibleWidget(widget) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
  }
};

QAccessibleInterface* hidden_factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Returning null leaves every unmarked widget to Qt's other factories or to its default
  // interface.
  if (widget == nullptr || !widget->property(hidden_property).toBool()) return nullptr;
  return new HiddenInterface(widget);
}

const char* const window_property = "zenquo_read_as_window";

// The accessible window of a plain widget takes its name from the window title, as a main window's
// does.
QAccessibleInterface* window_factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->isWindow() || !widget->property(window_property).toBool()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

// The window owns the ring through the Qt parent, so the caller keeps no pointer; each call adds
// one more ring to the window.
void show_focus_ring(QWidget& window) { new FocusRing(window); }

void press_on_enter(QAbstractButton& button) { new EnterPresses(button); }

void hide_from_screen_readers(QWidget& widget) {
  // The factory is installed only on the first call, and it then serves every widget marked
  // afterwards.
  static const bool installed = [] {
    QAccessible::installFactory(hidden_factory);
    return true;
  }();
  (void)installed;
  widget.setProperty(hidden_property, true);
  // A listening screen reader is told of a label's words as soon as it has them, and what it asks
  // then is kept: forget it, so that the next question finds the widget hidden.
  if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void read_as_window(QWidget& window) {
  static const bool installed = [] {
    QAccessible::installFactory(window_factory);
    return true;
  }();
  (void)installed;
  // The mark only takes effect on a top-level widget; window_factory ignores it on a child.
  window.setProperty(window_property, true);
}

}  // namespace zenquo
