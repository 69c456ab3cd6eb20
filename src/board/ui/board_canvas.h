// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's controls as widgets. It mirrors a BoardView and reports what the player does;
// it decides nothing.
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "board/board_view.h"

class QLabel;
class QCheckBox;
class QPushButton;
class QPlainTextEdit;

namespace zenquo {

class ScreenScale;

class BoardCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit BoardCanvas(QWidget* parent = nullptr);
  ~BoardCanvas() override;
  void sync(const BoardView& view);

  // Whether a repaint copies the board's still controls (backgrounds, frames, art, captions) from
  // one picture of them kept for the size, language and state shown, rather than drawing each
  // again; on by default. Both ways draw the same pixels.
  void set_layer_cached(bool cached);
  bool layer_cached() const { return layer_ != nullptr; }

  // For tests and screenshots: the widget that shows a control of the view.
  QWidget* widget_for(const Control& control, const BoardView& view) const;
  QWidget* square(int i) const { return squares_[i]; }
  QWidget* start_button() const { return start_image_; }
  QCheckBox* choice(int i) const { return choices_[i]; }
  QWidget* choice_caption(int i) const { return captions_[i]; }
  QPushButton* skip_button() const { return skip_; }
  QPushButton* picture_button() const { return picture_; }
  // Draws the board at another size than designed: controls are placed through `scale`, and the
  // points reported with moves are in designed pixels.
  void use_scale(ScreenScale* scale) { scale_ = scale; }

 signals:
  void start_pressed();
  void start_moved(int x, int y);
  void start_clicked();
  void square_pressed(int i);
  void square_moved(int i, int x, int y);
  void square_clicked(int i);
  void choice_clicked(int i);
  void skip_clicked();
  void picture_clicked();
  void player_panel_clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A change of look recolours every control.
  bool event(QEvent* event) override;

 private:
  struct Binding {
    const Control BoardView::*member = nullptr;                  // a single control, or
    const Control* (*element)(const BoardView&, int) = nullptr;  // an element of an array
    int index = 0;
    QWidget* widget = nullptr;
    std::optional<Control> last;  // what the widget shows now
  };
  // The controls of the board, a part at a time, back to front.
  void build_backdrops(const BoardView& design);
  void build_problem(const BoardView& design);
  void build_formula_choices(const BoardView& design);
  void build_start_panel(const BoardView& design);
  void build_combat_panel(const BoardView& design);
  void build_commands(const BoardView& design);
  void build_answer_marks(const BoardView& design);
  void build_chalk_board(const BoardView& design);
  QWidget* make(const Control& design, QWidget* parent);
  void bind(const Control BoardView::*member, QWidget* widget);
  void bind_element(const Control* (*element)(const BoardView&, int), int index, QWidget* widget);
  void apply(const Control& control, QWidget* widget);
  void set_font(QWidget* widget, const QFont& designed);
  // Puts the controls in the board's stacking order.
  void restack(const BoardView& view);
  void show_ground();
  struct Layer;
  void update_layer();
  bool paint_from_layer(QWidget* widget, QEvent* event);

  std::vector<Binding> bindings_;
  std::array<QWidget*, puzzle_square_count> squares_{};
  std::array<bool, puzzle_square_count> asked_{};  // the square stands on a yellow frame
  std::array<QCheckBox*, 5> choices_{};
  std::array<QWidget*, 5> captions_{};
  QWidget* start_image_ = nullptr;
  QWidget* chalk_board_ = nullptr;
  QPushButton* skip_ = nullptr;
  QPushButton* picture_ = nullptr;
  std::vector<QWidget*> player_panel_;
  bool backdrops_behind_ = false;
  bool chalk_in_front_ = false;
  ScreenScale* scale_ = nullptr;
  std::unique_ptr<Layer> layer_;
};

}  // namespace zenquo
