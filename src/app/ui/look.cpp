// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/look.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSvgRenderer>
#include <QWidget>

#include <QStyleHints>
#include <cmath>
#include <memory>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "app/ui/language.h"
#include "app/ui/settings_file.h"

namespace zenquo {

namespace {

// The artwork is compiled in under this prefix (see app/CMakeLists.txt).
QString art(const char* file) { return QStringLiteral(":/zenquo/art/") + QString::fromLatin1(file); }

//: The word on the green picture that flashes after a right answer. It is drawn in the space of
//: the English word and made smaller if it is longer.
constexpr Text correct_word = ZQ_TEXT("Board", "Correct!");
//: The word on the red picture that flashes after a wrong answer.
constexpr Text incorrect_word = ZQ_TEXT("Board", "Incorrect");

// The artwork's word replaced by `word`. A longer word gets a smaller font, so that it takes no
// more room than the English one it replaces; the English picture stays exactly as drawn.
QByteArray with_word(QByteArray svg, const Text& text) {
  const QString word = screen_text(text);
  const QString english = QString::fromUtf8(text.source);
  if (word == english) return svg;
  const QByteArray english_element = ">" + english.toUtf8() + "</text>";
  const qsizetype at = svg.indexOf(english_element);
  if (at < 0) return svg;
  svg.replace(at, english_element.size(), ">" + word.toHtmlEscaped().toUtf8() + "</text>");

  const qsizetype size_at = svg.lastIndexOf("font-size=\"", at);
  if (size_at < 0) return svg;
  const qsizetype number_at = size_at + qsizetype(sizeof("font-size=\"") - 1);
  const qsizetype number_end = svg.indexOf('"', number_at);
  const double designed = svg.mid(number_at, number_end - number_at).toDouble();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(100);
  font.setBold(true);
  font.setItalic(true);
  const QFontMetricsF metrics(font);
  const qreal room = metrics.horizontalAdvance(english);
  const qreal needed = metrics.horizontalAdvance(word);
  if (designed <= 0 || needed <= room) return svg;
  const double fitted = std::floor(designed * room / needed * 10) / 10;
  svg.replace(number_at, number_end - number_at, QByteArray::number(fitted));
  return svg;
}

QPixmap render_svg(const QByteArray& svg, QSize size, qreal device_pixel_ratio) {
  QSvgRenderer renderer(svg);
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace

QString picture_file(Picture picture) {
  const char* name = picture_file_name(picture);
  return *name == '\0' ? QString() : art(name);
}

QByteArray picture_svg(Picture picture) {
  QFile file(picture_file(picture));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray svg = file.readAll();
  switch (picture) {
    case Picture::correct: return with_word(svg, correct_word);
    case Picture::incorrect: return with_word(svg, incorrect_word);
    default: return svg;
  }
}

QPixmap render_picture(Picture picture, QSize size, qreal device_pixel_ratio) {
  if (look_in_use() == Look::high_contrast) {
    QPixmap pixmap(size * device_pixel_ratio);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (paint_high_contrast_picture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)))) return pixmap;
  }
  return render_svg(picture_svg(picture), size, device_pixel_ratio);
}

bool paint_high_contrast_picture(QPainter& painter, Picture picture, const QRectF& area) {
  const qreal unit = std::max(1.0, std::min(area.width(), area.height()) / 20.0);
  const auto framed = [&](const QColor& fill, const QColor& edge, qreal width) {
    painter.fillRect(area, fill);
    painter.setPen(QPen(edge, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(width / 2, width / 2, -width / 2, -width / 2));
  };
  // The word of a picture that flashes after an answer, with a sign that says the same: the word
  // alone is too small to tell at a glance, and the colour says nothing in this look.
  const auto worded = [&](const QString& sign, const Text& word) {
    framed(contrast::ground, contrast::edge, 3 * unit);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, static_cast<int>(area.height() * 0.42)));
    const QString caption = sign + QLatin1Char(' ') + screen_text(word);
    const QFontMetricsF metrics(font);
    const qreal room = area.width() - 8 * unit;
    if (metrics.horizontalAdvance(caption) > room)
      font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * room / metrics.horizontalAdvance(caption))));
    painter.setFont(font);
    painter.setPen(contrast::text);
    painter.drawText(area, Qt::AlignCenter, caption);
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  bool drawn = true;
  switch (picture) {
    // A square's frame is the ring of its backing that the square leaves uncovered; the asked
    // column's is yellow (and its squares' numbers are underlined, by the board).
    case Picture::plain_backing: painter.fillRect(area, contrast::edge); break;
    case Picture::yellow_backing: painter.fillRect(area, contrast::mark); break;
    case Picture::start_panel:
    case Picture::chalk_board:
    case Picture::question_backing: framed(contrast::ground, contrast::edge, 2); break;
    case Picture::status_bar:
      painter.fillRect(area, contrast::ground);
      painter.fillRect(QRectF(area.topLeft(), QSizeF(area.width(), 2)), contrast::edge);
      break;
    case Picture::start_button: {
      framed(contrast::ground, contrast::edge, 2 * unit);
      const QPointF c = area.center();
      const qreal r = std::min(area.width(), area.height()) * 0.28;
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(contrast::text);
      painter.drawPolygon(QPolygonF({c + QPointF(-r * 0.6, -r), c + QPointF(r, 0), c + QPointF(-r * 0.6, r)}));
      break;
    }
    case Picture::correct: worded(QString(QChar(0x2713)), correct_word); break;
    case Picture::incorrect: worded(QString(QChar(0x2717)), incorrect_word); break;
    case Picture::red_cross: {
      // A white cross with a black edge, plain on any ground.
      painter.setRenderHint(QPainter::Antialiasing);
      const QRectF in = area.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit);
      for (const auto& [colour, width] : {std::pair{contrast::ground, 7 * unit}, {contrast::text, 3 * unit}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(in.topLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomLeft());
      }
      break;
    }
    default: drawn = false; break;
  }
  painter.restore();
  return drawn;
}

QCursor hand_cursor() {
  static const QCursor cursor = [] {
    // The tip of the pointing finger is at 11, 3.
    QFile hand(art("hand.svg"));
    if (!hand.open(QIODevice::ReadOnly)) return QCursor(Qt::PointingHandCursor);
    return QCursor(render_svg(hand.readAll(), QSize(32, 32), 1.0), 11, 3);
  }();
  return cursor;
}

bool is_hand_cursor(const QCursor& cursor) {
  return cursor.shape() == Qt::BitmapCursor &&
         cursor.pixmap().cacheKey() == hand_cursor().pixmap().cacheKey();
}

QFont heading_font() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(18);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

QFont body_font(qreal point_size) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(point_size);
  return font;
}

void set_up_plain_window(QWidget& window, QSize size, const QColor& background, bool buttons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  window.setWindowFlags(flags);
  window.setWindowTitle(QString::fromUtf8(product_name));
  window.setFixedSize(size);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, background);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void set_text_colour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

QPushButton* hand_button(QWidget& parent, const QString& caption, const QRect& geometry,
                         const char* object_name) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(QString::fromLatin1(object_name));
  button->setGeometry(geometry);
  button->setCursor(hand_cursor());
  return button;
}

namespace {

const QString look_key = QStringLiteral("look");
const char* const own_look_property = "zenquo_own_look";
const char* const shadow_property = "zenquo_shadow";
const char* const designed_property = "zenquo_designed_palette";
const char* const mapped_property = "zenquo_mapped_palette";
const char* const recolouring_property = "zenquo_recolouring";

// The roles a window sets for its grounds and its texts, with the ground each text lies on.
constexpr QPalette::ColorRole ground_roles[] = {QPalette::Window, QPalette::Base, QPalette::Button,
                                                QPalette::AlternateBase, QPalette::ToolTipBase};
struct TextRole {
  QPalette::ColorRole text, ground;
};
constexpr TextRole text_roles[] = {{QPalette::WindowText, QPalette::Window},
                                   {QPalette::Text, QPalette::Base},
                                   {QPalette::ButtonText, QPalette::Button},
                                   {QPalette::PlaceholderText, QPalette::Base},
                                   {QPalette::ToolTipText, QPalette::ToolTipBase},
                                   {QPalette::BrightText, QPalette::Window}};
constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

class LookFilter;

struct LookState {
  std::unique_ptr<ComputerSettings> store;
  Look look = Look::designed;
  LookFilter* filter = nullptr;
  bool app_palette_kept = false;
  QPalette designed_app_palette;
  QString designed_style_sheet;
};

LookState& look_state() {
  static LookState s;
  return s;
}

bool fills_own_ground(const QWidget* w) { return w->autoFillBackground() || w->isWindow(); }

// The high-contrast ground a widget's text lies on where the widget draws none of its own.
QColor ground_behind(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (fills_own_ground(p)) return p->palette().color(QPalette::Window);
  }
  return contrast::ground;
}

// The palette the program last set on `w`, as designed: a role still showing the colour this
// look gave it keeps the designed colour it came from.
QPalette designed_palette_of(const QWidget* w) {
  QPalette now = w->palette();
  const QVariant designed = w->property(designed_property);
  const QVariant mapped = w->property(mapped_property);
  if (!designed.isValid() || !mapped.isValid()) return now;
  const auto d = designed.value<QPalette>();
  const auto m = mapped.value<QPalette>();
  for (QPalette::ColorGroup g : groups) {
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (now.isBrushSet(g, role) && m.isBrushSet(g, role) && now.color(g, role) == m.color(g, role))
        now.setColor(g, role, d.color(g, role));
    }
  }
  return now;
}

void set_palette_quietly(QWidget* w, const QPalette& palette) {
  w->setProperty(recolouring_property, true);
  w->setPalette(palette);
  w->setProperty(recolouring_property, false);
}

// Gives the roles the program set on `w` their high-contrast colours; roles it left alone come
// from its parent or from the application's high-contrast palette.
void recolour(QWidget* w) {
  if (w->property(recolouring_property).toBool() || w->property(own_look_property).toBool()) return;
  const QPalette designed = designed_palette_of(w);
  QPalette mapped = designed;
  bool any = false;
  for (QPalette::ColorGroup g : groups) {
    for (QPalette::ColorRole role : ground_roles) {
      if (!designed.isBrushSet(g, role)) continue;
      mapped.setColor(g, role, contrast_ground(designed.color(g, role)));
      any = true;
    }
    for (const TextRole& t : text_roles) {
      if (!designed.isBrushSet(g, t.text)) continue;
      const bool own_ground = t.ground != QPalette::Window || fills_own_ground(w);
      const QColor behind = own_ground ? mapped.color(g, t.ground) : ground_behind(w);
      const QColor text = w->property(shadow_property).toBool() ? behind
                          : g == QPalette::Disabled && behind != contrast::mark
                              ? contrast::quiet_text
                              : contrast_text(designed.color(g, t.text), behind);
      mapped.setColor(g, t.text, text);
      any = true;
    }
  }
  if (!any) return;
  w->setProperty(designed_property, QVariant::fromValue(designed));
  w->setProperty(mapped_property, QVariant::fromValue(mapped));
  if (!(mapped == w->palette())) set_palette_quietly(w, mapped);
}

void restore(QWidget* w) {
  if (!w->property(designed_property).isValid()) return;
  const QPalette designed = designed_palette_of(w);
  w->setProperty(designed_property, QVariant());
  w->setProperty(mapped_property, QVariant());
  set_palette_quietly(w, designed);
}

class LookFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if ((type == QEvent::Polish || type == QEvent::PaletteChange) && look_in_use() == Look::high_contrast &&
        watched->isWidgetType())
      recolour(static_cast<QWidget*>(watched));
    return false;
  }
};

// The application's own palette and the frames of its commands: Qt's styles draw a button's or a
// check box's edge a shade darker than the ground, which on black is no edge at all.
QPalette high_contrast_app_palette() {
  QPalette p;
  for (QPalette::ColorGroup g : groups) {
    for (QPalette::ColorRole role : ground_roles) p.setColor(g, role, contrast::ground);
    for (const TextRole& t : text_roles) p.setColor(g, t.text, g == QPalette::Disabled ? contrast::quiet_text : contrast::text);
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
      p.setColor(g, role, contrast::edge);
    p.setColor(g, QPalette::Highlight, contrast::mark);
    p.setColor(g, QPalette::HighlightedText, contrast::ground);
    p.setColor(g, QPalette::Link, contrast::mark);
    p.setColor(g, QPalette::LinkVisited, contrast::mark);
  }
  return p;
}

const QString& high_contrast_style_sheet() {
  static const QString sheet = QStringLiteral(
      "QPushButton { background-color: black; color: white; border: 2px solid white; }"
      "QPushButton:disabled { color: #c0c0c0; border-color: #c0c0c0; }"
      "QPushButton:pressed { background-color: yellow; color: black; }"
      "QCheckBox::indicator { border: 2px solid white; background-color: black; }"
      "QCheckBox::indicator:checked { image: url(:/zenquo/art/check_mark.svg); }"
      "QCheckBox::indicator:disabled { border-color: #c0c0c0; }"
      "QAbstractSpinBox, QLineEdit, QComboBox { border: 2px solid white; background-color: black; color: white; }"
      "QTextEdit, QPlainTextEdit, QAbstractItemView { border: 2px solid white; }"
      "QMenuBar, QMenu { background-color: black; color: white; }"
      "QMenu { border: 1px solid white; }"
      "QMenuBar::item:selected, QMenu::item:selected { background-color: yellow; color: black; }"
      "QMenu::item:disabled { color: #c0c0c0; }");
  return sheet;
}

void apply_look_to_application() {
  LookState& s = look_state();
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  if (s.look == Look::high_contrast) {
    if (!s.app_palette_kept) {
      s.designed_app_palette = QApplication::palette();
      s.designed_style_sheet = app->styleSheet();
      s.app_palette_kept = true;
    }
    if (s.filter == nullptr) {
      s.filter = new LookFilter(app);
      app->installEventFilter(s.filter);
    }
    QApplication::setPalette(high_contrast_app_palette());
    app->setStyleSheet(high_contrast_style_sheet());
    for (QWidget* w : QApplication::allWidgets()) recolour(w);
  } else {
    if (!s.app_palette_kept) return;
    // The style sheet first: taking it away gives each widget back the palette it had when the
    // sheet came, which is the high-contrast one.
    app->setStyleSheet(s.designed_style_sheet);
    QApplication::setPalette(s.designed_app_palette);
    for (QWidget* w : QApplication::allWidgets()) restore(w);
  }
  // Widgets that draw their own colours (the board) look at the look in use again.
  for (QWidget* w : QApplication::allWidgets()) {
    QEvent changed(look_change_event_type());
    QCoreApplication::sendEvent(w, &changed);
    w->update();
  }
}

double channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

QEvent::Type look_change_event_type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

Look look_in_use() { return look_state().look; }

QString look_word(Look look) {
  return look == Look::high_contrast ? QStringLiteral("high-contrast") : QStringLiteral("designed");
}

std::optional<Look> look_named(const QString& word) {
  const QString w = word.trimmed().toLower();
  if (w == look_word(Look::high_contrast)) return Look::high_contrast;
  if (w == look_word(Look::designed)) return Look::designed;
  return std::nullopt;
}

bool desktop_asks_high_contrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
  return QGuiApplication::styleHints()->accessibility()->contrastPreference() == Qt::HighContrast;
#else
  // Qt before 6.10 has no word for it: the desktop's colour scheme (6.5) tells light from dark
  // only, and an exchange of palettes with the platform theme says nothing of contrast.
  return false;
#endif
}

void keep_look_preference(const QString& settings_file) {
  LookState& s = look_state();
  s.store = std::make_unique<ComputerSettings>(settings_file);
  const std::optional<Look> kept = look_named(s.store->value(look_key).toString());
  s.look = kept ? *kept : desktop_asks_high_contrast() ? Look::high_contrast : Look::designed;
  if (s.look == Look::high_contrast || s.app_palette_kept) apply_look_to_application();
}

void choose_look(Look look) {
  LookState& s = look_state();
  if (s.store) s.store->set_value(look_key, look_word(look));
  if (look == s.look) return;
  s.look = look;
  apply_look_to_application();
}

bool is_mark_colour(const QColor& c) { return c.red() >= 200 && c.green() >= 200 && c.blue() <= 96; }

QColor contrast_ground(const QColor& designed) {
  return is_mark_colour(designed) ? contrast::mark : contrast::ground;
}

QColor contrast_text(const QColor& designed, const QColor& ground) {
  if (ground == contrast::mark) return contrast::ground;
  return is_mark_colour(designed) ? contrast::mark : contrast::text;
}

double contrast_ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void colours_own_look(QWidget& widget) { widget.setProperty(own_look_property, true); }

void mark_as_shadow(QWidget& label) {
  label.setProperty(shadow_property, true);
  if (look_in_use() == Look::high_contrast) recolour(&label);
}

}  // namespace zenquo
