// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/answer_store.h"

namespace zenquo {
namespace {

class UnkeptAnswers final : public AnswerStore {
 public:
  bool append(const AnswerRecord&) override { return true; }
  bool read_answers(AnswerCallback, void*) const override { return true; }
};

}  // namespace

AnswerStore& unkept_answers() {
  static UnkeptAnswers store;
  return store;
}

}  // namespace zenquo
