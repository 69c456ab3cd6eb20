// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/class_report_print.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "app/ui/look.h"
#include "app/ui/qt_values.h"

namespace zenquo {

namespace {

constexpr int column_count = trend_column + 1;

constexpr double margin_mm = 12;
constexpr double padding_mm = 1.6;
constexpr double sparkline_mm = 12;
// A name or a game description longer than this many lines ends in an ellipsis.
constexpr int most_lines = 3;
// The sizes tried in turn: first a little smaller rather than break a line, then smaller still
// for a report whose unbroken columns do not fit even landscape.
struct Attempt {
  double point_size;
  bool wrap;
};
constexpr Attempt attempts[] = {{9, false},  {8.5, false}, {8, false},  {8, true},
                                {7.5, true}, {7, true},    {6.5, true}, {6, true}};

constexpr QChar first_strong_isolate(0x2068);
constexpr QChar pop_directional_isolate(0x2069);

QStringList cells_of(const ReportRow& row) {
  return {printable_text(to_qstring(row.name)),      QString::number(row.games_played),
          printable_text(to_qstring(row.last_date)), printable_text(to_qstring(row.last_game)),
          QString::number(row.best_score),           QString::number(row.recent.shown()),
          printable_text(to_qstring(row.rank_name)), trend_caption(row)};
}

Qt::Alignment alignment_of(int column) {
  const bool number = column == games_column || column == best_column || column == average_column;
  return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

bool is_reordering_control(char32_t c) {
  // Embeddings, overrides and isolates: typed into a name they would turn the text around it.
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
         c == 0x061C;
}

// A name goes between isolates, so that a right-to-left name keeps its own order and never
// reorders the cells beside it.
QString isolated(const QString& text) { return first_strong_isolate + text + pop_directional_isolate; }

double width_of(const QString& text, const QFont& font, QPaintDevice* device) {
  return QFontMetricsF(font, device).horizontalAdvance(isolated(text));
}

// The lines of `text` no wider than `width`, broken between words where it can and anywhere
// where a word alone is wider; the last of `most_lines` lines ends in an ellipsis when text is left.
QStringList wrapped(const QString& text, const QFont& font, QPaintDevice* device, double width) {
  if (width_of(text, font, device) <= width) return {text};
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  int rest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (lines.size() == most_lines - 1) {
      rest = line.textStart();
      break;
    }
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
    rest = line.textStart() + line.textLength();
  }
  layout.endLayout();
  if (rest < text.size()) {
    lines << QFontMetricsF(font, device).elidedText(text.mid(rest).trimmed(), Qt::ElideRight, width);
  }
  // The engine's and the painter's measures may differ by a fraction: no line may be wider.
  for (QString& l : lines) {
    if (width_of(l, font, device) > width)
      l = QFontMetricsF(font, device).elidedText(l, Qt::ElideRight, width * 0.98);
  }
  lines.removeAll(QString());
  if (lines.isEmpty()) lines << QString();
  return lines;
}

}  // namespace

QString printable_text(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph || is_reordering_control(c)) {
      shown += QStringLiteral("[U+%1]").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    } else {
      shown += QString::fromUcs4(&c, 1);
    }
  }
  return shown;
}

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

ReportSheet::ReportSheet(const std::vector<ReportRow>& rows, const std::string& subtitle,
                         const TextCatalogue& words, QPaintDevice& device)
    : subtitle_(to_qstring(subtitle)),
      title_text_(to_qstring(words.text(report_text::printed_title))),
      page_text_(to_qstring(words.text(report_text::page_of))),
      resolution_(device.logicalDpiX()) {
  for (const std::string& s : report_headings(words)) headings_ << to_qstring(s);
  std::vector<QStringList> texts;
  texts.reserve(rows.size());
  for (const ReportRow& row : rows) texts.push_back(cells_of(row));
  for (std::size_t i = 0; i < std::size(attempts); ++i) {
    if (lay_out(device, texts, attempts[i].point_size, attempts[i].wrap, i + 1 == std::size(attempts))) break;
  }
  for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r].last_ten = rows[r].last_ten;

  // As many rows on a page as fit below the title and the headings.
  const double bottom = page_.height();
  std::size_t r = 0;
  do {
    Page page{r, r};
    double y = table_top_ + row_height(1);
    while (page.end < rows_.size() &&
           (page.end == page.first || y + row_height(rows_[page.end].lines) <= bottom)) {
      y += row_height(rows_[page.end].lines);
      ++page.end;
    }
    pages_.push_back(page);
    r = page.end;
  } while (r < rows_.size());
}

double ReportSheet::row_height(int lines) const {
  const double text = line_ / 1.5;
  return lines * text + (line_ - text);
}

bool ReportSheet::lay_out(QPaintDevice& device, const std::vector<QStringList>& texts, double point_size,
                          bool wrap, bool last_try) {
  const auto mm = [&](double millimetres) { return millimetres / 25.4 * resolution_; };
  title_ = QFont(QStringLiteral("Arial"), 16);
  title_.setBold(true);
  body_ = QFont(QStringLiteral("Arial"));
  body_.setPointSizeF(point_size);
  bold_ = body_;
  bold_.setBold(true);
  padding_ = mm(padding_mm);
  sparkline_width_ = mm(sparkline_mm * point_size / attempts[0].point_size);
  line_ = QFontMetricsF(body_, &device).height() * 1.5;
  title_height_ = QFontMetricsF(title_, &device).height();
  table_top_ = title_height_ + line_;

  // Every column as wide as its widest text; the heading is never broken.
  std::vector<double> natural(column_count), least(column_count);
  for (int c = 0; c < column_count; ++c) {
    natural[c] = width_of(headings_[c], bold_, &device);
    for (const QStringList& row : texts) natural[c] = std::max(natural[c], width_of(row[c], body_, &device));
    // A pixel to spare, as measures of the same text may differ in their last decimals.
    natural[c] += 2 * padding_ + 1;
    least[c] = std::min(natural[c], std::max(width_of(headings_[c], bold_, &device) + 2 * padding_, mm(30)));
  }
  natural[trend_column] += sparkline_width_ + padding_;
  least[trend_column] = natural[trend_column];

  const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
  wrapped_.assign(column_count, false);
  widths_ = natural;
  bool fits = false;
  for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    layout_ = QPageLayout(QPageSize(QPageSize::A4), orientation,
                          QMarginsF(margin_mm, margin_mm, margin_mm, margin_mm), QPageLayout::Millimeter);
    page_ = layout_.paintRectPixels(static_cast<int>(resolution_)).size();
    if (total <= page_.width()) {
      // The room to spare goes to every column alike.
      for (double& w : widths_) w += (page_.width() - total) / column_count;
      fits = true;
      break;
    }
  }
  if (!fits) {
    if (!wrap) return false;
    // Landscape, and the names and the game descriptions share what the other columns leave:
    // the narrower of them as wide as it needs when half the room is enough, the other the rest.
    double fixed = 0, least_wrapped = 0;
    for (int c = 0; c < column_count; ++c) {
      if (c == name_column || c == game_column)
        least_wrapped += least[c];
      else
        fixed += natural[c];
    }
    double room = page_.width() - fixed;
    if (room < least_wrapped && !last_try) return false;
    std::vector<int> shared = {name_column, game_column};
    std::sort(shared.begin(), shared.end(), [&](int a, int b) { return natural[a] < natural[b]; });
    for (std::size_t i = 0; i < shared.size(); ++i) {
      const int c = shared[i];
      const double share = room / static_cast<double>(shared.size() - i);
      widths_[c] = room < least_wrapped ? room * least[c] / least_wrapped
                                        : std::max(least[c], std::min(natural[c], share));
      wrapped_[c] = widths_[c] < natural[c];
      if (room >= least_wrapped) room -= widths_[c];
    }
  }

  rows_.clear();
  rows_.reserve(texts.size());
  for (const QStringList& row : texts) {
    Row laid;
    for (int c = 0; c < column_count; ++c) {
      double room = widths_[c] - 2 * padding_;
      if (c == trend_column) room -= sparkline_width_ + padding_;
      laid.cells.push_back(wrapped_[c] ? wrapped(row[c], body_, &device, room) : QStringList{row[c]});
      laid.lines = std::max(laid.lines, static_cast<int>(laid.cells.back().size()));
    }
    rows_.push_back(std::move(laid));
  }
  return true;
}

PrintedCell ReportSheet::make_cell(int row, int column, double left, double top, double height,
                                   const QStringList& lines) const {
  PrintedCell out;
  out.row = row;
  out.column = column;
  out.box = QRectF(left, top, widths_[static_cast<std::size_t>(column)], height);
  out.sparkline = row >= 0 && column == trend_column;
  const double text_height = line_ / 1.5;
  double right = out.box.right() - padding_;
  if (out.sparkline) right -= sparkline_width_ + padding_;
  double y = top + (height - text_height * lines.size()) / 2;
  for (const QString& line : lines) {
    out.lines.push_back({column == name_column && row >= 0 ? isolated(line) : line,
                         QRectF(left + padding_, y, right - left - padding_, text_height),
                         alignment_of(column)});
    y += text_height;
  }
  return out;
}

std::vector<PrintedCell> ReportSheet::cells(int page) const {
  std::vector<PrintedCell> out;
  double y = table_top_;
  double left = 0;
  for (int c = 0; c < column_count; ++c) {
    out.push_back(make_cell(-1, c, left, y, line_, {headings_[c]}));
    left += widths_[c];
  }
  y += line_;
  const Page& p = pages_[static_cast<std::size_t>(page)];
  for (std::size_t r = p.first; r < p.end; ++r) {
    const double height = row_height(rows_[r].lines);
    left = 0;
    for (int c = 0; c < column_count; ++c) {
      out.push_back(
          make_cell(static_cast<int>(r), c, left, y, height, rows_[r].cells[static_cast<std::size_t>(c)]));
      left += widths_[c];
    }
    y += height;
  }
  return out;
}

void ReportSheet::paint(QPainter& painter, int page) const {
  const double width = page_.width();
  painter.setPen(Qt::black);
  painter.setFont(title_);
  painter.drawText(QRectF(0, 0, width, title_height_), Qt::AlignLeft | Qt::AlignVCenter, title_text_);
  painter.setFont(body_);
  painter.drawText(QRectF(0, 0, width, title_height_), Qt::AlignRight | Qt::AlignVCenter,
                   QString(page_text_).arg(page + 1).arg(page_count()));
  painter.drawText(QRectF(0, title_height_, width, line_),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, subtitle_);

  const double table_width = std::accumulate(widths_.begin(), widths_.end(), 0.0);
  for (const PrintedCell& printed : cells(page)) {
    const bool heading = printed.row < 0;
    if (printed.column == 0) {
      const QRectF band(0, printed.box.top(), table_width, printed.box.height());
      if (heading)
        painter.fillRect(band, house_blue);
      else if (printed.row % 2 == 1)
        painter.fillRect(band, QColor(230, 233, 255));
    }
    painter.save();
    // Nothing of a cell reaches into its neighbours, whatever its text holds.
    painter.setClipRect(printed.box);
    painter.setFont(heading ? bold_ : body_);
    painter.setPen(heading ? house_yellow : QColor(Qt::black));
    for (const PrintedText& line : printed.lines)
      painter.drawText(line.area, line.alignment | Qt::AlignVCenter | Qt::TextSingleLine, line.text);
    if (printed.sparkline) {
      painter.setPen(QPen(QColor(0, 0, 160), std::max(1.0, resolution_ / 75)));
      const QRectF box = printed.box;
      draw_sparkline(painter,
                     QRectF(box.right() - padding_ - sparkline_width_, box.top() + box.height() * 0.2,
                            sparkline_width_, box.height() * 0.6),
                     rows_[static_cast<std::size_t>(printed.row)].last_ten);
    }
    painter.restore();
  }
  if (rows_.empty()) {
    painter.drawText(QRectF(0, table_top_ + line_, width, line_), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("No games in this report."));
  }
}

bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error) {
  const auto failed = [&](const QString& reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  // A piece at a time, as the system takes them: a write cut short is tried again for the rest,
  // which says why it was cut (a full disk, a size limit).
  const auto write_all = [&](QFileDevice& out) -> QString {
    for (qint64 done = 0; done < bytes.size();) {
      errno = 0;
      const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
      if (n <= 0) {
        if (out.error() != QFileDevice::NoError) return out.errorString();
        return QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
      }
      done += n;
    }
    return {};
  };
  const QFileInfo target(path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // A device or a pipe: there is no file to put a new one in place of (and no folder of ours
    // beside it), so it is written straight, and every write is checked.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(out.errorString());
    if (const QString reason = write_all(out); !reason.isEmpty()) return failed(reason);
    out.close();
    if (out.error() != QFileDevice::NoError) return failed(out.errorString());
    return true;
  }
  // A new file beside the old one, renamed over it only once every byte is on the disk.
  QSaveFile out(path);
  // A writable file in a folder where no new file may be made can only be written in place.
  out.setDirectWriteFallback(true);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(out.errorString());
  if (const QString reason = write_all(out); !reason.isEmpty()) {
    out.cancelWriting();
    return failed(reason);
  }
  if (!out.commit()) return failed(out.errorString());
  return true;
}

bool write_report_pdf(const QString& path, const std::vector<ReportRow>& rows, const std::string& subtitle,
                      const TextCatalogue& texts, QString* error) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(to_qstring(texts.text(report_text::printed_title)));
    pdf.setCreator(QStringLiteral("Zenquo"));
    pdf.setResolution(300);
    const ReportSheet sheet(rows, subtitle, texts, pdf);
    pdf.setPageLayout(sheet.page_layout());
    QPainter painter;
    if (!painter.begin(&pdf)) {
      if (error != nullptr) *error = QStringLiteral("cannot draw the PDF");
      return false;
    }
    for (int page = 0; page < sheet.page_count(); ++page) {
      if (page > 0) pdf.newPage();
      sheet.paint(painter, page);
    }
    if (!painter.end()) {
      if (error != nullptr) *error = QStringLiteral("cannot draw the PDF");
      return false;
    }
  }
  return write_whole_file(path, bytes, error);
}

}  // namespace zenquo
