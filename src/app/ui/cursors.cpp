/*
 * Supplies the game's shared pictures and its hand cursor from SVG resources built into a static
 * library, registering those resources once before the first lookup. render_svg draws any SVG at a
 * logical size and pixel ratio; the hand cursor is drawn once and kept, and is_hand_cursor
 * recognises it by its pixmap's cache key.
 */
#include "app/ui/cursors.h"
#include "app/ui/shared_art.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Resources of a static library must be registered by hand.
static void init_app_art() { Q_INIT_RESOURCE(app_art); }

namespace zenquo {

namespace {

void register_art() {
  static const bool registered = [] {
    init_app_art();
    return true;
  }();
  (void)registered;
}

}  // namespace

QString shared_picture(SharedPicture picture) {
  register_art();
  return picture == SharedPicture::smiling_face ? QStringLiteral(":/app/smiling_face.svg")
                                                : QStringLiteral(":/app/status_bar.svg");
}

QPixmap render_svg(const QString& file, QSize size, qreal device_pixel_ratio) {
  QSvgRenderer renderer(file);
  // The pixmap is size × ratio in device pixels: 32×32 at ratio 2 is 64×64, while the painter
  // still draws into the logical 32×32.
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QCursor hand_cursor() {
  static const QCursor cursor = [] {
    register_art();
    // The hot spot (11, 3) is the tip of the pointing finger.
    return QCursor(render_svg(QStringLiteral(":/app/hand.svg"), QSize(32, 32)), 11, 3);
  }();
  return cursor;
}

bool is_hand_cursor(const QCursor& cursor) {
  return cursor.shape() == Qt::BitmapCursor && cursor.pixmap().cacheKey() == hand_cursor().pixmap().cacheKey();
}

}  // namespace zenquo
