/*
 * Renders shell art at a given size and pixel ratio: the light bulb from the shell's own
 * resources, and any other value as the shared smiling face.
 */
#include "app/shell/art.h"

#include "app/ui/shared_art.h"

namespace zenquo {

QPixmap render_art(Art art, QSize size, qreal device_pixel_ratio) {
  const QString file = art == Art::light_bulb ? QStringLiteral(":/zenquo/shell/light_bulb.svg")
                                              : shared_picture(SharedPicture::smiling_face);
  return render_svg(file, size, device_pixel_ratio);
}

}  // namespace zenquo
