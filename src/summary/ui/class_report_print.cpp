// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/class_report_print.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "app/ui/qt_values.h"

namespace zenquo {

namespace {

// Column widths in parts of the page's width, in the order of report_headings().
constexpr double column_share[] = {0.20, 0.08, 0.10, 0.26, 0.07, 0.09, 0.09, 0.11};

QStringList cells(const ReportRow& row) {
  return {to_qstring(row.name),
          QString::number(row.games_played),
          to_qstring(row.last_date),
          to_qstring(row.last_game),
          QString::number(row.best_score),
          QString::number(row.recent.shown()),
          to_qstring(row.rank_name),
          trend_caption(row)};
}

}  // namespace

QString trend_caption(const ReportRow& row) {
  const std::optional<long> change = row.recent.change();
  if (!change) return {};
  const QChar arrow = *change > 0 ? QChar(0x25B2) : *change < 0 ? QChar(0x25BC) : QChar(0x25BA);
  return arrow + QLatin1Char(' ') + to_qstring(trend_text(row));
}

void draw_sparkline(QPainter& painter, const QRectF& area, const std::vector<std::int16_t>& scores) {
  if (scores.size() < 2) return;
  const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
  const double span = std::max(1, *high - *low);
  QPolygonF line;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const double x =
        area.left() + area.width() * static_cast<double>(i) / static_cast<double>(scores.size() - 1);
    const double y = area.bottom() - area.height() * (scores[i] - *low) / span;
    line << QPointF(x, y);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawPolyline(line);
  painter.restore();
}

bool write_report_pdf(const QString& path, const std::vector<ReportRow>& rows, const std::string& subtitle) {
  {
    // QPdfWriter says nothing when it cannot open its file.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return false;
  }
  QPdfWriter pdf(path);
  pdf.setTitle(QStringLiteral("Zenquo class report"));
  pdf.setCreator(QStringLiteral("Zenquo"));
  pdf.setResolution(300);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;

  const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
  const QRect area(0, 0, page.width(), page.height());
  QFont title_font(QStringLiteral("Arial"), 16);
  title_font.setBold(true);
  QFont body(QStringLiteral("Arial"), 9);
  QFont bold = body;
  bold.setBold(true);
  const int line = QFontMetrics(body, &pdf).height() * 3 / 2;
  const QStringList headings = [] {
    QStringList h;
    for (const std::string& s : report_headings()) h << to_qstring(s);
    return h;
  }();
  std::vector<int> lefts;
  double at = 0;
  for (double share : column_share) {
    lefts.push_back(static_cast<int>(at * area.width()));
    at += share;
  }
  lefts.push_back(area.width());
  const int trend_column = static_cast<int>(headings.size()) - 1;

  int page_number = 1;
  int y = 0;
  auto start_page = [&] {
    y = 0;
    painter.setFont(title_font);
    painter.setPen(Qt::black);
    const int title_height = QFontMetrics(title_font, &pdf).height();
    painter.drawText(QRect(0, y, area.width(), title_height), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Zenquo class report"));
    painter.setFont(body);
    painter.drawText(QRect(0, y, area.width(), title_height), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1").arg(page_number));
    y += title_height;
    painter.drawText(QRect(0, y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, to_qstring(subtitle));
    y += line;
    painter.fillRect(QRect(0, y, area.width(), line), QColor(0, 0, 192));
    painter.setFont(bold);
    painter.setPen(QColor(255, 255, 0));
    for (int c = 0; c < headings.size(); ++c) {
      painter.drawText(QRect(lefts[c] + 20, y, lefts[c + 1] - lefts[c] - 40, line),
                       Qt::AlignLeft | Qt::AlignVCenter, headings[c]);
    }
    y += line;
    painter.setFont(body);
    painter.setPen(Qt::black);
  };
  start_page();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (y + line > area.height()) {
      pdf.newPage();
      ++page_number;
      start_page();
    }
    if (r % 2 == 1) painter.fillRect(QRect(0, y, area.width(), line), QColor(230, 233, 255));
    const QStringList row = cells(rows[r]);
    for (int c = 0; c < row.size(); ++c) {
      const QRect cell(lefts[c] + 20, y, lefts[c + 1] - lefts[c] - 40, line);
      const QString shown = painter.fontMetrics().elidedText(row[c], Qt::ElideRight, cell.width());
      painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    // The sparkline of the last ten games, right of the trend's arrow.
    const int spark_left = lefts[trend_column] + (lefts[trend_column + 1] - lefts[trend_column]) / 2;
    painter.setPen(QPen(QColor(0, 0, 160), 4));
    draw_sparkline(painter,
                   QRectF(spark_left, y + line * 0.2, lefts[trend_column + 1] - spark_left - 20, line * 0.6),
                   rows[r].last_ten);
    painter.setPen(Qt::black);
    y += line;
  }
  if (rows.empty())
    painter.drawText(QRect(0, y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("No games in this report."));
  return painter.end();
}

}  // namespace zenquo
