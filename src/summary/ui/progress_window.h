// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress window: every one-player game of the signed-in player, of one kind at a time, as
// a line chart with its moving average, the best score and the rank ladder, and a sentence that
// says what changed. A second page, Functions, shows how sure the player is of each function.
#include <QWidget>
#include <string>

#include "app/answer_store.h"
#include "mastery/answer_record.h"
#include "summary/progress.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace zenquo {

class FunctionsPage;
class ProgressChartView;

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  // Reads the player's games from the history once; the filters start at `start`, the game just
  // played or chosen.
  ProgressWindow(const HistoryReader& history, const std::string& player_name, const GameKind& start,
                 QWidget* parent = nullptr);
  // The same with the answers the Functions page reads, once, when it is first shown. They must
  // outlive the window.
  ProgressWindow(const HistoryReader& history, const AnswerSource& answers, const std::string& player_name,
                 const GameKind& start, QWidget* parent = nullptr);
  ~ProgressWindow() override;

  GameKind kind() const;
  // Sets the three filters, as a player would with the keyboard or the mouse.
  void set_kind(const GameKind& kind);

  const ProgressChart& chart() const { return chart_; }
  const PlayerGames& player_games() const { return games_; }
  // Null when the chart module could not be loaded; the sentence still shows.
  ProgressChartView* chart_view() const { return chart_view_; }
  QComboBox* game_filter() const { return game_filter_; }
  QComboBox* way_filter() const { return way_filter_; }
  QComboBox* type_filter() const { return type_filter_; }
  QLabel* sentence() const { return sentence_; }
  // The two pages, Scores and Functions; the page of the chart comes first.
  QTabWidget* pages() const { return pages_; }
  // The Functions page, made the first time it is shown; null until then.
  FunctionsPage* functions_page() const { return functions_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void word();
  void refresh();
  // How many game numbers and dates fit along the chart's axis at the window's width.
  std::pair<int, int> label_slots() const;
  void open_functions_page();

  PlayerGames games_;
  std::string player_name_;
  ProgressChart chart_;
  std::pair<int, int> shown_slots_{0, 0};
  ProgressChartView* chart_view_ = nullptr;
  QComboBox* game_filter_ = nullptr;
  QComboBox* way_filter_ = nullptr;
  QComboBox* type_filter_ = nullptr;
  QLabel* sentence_ = nullptr;
  QWidget* heading_ = nullptr;
  QLabel* missing_ = nullptr;
  QString missing_why_;
  QPushButton* close_ = nullptr;
  const AnswerSource& answers_;
  QTabWidget* pages_ = nullptr;
  QWidget* functions_slot_ = nullptr;
  FunctionsPage* functions_ = nullptr;
  QPushButton* functions_close_ = nullptr;
};

}  // namespace zenquo
