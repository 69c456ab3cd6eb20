// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of the Progress window. Its code lives in a module of its own, loaded the first time
// a chart is shown, so that the game never loads Qt Charts (and the OpenGL libraries behind it)
// at start-up. The module uses nothing of the game but the plain ProgressChart it is given.
#include <QString>

#include "summary/progress.h"

class QWidget;

namespace zenquo {

class ProgressChartView {
 public:
  virtual ~ProgressChartView() = default;
  // The chart's widget, owned by the parent it was made for.
  virtual QWidget* widget() = 0;
  // Drawn at the window's zoom: its words, lines and marks as much larger as the window's.
  virtual void show_chart(const ProgressChart& chart, double zoom) = 0;
};

// The entry points of the chart's module, in its table (app/program_module.h).
struct ProgressChartEntries {
  static constexpr const char* interface_name = "progress chart";
  ProgressChartView* (*make_view)(QWidget* parent);
};

// A chart for `parent`, or null when the module cannot be loaded; `error` then says why. The
// module is looked for where it is installed relative to the program's folder.
ProgressChartView* make_progress_chart_view(QWidget* parent, QString* error = nullptr);

}  // namespace zenquo
