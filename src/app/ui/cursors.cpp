#include "app/ui/cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Resources of a static library must be registered by hand.
static void init_app_art() { Q_INIT_RESOURCE(app_art); }

namespace zenquo {

QCursor hand_cursor() {
  static const QCursor cursor = [] {
    init_app_art();
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/app/hand.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return QCursor(pixmap, 11, 3);  // the tip of the pointing finger
  }();
  return cursor;
}

}  // namespace zenquo
