// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A shared object that loads but is no module of the game: it exports no table.
extern "C" __attribute__((visibility("default"))) int zenquo_something_else() { return 0; }
