#pragma once
// Pictures that several screens show.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zenquo {

enum class SharedPicture { smiling_face, status_bar };

// The resource path of a shared picture (an SVG that scales crisply to any size).
QString shared_picture(SharedPicture picture);

// The SVG `file` drawn over a transparent picture of `size` logical pixels, sharp on
// high-density displays.
QPixmap render_svg(const QString& file, QSize size, qreal device_pixel_ratio = 1.0);

}  // namespace zenquo
