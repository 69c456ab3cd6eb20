// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen needs to be used from the keyboard and read by a screen reader, without a
// change to its designed look: a focus ring that shows only once the keyboard is used, Enter on
// buttons that a main window would otherwise leave to Space, and a way to keep decorations out of
// a screen reader's way.
class QAbstractButton;
class QWidget;

namespace zenquo {

// Draws a ring around the widget that has the keyboard focus in `window`: black outside, yellow
// inside, so it stands out on the cyan and the blue screens alike. It shows once the player moves
// the focus with the keyboard and goes at the next mouse click.
void show_focus_ring(QWidget& window);

// Enter presses `button` like Space, wherever it stands.
void press_on_enter(QAbstractButton& button);

// A picture, frame or shadow that only repeats what a named control says: a screen reader passes
// over it.
void hide_from_screen_readers(QWidget& widget);

// A window of its own that Qt knows only as a plain widget (a screen reader would find a "filler"
// with no name): read as a window, named by its title. Call it before anything asks about the
// window.
void read_as_window(QWidget& window);

}  // namespace zenquo
