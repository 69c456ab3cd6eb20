// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the board aloud: the rules compose the words (board/read_aloud.h), a speech engine of
// the desktop says them, in the language the screens are in.
#include <string>

namespace zenquo {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Whether an engine can speak at all; without one, reading aloud does nothing.
  virtual bool available() const = 0;
  // Says `text`, cutting short whatever it was still saying.
  virtual void say(const std::string& text) = 0;
};

}  // namespace zenquo
