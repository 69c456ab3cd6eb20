// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door into the surface module (libzenquo_surface.so), which the picture window loads
// on first use. Both sides are built from this header in the same build.
#include <QString>
#include <vector>

#include "picture/function_picture.h"

class QWidget;

namespace zenquo {

struct SurfaceRequest {
  const FunctionPicture* formula = nullptr;
  const std::vector<PicturePoint>* points = nullptr;
  int z_min = 0, z_max = 0;  // the colour scale and the height axis, shared by every formula shown
  // The heat map's colours; handed over because the module links none of the rules.
  std::vector<ColourStop> scale;
  QString accessible_name;
  QString accessible_description;
};

// The surface widget, or nullptr when no OpenGL context can be made.
using MakeSurface = QWidget* (*)(const SurfaceRequest& request, QWidget* parent);

inline constexpr const char* make_surface_symbol = "zenquo_make_surface";

}  // namespace zenquo
