// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the picture window, in one place.

namespace zenquo::picture_texts {

inline constexpr const char* window_caption = "Picture of the Function";
inline constexpr const char* close = "Close";
inline constexpr const char* right_formula = "Right formula:  ";
inline constexpr const char* chosen_formula = "Your choice:  ";
inline constexpr const char* heat_map_name = "Heat map of z";
inline constexpr const char* surface_name = "Surface of z";
inline constexpr const char* legend_name = "Colour legend of z";
inline constexpr const char* keys =
    "Turn the surface: drag with the mouse or use the arrow keys.  Close: Esc.";
inline constexpr const char* no_surface =
    "The 3D surface needs OpenGL, which this display does not offer, so the heat map is shown alone.";

}  // namespace zenquo::picture_texts
