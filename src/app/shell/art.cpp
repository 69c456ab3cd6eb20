#include "app/shell/art.h"

#include <QPainter>
#include <QSvgRenderer>

#include "app/ui/shared_art.h"

namespace zenquo {

QPixmap render_art(Art art, QSize size, qreal device_pixel_ratio) {
  const QString file = art == Art::light_bulb ? QStringLiteral(":/zenquo/shell/light_bulb.svg")
                                              : shared_picture(SharedPicture::smiling_face);
  QSvgRenderer renderer(file);
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace zenquo
