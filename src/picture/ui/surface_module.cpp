// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D surface of a function, with the table's points as labels standing at their (x, y, z).
#include "picture/ui/surface_module.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QWidget>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QTouch3DInputHandler>
#include <QtDataVisualization/QValue3DAxis>

#include "app/program_module.h"
#include "app/ui/look.h"
#include "app/ui/qt_values.h"

namespace zenquo {
namespace {

constexpr float key_turn_across = 10;  // degrees a Left or Right press turns the surface
constexpr float key_turn_up = 5;       // and an Up or Down press tilts it

// The keys of the surface. The arrows turn it, on the 3D window itself and on the widget that
// holds it in the picture window, whichever of the two has the keyboard. Every other key belongs
// to the picture window: the 3D window is a native window of its own, and a key that reached it
// would end there (Esc would not close, Tab would never leave).
class SurfaceKeys : public QObject {
 public:
  SurfaceKeys(Q3DSurface* surface, QWidget* container)
      : QObject(container), surface_(surface), container_(container) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (turn(key->key())) return true;
    if (watched != surface_) return QObject::eventFilter(watched, event);
    // Given to the holding widget, the key goes on as on any widget of the window: Tab and
    // Shift+Tab move the focus along, Esc reaches the dialog.
    QKeyEvent passed(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                     key->count());
    QCoreApplication::sendEvent(container_, &passed);
    return true;
  }

 private:
  bool turn(int key) {
    Q3DCamera* camera = surface_->scene()->activeCamera();
    switch (key) {
      case Qt::Key_Left: camera->setXRotation(camera->xRotation() - key_turn_across); return true;
      case Qt::Key_Right: camera->setXRotation(camera->xRotation() + key_turn_across); return true;
      case Qt::Key_Up: camera->setYRotation(camera->yRotation() + key_turn_up); return true;
      case Qt::Key_Down: camera->setYRotation(camera->yRotation() - key_turn_up); return true;
      default: return false;
    }
  }

  Q3DSurface* surface_;
  QWidget* container_;
};

// Dragging with the left button turns the surface, as it turns most 3D views; the right button
// shows the values of the point under the pointer. Touch stays as Qt has it.
class LeftButtonTurns : public QTouch3DInputHandler {
 public:
  using QTouch3DInputHandler::QTouch3DInputHandler;

  void mousePressEvent(QMouseEvent* event, const QPoint& position) override {
    QMouseEvent swapped = with_buttons_swapped(*event);
    QTouch3DInputHandler::mousePressEvent(&swapped, position);
  }
  void mouseReleaseEvent(QMouseEvent* event, const QPoint& position) override {
    QMouseEvent swapped = with_buttons_swapped(*event);
    QTouch3DInputHandler::mouseReleaseEvent(&swapped, position);
  }
  void mouseMoveEvent(QMouseEvent* event, const QPoint& position) override {
    QMouseEvent swapped = with_buttons_swapped(*event);
    QTouch3DInputHandler::mouseMoveEvent(&swapped, position);
  }

 private:
  static Qt::MouseButton swap(Qt::MouseButton b) {
    return b == Qt::LeftButton ? Qt::RightButton : b == Qt::RightButton ? Qt::LeftButton : b;
  }
  static Qt::MouseButtons swap(Qt::MouseButtons b) {
    Qt::MouseButtons s = b & ~(Qt::LeftButton | Qt::RightButton);
    if (b & Qt::LeftButton) s |= Qt::RightButton;
    if (b & Qt::RightButton) s |= Qt::LeftButton;
    return s;
  }
  static QMouseEvent with_buttons_swapped(const QMouseEvent& e) {
    return QMouseEvent(e.type(), e.position(), e.scenePosition(), e.globalPosition(), swap(e.button()),
                       swap(e.buttons()), e.modifiers(), e.pointingDevice());
  }
};

QValue3DAxis* axis(const char* title, float from, float to) {
  auto* a = new QValue3DAxis;
  a->setTitle(QString::fromLatin1(title));
  a->setTitleVisible(true);
  a->setRange(from, to);
  a->setLabelFormat(QStringLiteral("%d"));
  return a;
}

QWidget* make_surface(const SurfaceRequest& request, QWidget* parent) {
  const FunctionPicture& f = *request.formula;
  const FunctionGrid& grid = f.grid;

  auto* surface = new Q3DSurface;
  if (!surface->hasContext()) {
    delete surface;
    return nullptr;
  }
  // Shadows cost a software renderer most of its frame time and show nothing on these shapes.
  surface->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
  surface->setAxisX(axis("x", static_cast<float>(grid.range.x_min), static_cast<float>(grid.range.x_max)));
  surface->setAxisZ(axis("y", static_cast<float>(grid.range.y_min), static_cast<float>(grid.range.y_max)));
  const float z_low = static_cast<float>(request.z_min);
  const float z_high = static_cast<float>(request.z_max > request.z_min ? request.z_max : request.z_min + 1);
  surface->setAxisY(axis("z", z_low, z_high));

  // One data row per y, each running along x; the heights are the grid's own z.
  auto* rows = new QSurfaceDataArray;
  rows->reserve(grid.rows());
  for (int y = grid.range.y_min; y <= grid.range.y_max; ++y) {
    auto* row = new QSurfaceDataRow(grid.columns());
    for (int x = grid.range.x_min; x <= grid.range.x_max; ++x)
      (*row)[x - grid.range.x_min].setPosition(
          QVector3D(static_cast<float>(x), static_cast<float>(grid.at(x, y)), static_cast<float>(y)));
    rows->append(row);
  }
  auto* proxy = new QSurfaceDataProxy;
  proxy->resetArray(rows);
  auto* series = new QSurface3DSeries(proxy);
  series->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
  series->setFlatShadingEnabled(true);
  // The colour follows the height on the same scale as the heat map: the axis spans the shared
  // range, so the gradient's ends are the scale's ends.
  QLinearGradient gradient;
  for (const ColourStop& stop : request.scale) gradient.setColorAt(stop.t, to_qcolor(stop.colour));
  series->setBaseGradient(gradient);
  series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
  surface->addSeries(series);

  for (const PicturePoint& p : *request.points) {
    auto* label = new QCustom3DLabel;
    label->setText(QString::number(p.column));
    label->setPosition(QVector3D(static_cast<float>(p.x), static_cast<float>(p.z), static_cast<float>(p.y)));
    label->setFont(QFont(QStringLiteral("Arial"), 30, QFont::Bold));
    label->setScaling(QVector3D(2.5f, 2.5f, 2.5f));
    label->setFacingCamera(true);
    label->setBorderEnabled(true);
    label->setBackgroundEnabled(true);
    // The asked column in the game's yellow, like its frames on the board.
    label->setBackgroundColor(p.asked ? house_yellow : QColor(255, 255, 255));
    label->setTextColor(QColor(0, 0, 0));
    surface->addCustomItem(label);
  }

  // Bigger axis labels than the theme's, so that the numbers read at this size.
  surface->activeTheme()->setFont(QFont(QStringLiteral("Arial"), 48));
  surface->scene()->activeCamera()->setCameraPreset(Q3DCamera::CameraPresetIsometricRightHigh);
  surface->setActiveInputHandler(new LeftButtonTurns(surface));

  QWidget* container = QWidget::createWindowContainer(surface, parent);
  container->setFocusPolicy(Qt::StrongFocus);
  auto* keys = new SurfaceKeys(surface, container);
  surface->installEventFilter(keys);
  container->installEventFilter(keys);
  container->setAccessibleName(request.accessible_name);
  container->setAccessibleDescription(request.accessible_description);
  return container;
}

}  // namespace
}  // namespace zenquo

ZENQUO_MODULE_TABLE(zenquo::SurfaceEntries, zenquo::make_surface)
