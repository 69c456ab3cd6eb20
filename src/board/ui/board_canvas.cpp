// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ui/board_canvas.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <algorithm>

#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/qt_values.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"

namespace zenquo {

namespace {

// A picture drawn from our SVG artwork at whatever size it is given.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
  void set_picture(Picture p) {
    if (p == picture_) return;
    picture_ = p;
    renderer_.load(picture_svg(p));
    update();
  }
  Picture picture() const { return picture_; }

 protected:
  // The Correct! and Incorrect pictures carry a word in the language of the screens.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && picture_ != Picture::none) {
      renderer_.load(picture_svg(picture_));
      cache_ = QPixmap();
      update();
    }
    QWidget::changeEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    if (picture_ == Picture::none) return;
    QPainter painter(this);
    if (look_in_use() == Look::high_contrast && paint_high_contrast_picture(painter, picture_, QRectF(rect())))
      return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawn_scale(this) == 1.0) {
      renderer_.render(&painter, QRectF(rect()));
      return;
    }
    // Larger than designed, the artwork costs more to draw than to copy: it is drawn once per
    // size, for the display's pixels, and copied at every repaint after.
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || cache_.deviceIndependentSize() != QSizeF(size()) ||
        cache_.devicePixelRatio() != ratio || cache_key_ != picture_ || cache_look_ != look_in_use()) {
      cache_ = render_picture(picture_, size(), ratio);
      cache_key_ = picture_;
      cache_look_ = look_in_use();
    }
    painter.drawPixmap(0, 0, cache_);
  }

 private:
  Picture picture_ = Picture::none;
  QSvgRenderer renderer_;
  QPixmap cache_;
  Picture cache_key_ = Picture::none;
  Look cache_look_ = Look::designed;
};

// A shape: filled with its back colour when not transparent, otherwise an outline.
class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  void set_look(const Control& c) {
    filled_ = !c.transparent;
    fill_ = to_qcolor(c.back);
    line_ = to_qcolor(c.fore);
    line_width_ = 3;
    if (look_in_use() == Look::high_contrast) {
      // A backdrop is ground; a frame is a mark (the right answer, the player who buzzed in),
      // drawn wider than the white edges of the squares.
      fill_ = contrast::ground;
      line_ = contrast::mark;
      line_width_ = 4;
    }
    update();
  }
  bool filled() const { return filled_; }
  QRgb fill() const { return fill_.rgba(); }
  QRgb line() const { return line_.rgba(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (filled_) {
      painter.fillRect(rect(), fill_);
    } else {
      const qreal pen = line_width_ * drawn_scale(this);
      painter.setPen(QPen(line_, pen));
      painter.drawRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    }
  }

 private:
  bool filled_ = false;
  QColor fill_, line_;
  int line_width_ = 3;
};

// The board is designed in Windows faces. Where one is missing, the system's font matching stands
// in: Arial, Arial Narrow and Times New Roman have metric twins almost everywhere, but MS Sans Serif
// has none and falls back to the default face, wide enough to cut the longer solution lines and
// push them off the board. MS Sans Serif is built as narrow as Arial, so Arial's stand-in serves.
QString family_of(const std::string& name) {
  const QString family = QString::fromStdString(name);
  if (family == QLatin1String("MS Sans Serif") && !QFontDatabase::hasFamily(family))
    return QStringLiteral("Arial");
  return family;
}

QFont font_of(const Control& c) {
  QFont font(family_of(c.font_family));
  font.setPointSizeF(c.font_size);
  font.setBold(c.bold);
  font.setItalic(c.italic);
  return font;
}

using View = BoardView;

// What a control's colours tell, as the look in use shows it. The rules name what a control is
// through its designed colours: a formula ruled out is grey, a Combat player who may not buzz in
// stands on light grey. The designed look shows those colours as they are; the high-contrast look
// shows every text light on black (yellow where it was yellow) and strikes out what is ruled out,
// so that no colour alone carries it.
// `asked`: a square of the column whose z is asked, which the rules set on yellow frames.
struct Colours {
  QColor fore, back;
  bool struck = false;
  bool underlined = false;
};

Colours colours_of(const Control& c, bool asked) {
  if (look_in_use() == Look::designed) return {to_qcolor(c.fore), to_qcolor(c.back)};
  const bool ruled_out = c.fore == grey_out || (!c.transparent && c.back == shut_out);
  Colours k;
  k.back = contrast::ground;
  k.fore = ruled_out ? contrast::quiet_text : contrast_text(to_qcolor(c.fore), k.back);
  k.struck = ruled_out;
  k.underlined = asked;
  return k;
}

// Everything a still control's pixels follow from, besides its place and size: when none of it
// changed, neither did they.
struct StillLook {
  bool auto_fill = false;
  bool enabled = true;
  qint64 palette = 0;
  QFont font;
  QString text;
  int alignment = 0;
  bool word_wrap = false;
  int indent = 0;
  int margin = 0;
  qint64 pixmap = 0;
  int picture = -1;
  bool filled = false;
  QRgb fill = 0;
  QRgb line = 0;
  bool operator==(const StillLook&) const = default;
};

// Labels, pictures, shapes and plain panels are still: they change only when told to. Buttons,
// check boxes and text boxes also change under the pointer and the keys, so they draw
// themselves at every repaint, with all their parts.
bool still_kind(const QWidget* w) {
  return w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QLabel::staticMetaObject;
}

StillLook look_of(const QWidget* w) {
  StillLook look;
  look.auto_fill = w->autoFillBackground();
  look.enabled = w->isEnabled();
  look.palette = w->palette().cacheKey();
  look.font = w->font();
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    look.text = label->text();
    look.alignment = static_cast<int>(label->alignment());
    look.word_wrap = label->wordWrap();
    look.indent = label->indent();
    look.margin = label->margin();
    look.pixmap = label->pixmap().cacheKey();
  } else if (const auto* picture = dynamic_cast<const PictureWidget*>(w)) {
    look.picture = static_cast<int>(picture->picture());
  } else if (const auto* shape = dynamic_cast<const ShapeWidget*>(w)) {
    look.filled = shape->filled();
    look.fill = shape->fill();
    look.line = shape->line();
  }
  return look;
}

QCursor cursor_of(Pointer p) {
  switch (p) {
    case Pointer::hand: return hand_cursor();
    case Pointer::no_drop: return QCursor(Qt::ForbiddenCursor);
    case Pointer::hourglass: return QCursor(Qt::WaitCursor);
    case Pointer::arrow: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace

// The still controls as last drawn, over the board's own background, in the display's pixels. A
// repaint copies from it what it needs, and only the live controls draw themselves, as well as
// any still control over a live one, which must stay in front of it.
struct BoardCanvas::Layer {
  struct Entry {
    QWidget* widget = nullptr;
    QPoint origin;  // in the canvas
    QSize size;
    QRect clip;  // where it shows in the canvas, cut to its parents
    bool live = false;
    StillLook look;
  };
  QImage image;
  // Where no control shows, the plain background: filled at a repaint rather than copied.
  QRegion bare;
  QBrush background;
  QString language;
  std::vector<Entry> entries;  // the controls shown, in the order they are painted
  QHash<const QWidget*, std::size_t> index;
  bool drawing = false;
  // Drawn again whole at the next repaint: a picture may word itself in the language in use.
  bool stale = false;
};

BoardCanvas::~BoardCanvas() = default;

void BoardCanvas::set_layer_cached(bool cached) {
  if (cached == layer_cached()) return;
  if (cached)
    layer_ = std::make_unique<Layer>();
  else
    layer_.reset();
  // Cached, the layer holds the background too.
  setAttribute(Qt::WA_OpaquePaintEvent, cached);
  update();
}

void BoardCanvas::update_layer() {
  Layer& layer = *layer_;
  // Every paint of the window begins with an update request to it: the layer is brought up to
  // date then, before the first copy from it. A control can be painted without the board beneath
  // it (an opaque label), and one painted first may lie under one that changed.
  window()->installEventFilter(this);
  std::vector<Layer::Entry> entries;
  QRegion live_area;
  const auto collect = [&](const auto& self, QWidget* parent, QPoint origin, const QRect& parent_clip,
                           bool parent_live) -> void {
    for (QObject* child : parent->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w == nullptr || w->isHidden() || w->isWindow()) continue;
      const QPoint at = origin + w->pos();
      const QRect clip = QRect(at, w->size()) & parent_clip;
      if (clip.isEmpty()) continue;
      const bool live = parent_live || !still_kind(w) || live_area.intersects(clip);
      if (live) live_area += clip;
      entries.push_back({w, at, w->size(), clip, live, live ? StillLook{} : look_of(w)});
      self(self, w, at, clip, live);
    }
  };
  collect(collect, this, QPoint(), rect(), false);
  QHash<const QWidget*, std::size_t> index;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    index.insert(entries[i].widget, i);
    // Their paint events come here first; installing again only moves the filter to the front.
    entries[i].widget->installEventFilter(this);
  }

  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  QImage::Format format = QImage::Format_RGB32;
  if (QBackingStore* store = backingStore(); store != nullptr && store->paintDevice() != nullptr &&
                                             store->paintDevice()->devType() == QInternal::Image)
    format = static_cast<QImage*>(store->paintDevice())->format();
  bool whole = layer.image.size() != pixels || layer.image.format() != format ||
               layer.image.devicePixelRatio() != ratio || layer.language != language_in_use() || layer.stale;
  QRegion dirty;
  if (!whole) {
    long last = -1;
    for (const Layer::Entry& old : layer.entries) {
      const auto now = index.constFind(old.widget);
      if (now == index.constEnd()) {
        dirty += old.clip;
        continue;
      }
      // Restacked: what lies in front of what may have changed anywhere.
      if (static_cast<long>(*now) <= last) whole = true;
      last = static_cast<long>(*now);
      const Layer::Entry& e = entries[*now];
      if (e.origin != old.origin || e.size != old.size || e.clip != old.clip || e.live != old.live ||
          !(e.look == old.look)) {
        dirty += old.clip;
        dirty += e.clip;
      }
    }
    for (const Layer::Entry& e : entries)
      if (!layer.index.contains(e.widget)) dirty += e.clip;
  }
  if (whole) {
    layer.image = QImage(pixels, format);
    layer.image.setDevicePixelRatio(ratio);
    layer.language = language_in_use();
    layer.stale = false;
    dirty = rect();
  }
  layer.entries = std::move(entries);
  layer.index = std::move(index);
  if (dirty.isEmpty()) return;

  // The background as the canvas's own automatic fill draws it.
  layer.background = palette().brush(backgroundRole());
  {
    QPainter painter(&layer.image);
    for (const QRect& r : dirty) painter.fillRect(r, layer.background);
  }
  layer.bare = QRegion();
  if (layer.background.style() == Qt::SolidPattern) {
    QRegion covered;
    for (const Layer::Entry& e : layer.entries) covered += e.clip;
    layer.bare = QRegion(rect()) - covered;
  }
  layer.drawing = true;
  for (const Layer::Entry& e : layer.entries) {
    if (e.live) continue;
    const QRegion part = dirty & e.clip;
    if (part.isEmpty()) continue;
    const QRegion source = part.translated(-e.origin);
    // Each control alone: its children are entries of their own.
    e.widget->render(&layer.image, e.origin + source.boundingRect().topLeft(), source, QWidget::RenderFlags());
  }
  layer.drawing = false;
}

void BoardCanvas::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && layer_) {
    layer_->stale = true;
    update();
  }
  QWidget::changeEvent(event);
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
  if (!layer_) return;
  update_layer();
  const Layer& layer = *layer_;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // A fill writes the pixels; a copy reads them as well. Each clipped to its own rectangle, which
  // lies within the region to paint: the painter then fills and copies whole rows at once, where
  // the region's outline would make it go span by span through a buffer.
  for (const QRect& r : event->region() & layer.bare) {
    painter.setClipRect(r);
    painter.fillRect(r, layer.background);
  }
  const qreal ratio = layer.image.devicePixelRatio();
  for (const QRect& r : event->region() - layer.bare) {
    painter.setClipRect(r);
    painter.drawImage(QRectF(r), layer.image, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
  }
}

bool BoardCanvas::paint_from_layer(QWidget* w, QEvent*) {
  Layer& layer = *layer_;
  if (layer.drawing) return false;
  auto found = layer.index.constFind(w);
  if (found == layer.index.constEnd()) return false;
  const Layer::Entry& e = layer.entries[*found];
  if (e.live) return false;
  // Qt has filled the background of such a control over the layer's pixels: they come back.
  // Any other still control lies over pixels already copied from the layer.
  if (w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground)) {
    QPainter painter(w);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = layer.image.devicePixelRatio();
    painter.drawImage(QRectF(w->rect()), layer.image, QRectF(QPointF(e.origin) * ratio, QSizeF(e.size) * ratio));
  }
  return true;
}

void BoardCanvas::show_ground() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, look_in_use() == Look::high_contrast ? contrast::ground : to_qcolor(cyan));
  setPalette(pal);
}

bool BoardCanvas::event(QEvent* event) {
  if (event->type() == look_change_event_type()) {
    show_ground();
    for (auto& b : bindings_) {
      if (b.last) apply(*b.last, b.widget);
    }
    if (layer_) layer_->stale = true;
    update();
    return true;
  }
  return QWidget::event(event);
}

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
  setFixedSize(board_width, board_height);
  setAutoFillBackground(true);
  colours_own_look(*this);
  show_ground();

  // Only the designed places and looks are used here; every caption comes with sync().
  const BoardView design = designed_board_view(english_texts());
  // Made in groups, then stacked as the board is stacked in every front end.
  build_backdrops(design);
  build_problem(design);
  build_formula_choices(design);
  build_start_panel(design);
  build_combat_panel(design);
  build_commands(design);
  build_answer_marks(design);
  build_chalk_board(design);
  restack(design);

  sync(design);
  set_layer_cached(true);
}

void BoardCanvas::build_backdrops(const BoardView& design) {
  bind(&View::status_bar_image, make(design.status_bar_image, this));
  for (int i = 0; i < column_count; ++i) {
    bind_element(
        +[](const View& v, int k) { return &v.xy_back_shape[k]; }, i, make(design.xy_back_shape[i], this));
  }
  for (int i = 0; i < puzzle_square_count; ++i)
    bind_element(
        +[](const View& v, int k) { return &v.puzzle_square_background[k]; }, i,
        make(design.puzzle_square_background[i], this));
  bind(&View::Q_background_image, make(design.Q_background_image, this));
}

void BoardCanvas::build_problem(const BoardView& design) {
  for (int i = 0; i < puzzle_square_count; ++i) {
    squares_[i] = make(design.puzzle_square[i], this);
    squares_[i]->setObjectName(QStringLiteral("puzzle_square_%1").arg(i));
    squares_[i]->installEventFilter(this);
    squares_[i]->setMouseTracking(false);
    bind_element(
        +[](const View& v, int k) { return &v.puzzle_square[k]; }, i, squares_[i]);
  }
  for (const Control View::*m : {&View::X_label, &View::Y_label, &View::z_label, &View::equal_sign_label,
                                 &View::Q_label, &View::formula_label, &View::instruction_label})
    bind(m, make(design.*m, this));
  for (const Control View::*m :
       {&View::game_level_label, &View::Problem_number_label, &View::average_score_label, &View::time_bonus,
        &View::score_label, &View::total_game_score_label})
    bind(m, make(design.*m, this));
}

void BoardCanvas::build_formula_choices(const BoardView& design) {
  for (int i = 0; i < 5; ++i) {
    auto* box = static_cast<QCheckBox*>(make(design.function_choice_command[i], this));
    choices_[i] = box;
    box->setObjectName(QStringLiteral("function_choice_command_%1").arg(i));
    connect(box, &QCheckBox::clicked, this, [this, i] { emit choice_clicked(i); });
    bind_element(
        +[](const View& v, int k) { return &v.function_choice_command[k]; }, i, box);
    captions_[i] = make(design.function_choice_label[i], this);
    captions_[i]->setObjectName(QStringLiteral("function_choice_label_%1").arg(i));
    captions_[i]->installEventFilter(this);
    bind_element(
        +[](const View& v, int k) { return &v.function_choice_label[k]; }, i, captions_[i]);
  }
}

void BoardCanvas::build_start_panel(const BoardView& design) {
  bind(&View::start_background_panel, make(design.start_background_panel, this));
  start_image_ = make(design.start_image, this);
  start_image_->setObjectName(QStringLiteral("start_image"));
  start_image_->installEventFilter(this);
  bind(&View::start_image, start_image_);
  bind(&View::start_dark, make(design.start_dark, this));
  bind(&View::start_label, make(design.start_label, this));
  for (int i = 0; i < 6; ++i)
    bind_element(
        +[](const View& v, int k) { return &v.correct_step_label[k]; }, i,
        make(design.correct_step_label[i], this));
}

void BoardCanvas::build_combat_panel(const BoardView& design) {
  for (const Control View::*m : {&View::q_player_border_shape, &View::p_player_border_shape})
    bind(m, make(design.*m, this));
  for (const Control View::*m : {&View::q_player_label, &View::p_player_label, &View::q_player_score_label,
                                 &View::p_player_score_label, &View::q_combat_instructions_label,
                                 &View::p_combat_instructions_label}) {
    QWidget* w = make(design.*m, this);
    w->installEventFilter(this);
    player_panel_.push_back(w);
    bind(m, w);
  }
  bind(&View::combat_answer_explanation, make(design.combat_answer_explanation, this));
}

void BoardCanvas::build_commands(const BoardView& design) {
  skip_ = static_cast<QPushButton*>(make(design.skip_problem_command, this));
  skip_->setObjectName(QStringLiteral("skip_problem_command"));
  connect(skip_, &QPushButton::clicked, this, &BoardCanvas::skip_clicked);
  bind(&View::skip_problem_command, skip_);
  picture_ = static_cast<QPushButton*>(make(design.picture_command, this));
  picture_->setObjectName(QStringLiteral("picture_command"));
  connect(picture_, &QPushButton::clicked, this, &BoardCanvas::picture_clicked);
  bind(&View::picture_command, picture_);
}

void BoardCanvas::build_answer_marks(const BoardView& design) {
  bind(&View::puzzle_square_yellow, make(design.puzzle_square_yellow, this));
  bind(&View::puzzle_square_yellow_combat, make(design.puzzle_square_yellow_combat, this));
  for (int k = 1; k <= answer_square_count; ++k)
    bind_element(
        +[](const View& v, int j) { return &v.Big_red_X[j]; }, k, make(design.Big_red_X[k], this));
  bind(&View::correct_image, make(design.correct_image, this));
  bind(&View::incorrect_image, make(design.incorrect_image, this));
  for (int i = 0; i < 3; ++i)
    bind_element(
        +[](const View& v, int k) { return &v.initial_instructions_textbox[k]; }, i,
        make(design.initial_instructions_textbox[i], this));
}

void BoardCanvas::build_chalk_board(const BoardView& design) {
  chalk_board_ = make(design.chalk_board, this);
  bind(&View::chalk_board, chalk_board_);
  bind(&View::solutions_label, make(design.solutions_label, chalk_board_));
  QWidget* game_over = make(design.advanced_game_over, chalk_board_);
  bind(&View::advanced_game_over, game_over);
  for (const Control View::*m :
       {&View::advanced_well_done_label, &View::game_over_face, &View::game_over_label})
    bind(m, make(design.*m, game_over));
}

QWidget* BoardCanvas::make(const Control& design, QWidget* parent) {
  QWidget* w = nullptr;
  switch (design.kind) {
    case ControlKind::label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      w = label;
      break;
    }
    case ControlKind::image: w = new PictureWidget(parent); break;
    case ControlKind::shape: w = new ShapeWidget(parent); break;
    case ControlKind::check_box: w = new QCheckBox(parent); break;
    case ControlKind::button: w = new QPushButton(parent); break;
    case ControlKind::text_box: {
      auto* box = new QPlainTextEdit(parent);
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::NoFocus);
      w = box;
      break;
    }
    case ControlKind::panel: w = new QWidget(parent); break;
  }
  if (design.kind != ControlKind::check_box && design.kind != ControlKind::button)
    w->setFocusPolicy(Qt::NoFocus);
  if (design.kind == ControlKind::label) colours_own_look(*w);
  return w;
}

void BoardCanvas::bind(const Control BoardView::*member, QWidget* widget) {
  bindings_.push_back({member, nullptr, 0, widget, std::nullopt});
}

void BoardCanvas::bind_element(const Control* (*element)(const BoardView&, int), int index, QWidget* widget) {
  bindings_.push_back({nullptr, element, index, widget, std::nullopt});
}

void BoardCanvas::apply(const Control& c, QWidget* w) {
  const QRect designed(c.left, c.top, c.width, c.height);
  if (scale_)
    scale_->place(w, designed);
  else
    w->setGeometry(designed);
  w->setCursor(cursor_of(c.pointer));
  const QString caption = QString::fromStdString(c.caption);
  switch (c.kind) {
    case ControlKind::label: {
      auto* label = static_cast<QLabel*>(w);
      label->setText(caption);
      const auto square = std::find(squares_.begin(), squares_.end(), w);
      const Colours colours =
          colours_of(c, square != squares_.end() && asked_[static_cast<std::size_t>(square - squares_.begin())]);
      QFont font = font_of(c);
      if (colours.struck) font.setStrikeOut(true);
      if (colours.underlined) font.setUnderline(true);
      set_font(label, font);
      label->setAlignment(c.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
      QPalette pal = label->palette();
      pal.setColor(QPalette::WindowText, colours.fore);
      pal.setColor(QPalette::Window, colours.back);
      label->setPalette(pal);
      label->setAutoFillBackground(!c.transparent);
      label->setEnabled(c.enabled);
      break;
    }
    case ControlKind::image: static_cast<PictureWidget*>(w)->set_picture(c.picture); break;
    case ControlKind::shape: static_cast<ShapeWidget*>(w)->set_look(c); break;
    case ControlKind::check_box: {
      auto* box = static_cast<QCheckBox*>(w);
      box->setChecked(c.checked);
      box->setEnabled(c.enabled);
      break;
    }
    case ControlKind::button: {
      auto* button = static_cast<QPushButton*>(w);
      button->setText(caption);
      set_font(button, font_of(c));
      button->setEnabled(c.enabled);
      break;
    }
    case ControlKind::text_box: {
      auto* box = static_cast<QPlainTextEdit*>(w);
      if (box->toPlainText() != caption) box->setPlainText(caption);
      set_font(box, font_of(c));
      break;
    }
    case ControlKind::panel: break;
  }
  w->setVisible(c.visible);
  // A caption longer than its control in some language gets a smaller font or a second line.
  if (c.kind == ControlKind::label || c.kind == ControlKind::button) fit_text(w);
}

void BoardCanvas::set_font(QWidget* w, const QFont& designed) {
  if (scale_)
    scale_->set_font(w, designed);
  else
    w->setFont(designed);
}

void BoardCanvas::sync(const BoardView& view) {
  // A square of the asked column is drawn differently in high contrast: it is drawn again when
  // its frame changes, even where the square itself did not.
  for (int i = 0; i < puzzle_square_count; ++i) {
    const bool asked = view.puzzle_square_background[i].picture == Picture::yellow_backing &&
                       view.puzzle_square_background[i].visible;
    if (asked == asked_[i]) continue;
    asked_[i] = asked;
    for (auto& b : bindings_)
      if (b.widget == squares_[i]) b.last.reset();
  }
  for (auto& b : bindings_) {
    const Control& c = b.member ? view.*(b.member) : *b.element(view, b.index);
    // Only controls whose state changed are touched, so a timer tick costs little.
    if (b.last && *b.last == c) continue;
    b.last = c;
    apply(c, b.widget);
  }
  if (view.backdrops_behind != backdrops_behind_ || view.chalk_board_in_front != chalk_in_front_) {
    backdrops_behind_ = view.backdrops_behind;
    chalk_in_front_ = view.chalk_board_in_front;
    restack(view);
  }
  setCursor(cursor_of(view.board_pointer));
}

void BoardCanvas::restack(const BoardView& view) {
  // Raised one after another, each ends up over all before it.
  for (const Stacked& entry : stacking_order(view))
    if (QWidget* w = widget_for(*entry.control, view)) w->raise();
}

QWidget* BoardCanvas::widget_for(const Control& control, const BoardView& view) const {
  for (const auto& b : bindings_) {
    const Control* c = b.member ? &(view.*(b.member)) : b.element(view, b.index);
    if (c == &control) return b.widget;
  }
  return nullptr;
}

bool BoardCanvas::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  const auto type = event->type();
  // Before each paint of the window: a control being painted cannot draw itself into the layer.
  if (type == QEvent::UpdateRequest && layer_ && w == window() && isVisible()) update_layer();
  if (type == QEvent::Paint) return layer_ != nullptr && w != window() && paint_from_layer(w, event);
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton && type != QEvent::MouseMove) return false;
  const QPoint pos = mouse->position().toPoint();
  const QPoint designed = scale_ ? scale_->to_design(pos) : pos;
  const int ux = designed.x(), uy = designed.y();

  if (w == start_image_) {
    if (type == QEvent::MouseButtonPress)
      emit start_pressed();
    else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
      emit start_moved(ux, uy);
    else if (type == QEvent::MouseButtonRelease && w->rect().contains(pos))
      emit start_clicked();
    return true;
  }
  for (int i = 0; i < puzzle_square_count; ++i) {
    if (w != squares_[i]) continue;
    if (type == QEvent::MouseButtonPress)
      emit square_pressed(i);
    else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
      emit square_moved(i, ux, uy);
    else if (type == QEvent::MouseButtonRelease && w->rect().contains(pos))
      emit square_clicked(i);
    return true;
  }
  // A click on a formula's caption is a click on its check box, as with any check box's text.
  for (int i = 0; i < 5; ++i) {
    if (w != captions_[i]) continue;
    if (type == QEvent::MouseButtonRelease && w->rect().contains(pos)) emit choice_clicked(i);
    return true;
  }
  for (QWidget* p : player_panel_) {
    if (w == p && type == QEvent::MouseButtonRelease && w->rect().contains(pos)) {
      emit player_panel_clicked();
      return true;
    }
  }
  return false;
}

}  // namespace zenquo
