// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the answers are kept, as the windows that show what a pupil knows read them: through
// this interface, so that they never need to know that the program keeps them in a file
// (records/file_answer_source.h) and tests can keep them in memory.
#include <memory>
#include <type_traits>

#include "mastery/answer_record.h"

namespace zenquo {

using AnswerCallback = void (*)(void* context, const AnswerRecord& answer);

class AnswerSource {
 public:
  virtual ~AnswerSource() = default;

  // Calls on_answer(context, answer) with every answer kept, in the order given. False when
  // nothing could be read: no answers kept yet, or a store that cannot be opened.
  virtual bool read_answers(AnswerCallback on_answer, void* context) const = 0;

  // The same with any callable taking a const AnswerRecord&.
  template <class OnAnswer>
  bool for_each_answer(OnAnswer&& on_answer) const {
    using Callable = std::remove_reference_t<OnAnswer>;
    return read_answers([](void* f, const AnswerRecord& answer) { (*static_cast<Callable*>(f))(answer); },
                        const_cast<void*>(static_cast<const void*>(std::addressof(on_answer))));
  }
};

}  // namespace zenquo
