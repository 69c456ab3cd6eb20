// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Screens that only counts the hand-overs asked of it, and the cues played before each one.
#include <functional>
#include <string>
#include <vector>

#include "app/ui/app_context.h"

namespace zenquo::testing {

class RecordingScreens final : public Screens {
 public:
  void reload_board() override { calls.push_back("reload_board"); }
  void show_score_summary() override { calls.push_back("show_score_summary"); }
  void show_help() override { calls.push_back("show_help"); }
  void show_about(QWidget*) override { calls.push_back("show_about"); }
  void show_sign_in() override { record("show_sign_in"); }
  void show_board_after_sign_in() override { record("show_board_after_sign_in"); }
  void show_goodbye() override { record("show_goodbye"); }
  void end_program() override { record("end_program"); }
  void show_progress() override { calls.push_back("show_progress"); }
  void show_class_report() override { calls.push_back("show_class_report"); }

  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  std::vector<std::string> calls;
  // Runs inside each of the hand-overs above, while the calling screen is still in its handler.
  std::function<void(const std::string&)> on_call;

 private:
  void record(const std::string& call) {
    calls.push_back(call);
    if (on_call) on_call(call);
  }
};

}  // namespace zenquo::testing
