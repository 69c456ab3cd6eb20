// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/scaled_screen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/settings_file.h"
#include "app/ui/text_fit.h"
#include "app/ui/window_zoom.h"

namespace zenquo {

namespace {

// Each control carries its designed values, so that any later factor starts from them and not
// from the rounded values of the factor before.
const char* const designed_rect = "zenquo_designed_rect";
const char* const designed_font = "zenquo_designed_font";
const char* const designed_picture = "zenquo_designed_picture";
const char* const pinned = "zenquo_pinned";

Pin pin_of(const QWidget* control) {
  const QVariant pin = control->property(pinned);
  return pin.isValid() ? static_cast<Pin>(pin.toInt()) : Pin::none;
}

const QString factor_key = QStringLiteral("screen/zoom");
const QString full_screen_key = QStringLiteral("screen/full_screen");

struct KeptPreference {
  ZoomPreference preference;
  std::unique_ptr<ComputerSettings> store;  // none: the preference lives only as long as the process
};

KeptPreference& kept() {
  static KeptPreference k;
  return k;
}

// Plain containers hold designed controls; every other widget lays out its own parts.
bool is_container(const QWidget* w) {
  const char* name = w->metaObject()->className();
  return qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0;
}

void collect(QWidget* parent, QList<QWidget*>& out) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;
    out.push_back(w);
    if (is_container(w)) collect(w, out);
  }
}

QFont scaled_font(QFont font, double factor) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * factor);
  else if (font.pixelSize() > 0)
    font.setPixelSize(scaled_length(font.pixelSize(), factor));
  return font;
}

QRect scaled_rect(const QRect& r, double factor, QPoint origin) {
  const int left = scaled_length(r.left(), factor);
  const int top = scaled_length(r.top(), factor);
  // Edges are scaled, not sizes, so controls that touch at the designed size still touch.
  return QRect(origin.x() + left, origin.y() + top, scaled_length(r.left() + r.width(), factor) - left,
               scaled_length(r.top() + r.height(), factor) - top);
}

// The application's style with the check box drawn at another size.
class IndicatorStyle final : public QProxyStyle {
 public:
  IndicatorStyle(int side, QObject* owner)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), side_(side) {
    setParent(owner);
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return side_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int side_;
};

// The window frame's title bar, which the available area must also hold; a guess before the
// window is first shown.
constexpr int title_bar_allowance = 32;

}  // namespace

ZoomPreference& zoom_preference() { return kept().preference; }

void keep_zoom_preference(const QString& settings_file) {
  KeptPreference& k = kept();
  k.store = std::make_unique<ComputerSettings>(settings_file);
  k.preference.factor = k.store->value(factor_key, 0.0).toDouble();
  k.preference.full_screen = k.store->value(full_screen_key, false).toBool();
}

void choose_first_zoom(int design_height) {
  ZoomPreference& p = zoom_preference();
  if (p.factor >= 1.0) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int available = screen ? screen->availableGeometry().height() : design_height;
  p.factor = first_zoom_percent(available, design_height) / 100.0;
}

void store_zoom_preference() {
  KeptPreference& k = kept();
  if (!k.store) return;
  k.store->set_value(factor_key, k.preference.factor);
  k.store->set_value(full_screen_key, k.preference.full_screen);
}

QList<QKeySequence> screen_size_keys(MenuCommand::Kind command) {
  switch (command) {
    // Ctrl+= is Ctrl++ without the Shift that most layouts need for "+".
    case MenuCommand::zoom_in:
      return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    case MenuCommand::zoom_out: return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
    case MenuCommand::actual_size: return {QKeySequence(Qt::CTRL | Qt::Key_0)};
    case MenuCommand::full_screen: return {QKeySequence(Qt::Key_F11)};
    default: break;
  }
  return {};
}

void add_screen_size_keys(QWidget* window, QObject* context, std::function<void(MenuCommand::Kind)> on_key) {
  for (MenuCommand::Kind kind :
       {MenuCommand::zoom_in, MenuCommand::zoom_out, MenuCommand::actual_size, MenuCommand::full_screen}) {
    auto* action = new QAction(window);
    action->setShortcuts(screen_size_keys(kind));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, context, [on_key, kind] { on_key(kind); });
    window->addAction(action);
  }
}

double drawn_scale(const QWidget* control) {
  const QRect designed = control->property(designed_rect).toRect();
  if (designed.width() <= 0) return 1.0;
  return static_cast<double>(control->width()) / designed.width();
}

ScreenScale::ScreenScale(QWidget* page, QSize design) : page_(page), design_(design) {}

void ScreenScale::adopt(QWidget* control) {
  if (!control->property(designed_rect).isValid()) control->setProperty(designed_rect, control->geometry());
  // The screen's font, not a smaller one that fitting chose for a long text at the designed size:
  // at another size (or in another language) the text is fitted afresh.
  if (!control->property(designed_font).isValid())
    control->setProperty(designed_font, unfitted_font(control));
}

void ScreenScale::pin(QWidget* control, Pin pin) {
  control->setProperty(pinned, static_cast<int>(pin));
  if (scaled_) control->setGeometry(placed(control, control->property(designed_rect).toRect()));
}

QRect ScreenScale::placed(const QWidget* control, const QRect& designed) const {
  const QWidget* parent = control->parentWidget();
  if (parent != page_) {
    const bool on_whole_page = parent && parent->parentWidget() == page_ && pin_of(parent) == Pin::whole_page;
    return on_whole_page ? on_page(designed) : in_control(designed);
  }
  const Pin pin = pin_of(control);
  if (pin == Pin::none) return on_page(designed);
  const QRect page = page_->rect();
  if (pin == Pin::whole_page) return on_page(designed).united(page);
  // As far from the page's bottom as from the designed area's.
  const int top = page.height() - scaled_length(design_.height(), placement_.factor);
  QRect at = scaled_rect(designed, placement_.factor, {placement_.left, top});
  if (pin == Pin::across_bottom) {
    at.setLeft(std::min(at.left(), 0));
    at.setRight(std::max(at.right(), page.right()));
  }
  return at;
}

QRect ScreenScale::on_page(const QRect& designed) const {
  return scaled_rect(designed, placement_.factor, {placement_.left, placement_.top});
}

QRect ScreenScale::in_control(const QRect& designed) const {
  return scaled_rect(designed, placement_.factor, {});
}

void ScreenScale::show(QWidget* control) {
  const QRect designed = control->property(designed_rect).toRect();
  control->setFont(scaled_font(control->property(designed_font).value<QFont>(), placement_.factor));
  QRect at = placed(control, designed);
  // Hinted text does not grow exactly with its font: a one-line label sized to its text at the
  // designed size may need a few pixels more, taken on the side its alignment leaves open.
  if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap() && placement_.factor != 1.0) {
    const int missing = label->sizeHint().width() - at.width();
    if (missing > 0) {
      const Qt::Alignment align = label->alignment();
      if (align & Qt::AlignHCenter)
        at.adjust(-missing / 2, 0, missing - missing / 2, 0);
      else if (align & Qt::AlignRight)
        at.adjust(-missing, 0, 0, 0);
      else
        at.adjust(0, 0, missing, 0);
    }
  }
  control->setGeometry(at);
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    // The style draws its box at one size whatever the font, and the box is what takes the click.
    // Away from the designed size a style of its own draws it larger; at that size the box goes
    // back to the application's style, exactly as it was made.
    // The style before is deleted only once the box has let go of it: under a style sheet the
    // box draws through a style that holds on to it.
    IndicatorStyle* before = box->findChild<IndicatorStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (placement_.factor == 1.0) {
      box->setStyle(nullptr);
    } else {
      const int side =
          scaled_length(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth), placement_.factor);
      box->setStyle(new IndicatorStyle(side, box));
    }
    delete before;
  }
  const QVariant picture = control->property(designed_picture);
  if (picture.isValid())
    static_cast<QLabel*>(control)->setPixmap(
        render_picture(static_cast<Picture>(picture.toInt()), control->size(), control->devicePixelRatioF()));
}

void ScreenScale::apply(const ScaledPlacement& placement) {
  if (scaled_ && placement == placement_ && page_->size() == page_size_) return;
  // At the designed size nothing is touched until the first other size: the screen is then
  // exactly what its own code made.
  if (!scaled_ && placement == ScaledPlacement{} && page_->size() == design_) return;
  QList<QWidget*> controls;
  collect(page_, controls);
  for (QWidget* w : controls) adopt(w);
  placement_ = placement;
  page_size_ = page_->size();
  scaled_ = true;
  for (QWidget* w : controls) show(w);
  for (QWidget* w : controls) {
    set_text_room_scale(w, placement.factor);
    fit_text(w);
  }
}

void ScreenScale::place(QWidget* control, const QRect& designed) {
  control->setProperty(designed_rect, designed);
  if (!scaled_) {
    control->setGeometry(designed);
    return;
  }
  control->setGeometry(placed(control, designed));
}

void ScreenScale::to_design() {
  if (!scaled_) return;
  QList<QWidget*> controls;
  collect(page_, controls);
  for (QWidget* w : controls) {
    if (const QVariant rect = w->property(designed_rect); rect.isValid()) w->setGeometry(rect.toRect());
    if (const QVariant font = w->property(designed_font); font.isValid()) w->setFont(font.value<QFont>());
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      IndicatorStyle* before = box->findChild<IndicatorStyle*>(QString(), Qt::FindDirectChildrenOnly);
      box->setStyle(nullptr);
      delete before;
    }
    set_text_room_scale(w, 1.0);
    if (const QVariant picture = w->property(designed_picture); picture.isValid())
      static_cast<QLabel*>(w)->setPixmap(
          render_picture(static_cast<Picture>(picture.toInt()), w->size(), w->devicePixelRatioF()));
    w->setProperty(designed_rect, QVariant());
    w->setProperty(designed_font, QVariant());
  }
  placement_ = {};
  page_size_ = {};
  scaled_ = false;
}

void ScreenScale::set_font(QWidget* control, const QFont& designed) {
  control->setProperty(designed_font, designed);
  control->setFont(scaled_ ? scaled_font(designed, placement_.factor) : designed);
}

void ScreenScale::set_picture(QLabel* label, Picture picture) {
  label->setProperty(designed_picture, static_cast<int>(picture));
  label->setPixmap(render_picture(picture, label->size(), label->devicePixelRatioF()));
}

QPoint ScreenScale::to_design(QPoint in_control) const {
  return QPoint(static_cast<int>(std::floor(in_control.x() / placement_.factor)),
                static_cast<int>(std::floor(in_control.y() / placement_.factor)));
}

ScaledScreen::ScaledScreen(QWidget* window, QWidget* page, QSize design, bool raised)
    : QObject(window), window_(window), page_(page), raised_(raised), scale_(page, design) {
  if (auto* main = qobject_cast<QMainWindow*>(window); main && page != window) {
    main_ = main;
    chrome_ = QSize(0, main->menuBar()->sizeHint().height());
    designed_menu_height_ = chrome_.height();
  }
  if (page != window) {
    page->setMinimumSize(design);
    page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  window->setMinimumSize(design + chrome_);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  page->installEventFilter(this);

  const ZoomPreference& preference = zoom_preference();
  zoom_to(std::max(1.0, preference.factor));
  if (preference.full_screen) window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

void ScaledScreen::add_keys() {
  add_screen_size_keys(window_, this, [this](MenuCommand::Kind kind) { command(kind); });
}

void ScaledScreen::command(MenuCommand::Kind kind) {
  switch (kind) {
    case MenuCommand::zoom_in: zoom_to(zoom_in_percent(scale_.factor()) / 100.0); break;
    case MenuCommand::zoom_out: zoom_to(zoom_out_percent(scale_.factor()) / 100.0); break;
    case MenuCommand::actual_size: zoom_to(1.0); break;
    case MenuCommand::full_screen:
      if (window_->isFullScreen()) {
        window_->showNormal();
      } else {
        window_->showFullScreen();
      }
      zoom_preference().full_screen = window_->isFullScreen();
      store_zoom_preference();
      break;
    default: break;
  }
}

void ScaledScreen::zoom_to(double factor) {
  if (window_->isFullScreen()) {
    window_->showNormal();
    zoom_preference().full_screen = false;
  }
  // No larger than the display leaves room for.
  if (const QScreen* screen = window_->screen()) {
    const QRect available = screen->availableGeometry();
    const ScaledPlacement largest = fit_design(available.width() - chrome_.width(),
                                               available.height() - chrome_.height() - title_bar_allowance,
                                               scale_.design().width(), scale_.design().height());
    factor = std::max(1.0, std::min(factor, largest.factor));
  }
  // The menu bar takes the zoom too, first, so that the window holds it at its new height.
  scale_menus(factor);
  zoom_factor_ = factor;
  const QSize design = scale_.design();
  zoomed_window_ =
      QSize(scaled_length(design.width(), factor), scaled_length(design.height(), factor)) + chrome_;
  window_->resize(zoomed_window_);
  // A hidden window's page follows when it is shown and gets its resize event.
  centre_on_screen(window_, raised_);
}

void ScaledScreen::hold() { held_ = true; }

void ScaledScreen::release() {
  held_ = false;
  follow_page();
}

void ScaledScreen::redo(const std::function<void()>& change) {
  scale_.to_design();
  change();
  follow_page();
}

void ScaledScreen::follow_page() {
  if (held_) return;
  // A window dragged to another size (or filling the display) takes its menus along; one the
  // zoom keys sized already holds them at their zoom. A hundredth either way is not worth
  // another layout of the menu bar.
  if (main_ && window_->size() == zoomed_window_) {
    scale_menus(zoom_factor_);
  } else if (main_) {
    const double factor = window_factor();
    if (std::abs(factor - menu_factor_) >= 0.01) scale_menus(factor);
  }
  const QSize design = scale_.design();
  scale_.apply(fit_design(page_->width(), page_->height(), design.width(), design.height()));
  set_window_zoom(window_, scale_.factor());
  if (!window_->isVisible()) return;
  ZoomPreference& preference = zoom_preference();
  preference.full_screen = window_->isFullScreen();
  // Full screen says nothing of the size to come back to.
  if (!preference.full_screen) preference.factor = scale_.factor();
  store_zoom_preference();
}

void ScaledScreen::scale_menus(double factor) {
  if (!main_ || factor == menu_factor_) return;
  menu_factor_ = factor;
  QMenuBar* bar = main_->menuBar();
  QList<QWidget*> menus{bar};
  for (QMenu* menu : bar->findChildren<QMenu*>()) menus.push_back(menu);
  for (QWidget* w : menus) {
    if (!w->property(designed_font).isValid()) w->setProperty(designed_font, w->font());
    w->setFont(scaled_font(w->property(designed_font).value<QFont>(), factor));
  }
  chrome_ = QSize(0, bar->sizeHint().height());
  window_->setMinimumSize(scale_.design() + chrome_);
}

double ScaledScreen::window_factor() const {
  const QSize design = scale_.design();
  const ScaledPlacement whole = fit_design(window_->width(), window_->height(), design.width(),
                                           design.height() + designed_menu_height_);
  return std::max(1.0, whole.factor);
}

bool ScaledScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::Resize) follow_page();
  return QObject::eventFilter(watched, event);
}

}  // namespace zenquo
