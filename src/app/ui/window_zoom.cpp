// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/window_zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "app/screen_zoom.h"
#include "app/ui/placement.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"

namespace zenquo {

namespace {

const char* const zoom_property = "zenquo_window_zoom";
// What a widget was made with, before the first zoom.
const char* const made_font = "zenquo_zoom_made_font";
const char* const made_size = "zenquo_zoom_made_size";

QFont zoomed(QFont font, double factor) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * factor);
  else if (font.pixelSize() > 0)
    font.setPixelSize(scaled_length(font.pixelSize(), factor));
  return font;
}

QSize zoomed(QSize size, double factor) {
  return QSize(scaled_length(size.width(), factor), scaled_length(size.height(), factor));
}

// A message box's icon, drawn afresh at the box's zoom: Qt draws it at the desktop's size, beside
// words that have grown. The box keeps its icon() (and with it what a screen reader is told); only
// the picture in its icon label changes. A change of style draws the desktop's size again.
void zoom_icon(QMessageBox& box, double factor) {
  QStyle::StandardPixmap which;
  switch (box.icon()) {
    case QMessageBox::Information: which = QStyle::SP_MessageBoxInformation; break;
    case QMessageBox::Warning: which = QStyle::SP_MessageBoxWarning; break;
    case QMessageBox::Critical: which = QStyle::SP_MessageBoxCritical; break;
    case QMessageBox::Question: which = QStyle::SP_MessageBoxQuestion; break;
    default: return;
  }
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  if (label == nullptr) return;
  QStyle* style = box.style();
  const int side = scaled_length(box.iconPixmap().deviceIndependentSize().toSize().width(), factor);
  const qreal ratio = box.devicePixelRatio();
  QPixmap picture = style->standardIcon(which, nullptr, &box).pixmap(QSize(side, side), ratio);
  // An icon never draws itself larger than its largest picture: that one is drawn up to the size.
  if (picture.deviceIndependentSize().toSize() != QSize(side, side)) {
    picture = picture.scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
  }
  label->setPixmap(picture);
}

}  // namespace

double window_zoom(const QWidget* widget) {
  const QWidget* window = widget ? widget->window() : nullptr;
  if (window) {
    const QVariant zoom = window->property(zoom_property);
    if (zoom.isValid()) return zoom.toDouble();
  }
  return std::max(1.0, zoom_preference().factor);
}

void set_window_zoom(QWidget* window, double factor) { window->setProperty(zoom_property, factor); }

void zoom_box(QWidget& box, const QWidget* over) {
  const double factor = window_zoom(over);
  set_window_zoom(&box, factor);
  if (factor == 1.0) return;
  box.setFont(zoomed(box.font(), factor));
  if (auto* message = qobject_cast<QMessageBox*>(&box)) zoom_icon(*message, factor);
  if (qobject_cast<QFileDialog*>(&box)) {
    QSize size = zoomed(box.sizeHint(), factor);
    if (const QScreen* screen = box.screen()) size = size.boundedTo(screen->availableGeometry().size());
    box.resize(size);
  }
}

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, title, text, buttons, parent);
  if (default_button != QMessageBox::NoButton) box.setDefaultButton(default_button);
  zoom_box(box, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void warn(QWidget* parent, const QString& title, const QString& text) {
  ask(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

QString save_file_name(QWidget* parent, const QString& caption, const QString& file, const QString& filter) {
  QFileDialog dialog(parent, caption, file, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The desktop's own dialog takes no font of ours: away from the designed size, Qt's draws it.
  if (window_zoom(parent) != 1.0) dialog.setOption(QFileDialog::DontUseNativeDialog);
  zoom_box(dialog, parent);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

WindowZoom::WindowZoom(QWidget* window, std::function<void()> after)
    : QObject(window),
      window_(window),
      after_(std::move(after)),
      designed_size_(window->size()),
      zoomed_size_(window->size()),
      designed_minimum_(window->minimumSize()) {
  add_screen_size_keys(window_, this, [this](MenuCommand::Kind kind) { command(kind); });
  set_window_zoom(window_, 1.0);
  // The window opens at the player's zoom; at the designed size it is left exactly as made.
  const double factor = std::max(1.0, zoom_preference().factor);
  if (factor != 1.0) zoom_to(factor);
}

void WindowZoom::command(MenuCommand::Kind kind) {
  switch (kind) {
    case MenuCommand::zoom_in: zoom_to(zoom_in_percent(factor_) / 100.0); break;
    case MenuCommand::zoom_out: zoom_to(zoom_out_percent(factor_) / 100.0); break;
    case MenuCommand::actual_size: zoom_to(1.0); break;
    case MenuCommand::full_screen:
      if (window_->isFullScreen())
        window_->showNormal();
      else
        window_->showFullScreen();
      break;
    default: break;
  }
}

void WindowZoom::zoom_to(double factor) {
  if (window_->isFullScreen()) window_->showNormal();
  factor = std::clamp(factor, 1.0, zoom_steps.back() / 100.0);
  // A window the player dragged to another size grows from that size, as it would be at the
  // designed zoom.
  if (window_->size() != zoomed_size_) designed_size_ = zoomed(window_->size(), 1.0 / factor_);
  const bool shown = window_->isVisible();
  apply(factor);
  if (shown) {
    zoom_preference().factor = factor;
    store_zoom_preference();
    centre_on_screen(window_, true);
  }
}

void WindowZoom::apply(double factor) {
  factor_ = factor;
  set_window_zoom(window_, factor);
  const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
  // Every font as made before any is zoomed: a widget inside another takes its parent's font
  // until it has its own, and would grow twice.
  for (QWidget* w : widgets) {
    if (!w->property(made_font).isValid()) w->setProperty(made_font, unfitted_font(w));
  }
  for (QWidget* w : widgets) {
    w->setFont(zoomed(w->property(made_font).value<QFont>(), factor));
    // A button of a fixed size grows with its caption.
    if (qobject_cast<QAbstractButton*>(w) && w->minimumSize() == w->maximumSize()) {
      if (!w->property(made_size).isValid()) w->setProperty(made_size, w->size());
      w->setFixedSize(zoomed(w->property(made_size).toSize(), factor));
    }
  }
  if (after_) after_();
  if (window_->layout() && window_->layout()->sizeConstraint() == QLayout::SetFixedSize) {
    window_->layout()->activate();
    window_->adjustSize();
    return;
  }
  // No larger than the display leaves room for: the words grow all the same.
  QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (const QScreen* screen = window_->screen()) room = screen->availableGeometry().size();
  window_->setMinimumSize(zoomed(designed_minimum_, factor).boundedTo(room));
  zoomed_size_ = zoomed(designed_size_, factor).boundedTo(room);
  window_->resize(zoomed_size_);
}

}  // namespace zenquo
