// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QWidget;

namespace zenquo {

// Places a screen in the middle of the display; "raised" screens (the splash, the board, the
// score summary, the help window) then move up by 200/1440 of an inch, 13 pixels at 96 dpi.
void centre_on_screen(QWidget* window, bool raised);

}  // namespace zenquo
