#pragma once
#include <QCursor>

namespace zenquo {

// The hand that marks everything the player may click: buttons, the start button and answer
// squares that take an answer.
QCursor hand_cursor();

// True when `cursor` is that hand.
bool is_hand_cursor(const QCursor& cursor);

}  // namespace zenquo
