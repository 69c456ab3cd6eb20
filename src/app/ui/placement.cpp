#include "app/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/rounding.h"

namespace zenquo {

void centre_on_screen(QWidget* window, bool raised) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect display = screen->geometry();
  const QSize size = window->frameGeometry().size().expandedTo(window->size());
  int left = display.left() + (display.width() - size.width()) / 2;
  int top = display.top() + (display.height() - size.height()) / 2;
  if (raised) top -= static_cast<int>(round_half_even(200.0 / 1440.0 * screen->logicalDotsPerInchY()));
  window->move(left, top);
}

}  // namespace zenquo
