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

// The entry points of the surface module, in its table (app/program_module.h).
struct SurfaceEntries {
  static constexpr const char* interface_name = "3D surface";
  // The surface widget, or nullptr when no OpenGL context can be made.
  QWidget* (*make_surface)(const SurfaceRequest& request, QWidget* parent);
};

}  // namespace zenquo
