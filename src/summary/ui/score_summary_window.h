// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score summary screen: this game's score, the best and recent-average scores of this kind of
// game with their ranks, a promotion announcement, and the way on to the next game.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/menus.h"
#include "app/ui/app_context.h"
#include "app/ui/language.h"
#include "summary/rank_animation.h"
#include "summary/score_summary.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zenquo {

class GameMenuBar;
class ScaledScreen;

// A caption with its black shadow one pixel right of and below it; both always change together.
struct ShadowedLabel {
  QLabel* shadow = nullptr;
  QLabel* label = nullptr;
  void set_text(const QString& text);
  // How wide both may grow before the caption shrinks to fit.
  void set_room(int width);
  void set_visible(bool visible);
  void move(int left, int top);
};

class ScoreSummaryWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Runs the whole opening sequence: reads the history file, shows the window, and starts the
  // rank animation and, when the average has climbed a rank, the promotion announcement.
  explicit ScoreSummaryWindow(AppContext& context, QWidget* parent = nullptr);
  ~ScoreSummaryWindow() override;

  // Set by every command that closes this screen for another, so closing asks nothing.
  bool leaving() const { return leaving_; }

  const SummaryView& view() const { return view_; }
  const RankAnimation& animation() const { return *animation_; }
  GameMenuBar* menus() const { return menu_bar_; }
  ScaledScreen* scaled() const { return scaled_; }
  QPushButton* play_again_button() const { return play_again_; }
  QPushButton* advance_button() const { return advance_; }
  QPushButton* see_progress_button() const { return see_progress_; }
  QWidget* promotion_screen() const { return promotion_screen_; }
  QTimer* animation_timer() { return &animation_timer_; }
  QTimer* promotion_timer() { return &promotion_timer_; }

  // One step of the rank animation (every 500 ms).
  void animation_tick();
  // The end of the promotion pause: the overlay goes and "Play the same game again" takes the focus.
  void end_promotion();

  void play_again();
  void advance();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void build_score_boxes();
  void build_this_game_rank_panel();
  void build_average_rank_panel();
  void build_rank_rows();
  void build_buttons();
  void build_status_bar(int board_height);
  void build_promotion_screen(const QPalette& palette);
  void make_keyboard_ready();
  void pin_to_edges();
  void name_panels();
  void show_view();
  void show_promotion_words();
  // A caption and its shadow whose words come from the catalogue: shown now, and again after a
  // change of language.
  void word(ShadowedLabel label, const Text& text, int room);
  void show_rank_rows();
  void mark_earned_ranks();
  void show_practice();
  void menu_command(const MenuCommand& command);
  void refresh_menu_marks();
  void exit_command();

  AppContext& context_;
  GameMenuBar* menu_bar_ = nullptr;
  ScaledScreen* scaled_ = nullptr;
  MenuState menu_state_;
  SummaryView view_;
  std::vector<std::int16_t> scores_;
  Words words_;
  std::optional<RankAnimation> animation_;
  QTimer animation_timer_;
  QTimer promotion_timer_;
  bool leaving_ = false;

  QWidget* board_ = nullptr;
  QWidget* right_panel_ = nullptr;
  std::array<QWidget*, 3> average_box_{};
  ShadowedLabel player_score_;
  ShadowedLabel time_note_;
  ShadowedLabel player_highest_score_;
  ShadowedLabel player_average_score_;
  ShadowedLabel your_last_10_game_;
  ShadowedLabel level_label_;
  ShadowedLabel level_number_label_;
  ShadowedLabel rank_for_10_;
  ShadowedLabel high_scores_;
  std::array<ShadowedLabel, RankAnimation::row_count> rank_rows_;
  QPushButton* play_again_ = nullptr;
  QPushButton* advance_ = nullptr;
  QPushButton* see_progress_ = nullptr;

  QWidget* promotion_screen_ = nullptr;
  QLabel* congratulations_ = nullptr;
  QLabel* old_rank_ = nullptr;
  QLabel* new_rank_ = nullptr;
};

}  // namespace zenquo
