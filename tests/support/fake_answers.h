// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer record in memory: keeps every answer appended, in order, and hands them back as the
// file would.
#include <vector>

#include "app/answer_store.h"
#include "mastery/answer_record.h"

namespace zenquo::testing {

class FakeAnswers final : public AnswerStore {
 public:
  bool append(const AnswerRecord& answer) override {
    ++appends;
    if (full) return false;
    answers.push_back(answer);
    return true;
  }
  bool read_answers(AnswerCallback on_answer, void* context) const override {
    for (const AnswerRecord& answer : answers) on_answer(context, answer);
    return true;
  }

  std::vector<AnswerRecord> answers;
  int appends = 0;  // every append asked for, kept or not
  // Every append fails while set, as on a full disk or in a read-only folder.
  bool full = false;
};

}  // namespace zenquo::testing
