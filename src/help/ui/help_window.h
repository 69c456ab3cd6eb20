// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the title and text of the topic that GameSettings help_topic names when the
// window opens. Modeless, so the screen beneath stays usable.
#include <QDialog>

#include "app/ui/app_context.h"
#include "app/ui/scaled_screen.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zenquo {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  // Deletes itself once closed: the next Help command opens a fresh window on its own topic.
  // Create it with new.
  explicit HelpWindow(AppContext& context, QWidget* parent = nullptr);

  int topic() const { return topic_; }
  QLabel* title_label() const { return title_; }
  QPlainTextEdit* text_box() const { return text_; }
  QPushButton* ok_button() const { return ok_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void show_words();
  void add_zoom_keys();
  void ok_clicked();

  AppContext& context_;
  int topic_;
  QLabel* title_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
  ScreenScale scale_;
};

}  // namespace zenquo
