// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/file_answer_store.h"

#include <sys/stat.h>
#include <cerrno>

#include "records/answer_file.h"

namespace zenquo {

bool FileAnswerStore::append(const AnswerRecord& answer) { return append_answer_record(path_, answer); }

bool FileAnswerStore::read_answers(AnswerCallback on_answer, void* context) const {
  if (read_answer_records(path_, on_answer, context).readable) return true;
  // Nobody has answered anything in this folder yet.
  struct stat info {};
  return ::stat(path_.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace zenquo
