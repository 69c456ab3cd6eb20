// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Class Report window: one row per player of the history, sortable by every column,
// filtered by date range and by game, exported as CSV or PDF. It needs no sign-in.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "summary/class_report.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zenquo {

class ClassReportWindow : public QWidget {
  Q_OBJECT
 public:
  // Reads the histories once, merged into one report; they need not outlive the window.
  explicit ClassReportWindow(const std::vector<const HistoryReader*>& histories, QWidget* parent = nullptr);
  ~ClassReportWindow() override;

  ReportFilter filter() const;
  // The rows in the order the table shows them now.
  std::vector<ReportRow> shown_rows() const;

  // The exports behind the two buttons, without their file dialogs. False when the file cannot
  // be written.
  bool export_csv(const QString& path) const;
  bool export_pdf(const QString& path, QString* error = nullptr) const;
  // Export PDF... once the file is chosen: "Saved ..." below the table, or a message box that
  // says why not.
  void save_pdf(const QString& path);

  QTableWidget* table() const { return table_; }
  QComboBox* game_filter() const { return game_filter_; }
  QCheckBox* from_enabled() const { return from_enabled_; }
  QCheckBox* to_enabled() const { return to_enabled_; }
  QDateEdit* from_date() const { return from_date_; }
  QDateEdit* to_date() const { return to_date_; }
  QLabel* counts_label() const { return counts_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A trend as a screen reader says it: "up 102", "down 20", "unchanged", "no trend yet".
  static QString trend_words(std::optional<long> change);

  void word();
  void refresh();
  void choose_csv();
  void choose_pdf();

  ClassHistory history_;
  std::vector<ReportRow> rows_;
  QComboBox* game_filter_ = nullptr;
  QCheckBox* from_enabled_ = nullptr;
  QCheckBox* to_enabled_ = nullptr;
  QDateEdit* from_date_ = nullptr;
  QDateEdit* to_date_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* counts_ = nullptr;
  QWidget* heading_ = nullptr;
  QLabel* game_label_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* pdf_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* saved_ = nullptr;
};

}  // namespace zenquo
