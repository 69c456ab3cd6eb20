// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers as the program keeps them: the answer file beside the history (answer_file.h).
#include <string>
#include <utility>

#include "app/answer_store.h"

namespace zenquo {

class FileAnswerStore final : public AnswerStore {
 public:
  explicit FileAnswerStore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // One whole line, synced, under the history's lock; true only when it is on disk.
  bool append(const AnswerRecord& answer) override;
  // Reads the whole file again on every call. A missing file is a store with no answers yet.
  bool read_answers(AnswerCallback on_answer, void* context) const override;

 private:
  std::string path_;
};

}  // namespace zenquo
