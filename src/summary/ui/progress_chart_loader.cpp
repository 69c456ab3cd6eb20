// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "summary/ui/progress_chart_view.h"

namespace zenquo {

ProgressChartView* make_progress_chart_view(QWidget* parent, QString* error) {
  // Loaded once; a QLibrary never unloads on its own, and charts made from it may live until the
  // program ends.
  static QLibrary module(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString::fromUtf8(ZENQUO_CHART_MODULE_FROM_PROGRAM)));
  const auto make = reinterpret_cast<MakeProgressChartView>(module.resolve(make_progress_chart_view_symbol));
  if (make == nullptr) {
    if (error != nullptr) *error = module.errorString();
    return nullptr;
  }
  return make(parent);
}

}  // namespace zenquo
