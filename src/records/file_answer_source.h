// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers as the program keeps them: the answer file (answer_file.h), read afresh each time.
#include <string>
#include <utility>

#include "mastery/answer_source.h"
#include "records/answer_file.h"

namespace zenquo {

class FileAnswerSource final : public AnswerSource {
 public:
  explicit FileAnswerSource(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  bool read_answers(AnswerCallback on_answer, void* context) const override {
    return read_answer_records(path_, on_answer, context).readable;
  }

 private:
  std::string path_;
};

}  // namespace zenquo
