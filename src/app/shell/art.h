#pragma once
// The pictures of the shell's screens, drawn from our own SVG files.
#include <QPixmap>
#include <QSize>

namespace zenquo {

enum class Art { light_bulb, smiling_face };

// The picture at `size` logical pixels, sharp on high-density displays.
QPixmap render_art(Art art, QSize size, qreal device_pixel_ratio = 1.0);

}  // namespace zenquo
