// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class report as a printable PDF, the same from the window's button and from the command
// line. Needs a QGuiApplication (the command line makes an offscreen one).
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "summary/class_report.h"

class QPainter;

namespace zenquo {

// `rows` in the order to print; `subtitle` says what they cover. False when the file cannot be
// written.
bool write_report_pdf(const QString& path, const std::vector<ReportRow>& rows, const std::string& subtitle);

// The trend as a reader sees it: an arrow and the change, "▲ +85", "▼ -20", "► 0"; empty when
// there is nothing to compare.
QString trend_caption(const ReportRow& row);

// A small line of the scores, drawn into `area` with the painter's pen.
void draw_sparkline(QPainter& painter, const QRectF& area, const std::vector<std::int16_t>& scores);

}  // namespace zenquo
