// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/ui/picture_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "app/game_settings.h"
#include "app/program_module.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/qt_values.h"
#include "app/ui/text_fit.h"
#include "app/ui/window_zoom.h"
#include "picture/picture_texts.h"
#include "picture/ui/heat_map_view.h"
#include "picture/ui/surface_module.h"

namespace zenquo {

namespace {

namespace texts = picture_texts;

struct SurfaceModule {
  const SurfaceEntries* entries = nullptr;
  std::string why;  // when `entries` is missing
  bool told = false;
};

// The surface module, loaded once; without `entries` when it is missing, damaged, from another
// build or cannot be loaded.
SurfaceModule& surface_module() {
  static SurfaceModule module = [] {
    SurfaceModule m;
    m.entries = load_program_module<SurfaceEntries>(ZENQUO_SURFACE_MODULE_FROM_PROGRAM, &m.why);
    return m;
  }();
  return module;
}

}  // namespace

bool PictureWindow::platform_has_opengl() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool PictureWindow::surface_possible() {
  if (!platform_has_opengl()) return false;
  QOpenGLContext context;
  if (!context.create()) return false;
  QOffscreenSurface surface;
  surface.create();
  return context.makeCurrent(&surface);
}

PictureWindow::PictureWindow(ProblemPicture picture, QWidget* parent)
    : QDialog(parent), picture_(std::move(picture)) {
  setObjectName(QStringLiteral("picture_form"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::WindowModal);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(screen_text(picture_words::window_caption));
  const QString description = QString::fromStdString(picture_.text_alternative);
  setAccessibleName(screen_text(picture_words::window_caption));
  setAccessibleDescription(description);

  const bool two = picture_.side_by_side();
  description_ = description;
  const bool surfaces_wanted = platform_has_opengl();
  const QSize panel = two ? QSize(380, 300) : QSize(420, 380);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* title = new QLabel(screen_text(picture_words::window_caption), this);
  title->setObjectName(QStringLiteral("picture_title"));
  title->setFont(make_font("Times New Roman", 18, true));
  layout->addWidget(title);

  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // One formula: heat map and surface side by side. Two: a column each, heat map over surface.
  for (std::size_t i = 0; i < picture_.formulas.size(); ++i) {
    const FunctionPicture& f = picture_.formulas[i];
    const int column = two ? static_cast<int>(i) : 0;
    QString caption = QString::fromStdString(f.caption);
    if (two)
      caption.prepend(screen_text(i == 0 ? picture_words::right_formula : picture_words::chosen_formula));
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("picture_caption_%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    label->setFont(make_font("Arial", 12, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(pal);
    grid->addWidget(label, 0, column, 1, two ? 1 : 2);

    auto* map = new HeatMapView(picture_, static_cast<int>(i), panel, this);
    map->setObjectName(QStringLiteral("heat_map_%1").arg(i));
    heat_maps_.push_back(map);
    grid->addWidget(map, 1, column);
    if (i == 0) connect(map, &HeatMapView::first_paint, this, &PictureWindow::first_paint);

    if (surfaces_wanted) {
      auto* place = new QWidget(this);
      place->setFixedSize(panel);
      surface_places_.push_back(place);
      if (two)
        grid->addWidget(place, 2, column);
      else
        grid->addWidget(place, 1, 1);
    }
  }
  auto* legend = new ColourLegend(picture_.z_min, picture_.z_max, picture_.formulas.front().levels,
                                  panel.height(), this);
  grid->addWidget(legend, 1, two ? 2 : 2, Qt::AlignTop);

  note_ = new QLabel(screen_text(surfaces_wanted ? picture_words::keys : picture_words::no_surface), this);
  note_->setObjectName(QStringLiteral("picture_note"));
  note_->setWordWrap(true);
  note_->setFont(make_font("Arial", 10, false));
  layout->addWidget(note_);

  close_ = new QPushButton(screen_text(picture_words::close), this);
  close_->setObjectName(QStringLiteral("close_command"));
  close_->setFixedSize(81, 30);
  close_->setCursor(hand_cursor());
  fit_text(close_);
  // Enter would close the window under the keys that turn the surface.
  close_->setAutoDefault(false);
  // Without OpenGL the module is still looked at: when it is missing, that is what the note says.
  connect(this, &PictureWindow::first_paint, this, &PictureWindow::make_surfaces_next_frame);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(close_, 0, Qt::AlignRight);

  adjustSize();
  new WindowZoom(this);
  centre_on_screen(this, true);
}

void PictureWindow::make_surfaces_next_frame() {
  QWindow* window = windowHandle();
  if (!window) {
    QTimer::singleShot(0, this, &PictureWindow::make_surfaces);
    return;
  }
  surfaces_due_ = true;
  window->installEventFilter(this);
  window->requestUpdate();
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
  if (surfaces_due_ && event->type() == QEvent::UpdateRequest && watched == windowHandle()) {
    surfaces_due_ = false;
    watched->removeEventFilter(this);
    // Not from within the window's own event: a missing module is told in a message box.
    QTimer::singleShot(0, this, &PictureWindow::make_surfaces);
  }
  return QDialog::eventFilter(watched, event);
}

void PictureWindow::make_surfaces() {
  SurfaceModule& module = surface_module();
  if (module.entries == nullptr) {
    // The game goes on with the heat map; the player learns why the surface is missing, once.
    const QString why =
        screen_text(picture_words::surface_module_missing).arg(QString::fromStdString(module.why));
    note_->setText(why);
    if (!module.told) {
      module.told = true;
      QMessageBox::warning(this, screen_text(picture_words::window_caption), why);
    }
    return;
  }
  // The note already says that this display offers no OpenGL.
  if (surface_places_.empty()) return;
  const auto make_surface = surface_possible() ? module.entries->make_surface : nullptr;
  for (std::size_t i = 0; i < surface_places_.size(); ++i) {
    QWidget* place = surface_places_[i];
    QWidget* surface = nullptr;
    if (make_surface) {
      QString caption = QString::fromStdString(picture_.formulas[i].caption);
      SurfaceRequest request;
      request.formula = &picture_.formulas[i];
      request.points = &picture_.points;
      request.z_min = picture_.z_min;
      request.z_max = picture_.z_max;
      request.scale = heat_scale();
      request.accessible_name = screen_text(picture_words::surface_name) + QStringLiteral(": ") + caption;
      request.accessible_description = description_;
      surface = make_surface(request, place);
    }
    if (!surface) {
      note_->setText(screen_text(picture_words::no_surface));
      continue;
    }
    surface->setObjectName(QStringLiteral("surface_%1").arg(i));
    surface->setGeometry(place->rect());
    surface->show();
    surfaces_.push_back(surface);
  }
  if (!surfaces_.empty()) surfaces_.front()->setFocus();
}

// Close is no default button, so that Enter on the surface never closes the window; but Enter on
// the focused Close presses it, as Space does.
void PictureWindow::keyPressEvent(QKeyEvent* event) {
  if (!focusWidget() && !surfaces_.empty()) {
    // The surface's own window held the keyboard, and a click beside it gave the keyboard back to
    // this window with no control holding the focus: the surface still has it, and takes the key.
    QWidget* surface = surfaces_.front();
    surface->setFocus(Qt::OtherFocusReason);
    if (focusWidget() == surface) {
      QCoreApplication::sendEvent(surface, event);
      return;
    }
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && close_->hasFocus() && !(event->modifiers() & ~Qt::KeypadModifier)) {
    close_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zenquo
