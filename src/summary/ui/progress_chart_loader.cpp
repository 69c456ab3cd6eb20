// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "app/program_module.h"
#include "summary/ui/progress_chart_view.h"

namespace zenquo {

// Loads the chart module only when asked; on failure returns null and, when `error` is given, puts
// the loader's reason in it, read in the local 8-bit encoding.
ProgressChartView* make_progress_chart_view(QWidget* parent, QString* error) {
  std::string why;
  const auto* module = load_program_module<ProgressChartEntries>(ZENQUO_CHART_MODULE_FROM_PROGRAM, &why);
  if (module == nullptr) {
    if (error != nullptr) *error = QString::fromLocal8Bit(why.c_str());
    return nullptr;
  }
  return module->make_view(parent);
}

}  // namespace zenquo
