#pragma once
// Pictures that several screens show.
#include <QString>

namespace zenquo {

enum class SharedPicture { smiling_face, status_bar };

// The resource path of a shared picture (an SVG that scales crisply to any size).
QString shared_picture(SharedPicture picture);

}  // namespace zenquo
