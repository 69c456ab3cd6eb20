// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every screen of the game in every state worth showing, each opened with fixed players, scores
// and problems and handed to a visitor while it is on show: the screenshots picture them, the
// contrast test measures them.
#include <QWidget>
#include <functional>
#include <string>

namespace zenquo::tools {

// What of a screen a picture takes: the window's own drawing, what the display shows of the
// window (its OpenGL surfaces included), or the whole display.
enum class Grab { window, window_from_screen, whole_screen };
using Visit = std::function<void(QWidget& window, const char* name, Grab grab)>;

// The screens of the README in English. `pictures`: the pictures of functions too, which need an
// X server's OpenGL.
void tour_every_screen(const Visit& visit, bool pictures);
// The screens shown again in another language; `suffix` ends each name.
void tour_language_screens(const Visit& visit, const std::string& suffix);
// The screens shown again at a doubled desktop scale.
void tour_scale_factor_screens(const Visit& visit);
// The screens the README shows in the high-contrast look.
void tour_high_contrast_screens(const Visit& visit);

}  // namespace zenquo::tools
