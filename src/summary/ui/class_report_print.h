// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class report as a printable PDF, the same from the window's button and from the command
// line. Needs a QGuiApplication (the command line makes an offscreen one).
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "summary/class_report.h"

class QPainter;
class QPaintDevice;

namespace zenquo {

// The report's columns, in the order both the window and the printed page show them.
enum ReportColumn {
  name_column,
  games_column,
  date_column,
  game_column,
  best_column,
  average_column,
  rank_column,
  trend_column
};

// `rows` in the order to print; `subtitle` says what they cover. The whole PDF is made in memory
// and then put in place of the file at `path` in one step, so a failed write leaves whatever
// was there before. False when it cannot be written, with the reason in `error` when given.
// The title, the headings and the page numbers are in the language of `texts`; the rows are
// printed as they are (see rows_in_language).
bool write_report_pdf(const QString& path, const std::vector<ReportRow>& rows, const std::string& subtitle,
                      const TextCatalogue& texts, QString* error = nullptr);

// Puts `bytes` at `path`: through a temporary file beside it and a rename, or, for a device or a
// pipe, straight into it. False, with the reason, when any byte of it could not be written.
bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// What a reader should see of a name typed by anyone: line and paragraph separators, control
// characters and the controls that reorder right-to-left text shown as "[U+2028]" and the like.
QString printable_text(const QString& text);

// The trend as a reader sees it: an arrow and the change, "▲ +85", "▼ -20", "► 0"; empty when
// there is nothing to compare.
QString trend_caption(const ReportRow& row);

// A small line of the scores, drawn into `area` with the painter's pen.
void draw_sparkline(QPainter& painter, const QRectF& area, const std::vector<std::int16_t>& scores);

// One line of text in a cell of the printed table.
struct PrintedText {
  QString text;  // as handed to the painter: a name between bidirectional isolates
  QRectF area;   // where it is drawn, inside its cell's padding
  Qt::Alignment alignment = Qt::AlignLeft;
};

// One cell of the printed table: what it holds and the box nothing of it leaves.
struct PrintedCell {
  int row = -1;  // -1 for the headings
  int column = 0;
  QRectF box;
  std::vector<PrintedText> lines;
  bool sparkline = false;  // the trend's small line is drawn in the right part of the box
};

// The report laid out on A4 pages for one paint device, measured with that device's fonts:
// every column as wide as its widest text, landscape when portrait is too narrow, and only
// the names and the game descriptions wrapped when even landscape is.
class ReportSheet {
 public:
  ReportSheet(const std::vector<ReportRow>& rows, const std::string& subtitle, const TextCatalogue& texts,
              QPaintDevice& device);

  QPageLayout page_layout() const { return layout_; }
  // The paintable part of a page, in the device's pixels at its resolution.
  QSizeF page_size() const { return page_; }
  const QFont& body_font() const { return body_; }
  const QFont& heading_font() const { return bold_; }
  // Where the table starts: the title and the subtitle are above.
  double table_top() const { return table_top_; }
  int page_count() const { return static_cast<int>(pages_.size()); }
  // The heading row and the rows of one page, in the device's pixels.
  std::vector<PrintedCell> cells(int page) const;
  // Paints page `page` with the painter's origin at the top left of the paintable part.
  void paint(QPainter& painter, int page) const;

 private:
  struct Row {
    std::vector<QStringList> cells;  // the lines of each column's text, printable
    int lines = 1;
    std::vector<std::int16_t> last_ten;
  };
  struct Page {
    std::size_t first = 0, end = 0;
  };
  bool lay_out(QPaintDevice& device, const std::vector<QStringList>& texts, double point_size, bool wrap,
               bool last_try);
  double row_height(int lines) const;
  PrintedCell make_cell(int row, int column, double left, double top, double height,
                        const QStringList& lines) const;

  QString subtitle_;
  QString title_text_;
  QString page_text_;  // "Page %1 of %2"
  QPageLayout layout_;
  QSizeF page_;
  QFont title_, body_, bold_;
  double resolution_ = 72;
  double padding_ = 0;
  double line_ = 0;
  double title_height_ = 0;
  double table_top_ = 0;
  double sparkline_width_ = 0;
  QStringList headings_;
  std::vector<double> widths_;
  std::vector<bool> wrapped_;  // the columns whose texts wrap
  std::vector<Row> rows_;
  std::vector<Page> pages_;
};

}  // namespace zenquo
