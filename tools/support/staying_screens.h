// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen hand-overs the benchmarks and the screenshot tool give the windows: none of them
// goes anywhere, so every measurement and every picture is of one screen alone.
#include "app/ui/app_context.h"

namespace zenquo::tools {

class StayingScreens final : public Screens {
 public:
  void reload_board() override {}
  void show_score_summary() override {}
  void show_help() override {}
  void show_about(QWidget*) override {}
  void show_sign_in() override {}
  void show_board_after_sign_in() override {}
  void show_goodbye() override {}
  void end_program() override {}
};

}  // namespace zenquo::tools
