// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Class Report window: one row per player of the history, sortable by every column,
// filtered by date range and by game, exported as CSV or PDF. It needs no sign-in.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "summary/by_function.h"
#include "summary/class_report.h"
#include "summary/roster.h"

class QAbstractButton;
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
  // Reads the histories once, merged into one report; they need not outlive the window. With
  // answer files, the window also shows the report by function, a view of its own, and takes a
  // roster for the Id and Group of its CSV.
  explicit ClassReportWindow(const std::vector<const HistoryReader*>& histories,
                             const std::vector<std::string>& answer_paths = {}, QWidget* parent = nullptr);
  ~ClassReportWindow() override;

  ReportFilter filter() const;
  // The rows in the order the table shows them now.
  std::vector<ReportRow> shown_rows() const;

  // The report by function: whether it is the view shown, and its rows in the order shown.
  bool by_function_shown() const;
  void show_by_function(bool shown);
  std::vector<ByFunctionRow> shown_function_rows() const;

  // Reads the roster at `path` for the CSV's Id and Group; false, and the roster before kept,
  // when it cannot be read. Choose roster... once the file is chosen.
  bool set_roster(const QString& path);
  // The names of the report, in either view, that the roster does not know.
  std::vector<std::string> missing_names() const;

  // The exports behind the two buttons, without their file dialogs. False when the file cannot
  // be written. The CSV is that of the view shown.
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
  QTableWidget* function_table() const { return function_table_; }
  QComboBox* way_filter() const { return way_filter_; }
  QCheckBox* needs_help_filter() const { return needs_help_; }
  QLabel* missing_label() const { return missing_; }
  QAbstractButton* by_function_switch() const { return by_function_button_; }
  QAbstractButton* roster_button() const { return roster_button_; }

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
  void choose_roster();
  void refresh_functions();
  void show_missing();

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

  // The report by function, there only with answer files.
  ClassAnswers answers_;
  bool has_answers_ = false;
  std::vector<ByFunctionRow> function_rows_;
  std::optional<Roster> roster_;
  QAbstractButton* scores_button_ = nullptr;
  QAbstractButton* by_function_button_ = nullptr;
  QAbstractButton* roster_button_ = nullptr;
  QWidget* function_filters_ = nullptr;
  QLabel* way_label_ = nullptr;
  QComboBox* way_filter_ = nullptr;
  QCheckBox* needs_help_ = nullptr;
  QTableWidget* function_table_ = nullptr;
  QLabel* missing_ = nullptr;
};

}  // namespace zenquo
