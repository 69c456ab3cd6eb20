// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Functions page of My Progress: how sure the player is of each of the 21 functions in one
// way to play, as a table a screen reader reads cell by cell, and the two functions to practise
// next.
#pragma once
#include <QWidget>
#include <string>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "app/answer_store.h"
#include "mastery/answer_record.h"
#include "mastery/mastery_grid.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QTableWidget;

namespace zenquo {

// The label of both pages' choice of the way to play.
inline constexpr Text way_to_play_words = ZQ_TEXT("Progress", "&Way to play");

class FunctionsPage : public QWidget {
  Q_OBJECT
 public:
  enum Column { function_column, band_column, answers_column, date_column, column_count };

  // Reads every answer of `answers` once, as the page opens.
  FunctionsPage(const AnswerSource& answers, const std::string& player_name, WayToPlay start,
                QWidget* parent = nullptr);

  WayToPlay way() const;
  void set_way(WayToPlay way);

  const MasteryGrid& grid() const { return grid_; }
  QTableWidget* table() const { return table_; }
  QComboBox* way_filter() const { return way_filter_; }
  QLabel* sentence() const { return sentence_; }
  // The row of buttons at the page's foot, for the window's own.
  QHBoxLayout* buttons() const { return buttons_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void word();
  void refresh();

  PlayerFunctions functions_;
  MasteryGrid grid_;
  QWidget* heading_ = nullptr;
  QLabel* way_label_ = nullptr;
  QComboBox* way_filter_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* sentence_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
};

}  // namespace zenquo
