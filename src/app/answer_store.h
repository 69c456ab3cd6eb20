// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where answered problems are kept. The board adds each answer as it is given and the practice of
// weak functions reads them all back, through this interface, as they keep and read games through
// the HistoryStore: the program keeps them in a file beside the history
// (records/file_answer_store.h), tests in memory. The record itself belongs to the rules that
// learn from it (mastery/answer_record.h); here it is only passed along.
#include <memory>
#include <type_traits>

#include "app/text_catalogue.h"

namespace zenquo {

struct AnswerRecord;

using AnswerCallback = void (*)(void* context, const AnswerRecord& answer);

// Where answers are read from: the Functions page and the practice draw read them, the board
// through a store that also keeps them.
class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  // Calls on_answer(context, answer) with every answer kept, in the order they were given. False
  // when the answers could not be read at all; a store that keeps none yet reads as empty.
  virtual bool read_answers(AnswerCallback on_answer, void* context) const = 0;
  // The same with any callable taking a const AnswerRecord&.
  template <class OnAnswer>
  bool for_each_answer(OnAnswer&& on_answer) const {
    using Callable = std::remove_reference_t<OnAnswer>;
    return read_answers([](void* f, const AnswerRecord& answer) { (*static_cast<Callable*>(f))(answer); },
                        const_cast<void*>(static_cast<const void*>(std::addressof(on_answer))));
  }
};

class AnswerStore : public AnswerSource {
 public:
  // Keeps one answer. True only when it is safely kept; never throws.
  virtual bool append(const AnswerRecord& answer) = 0;
};

AnswerStore& unkept_answers();

// The message of a game some of whose answers could not be kept. Alone, it has a title of its own;
// beside a result that was not saved either, it follows that message in the same box.
inline constexpr Text answers_not_saved_title = ZQ_TEXT("Answers", "Answers Not Saved");
inline constexpr Text answers_not_saved_message =
    ZQ_TEXT("Answers",
            "Some answers of this game could not be saved, so they will not count in what the "
            "game knows of your functions.");

}  // namespace zenquo
