// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts too long for their controls: a smaller font in steps down to the floor, then wrapping
// where a label is tall enough, and never a change to a text that already fits.
#include "app/ui/text_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace zenquo;

class TextFitTest : public QObject {
  Q_OBJECT

 private:
  static QFont arial(double points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    return font;
  }

 private slots:
  void a_text_that_fits_keeps_its_font_and_its_line() {
    QLabel label(QStringLiteral("Score 100"));
    label.setGeometry(0, 0, 200, 20);
    label.setFont(arial(12));
    fit_text(&label);
    QCOMPARE(label.font(), arial(12));
    QVERIFY(!label.wordWrap());
    QVERIFY(control_text_fits(&label));
  }

  // A one-line label: the largest step that fits, never a smaller one, and not wrapped while a
  // step at or above the floor fits.
  void a_long_text_shrinks_to_the_largest_step_that_fits() {
    QLabel label;
    label.setFont(arial(12));
    const QString text = QStringLiteral("Klicke auf die richtige Antwort");
    const double full = QFontMetricsF(arial(12)).horizontalAdvance(text);
    label.setGeometry(0, 0, static_cast<int>(full * 0.86), 20);
    label.setText(text);
    fit_text(&label);
    const double points = label.font().pointSizeF();
    QVERIFY2(points < 12 && points >= 12 * text_fit_floor, qPrintable(QString::number(points)));
    QVERIFY(control_text_fits(&label));
    QVERIFY(!label.wordWrap());
    // One step larger would not have fitted.
    QVERIFY(!text_fits(text, arial(points + 0.6), text_room(&label), false));
  }

  void a_tall_label_wraps_once_the_floor_is_not_enough() {
    QLabel label;
    label.setFont(arial(12));
    const QString text = QStringLiteral("Hinweis 2: z = a mal das Maximum von x und y, Rest weglassen");
    const double full = QFontMetricsF(arial(12)).horizontalAdvance(text);
    label.setGeometry(0, 0, static_cast<int>(full * 0.45), 80);
    label.setText(text);
    fit_text(&label);
    QVERIFY(label.wordWrap());
    QVERIFY(control_text_fits(&label));
    // Wrapping came after the floor, at the largest size that fits wrapped.
    QVERIFY(!text_fits(text, arial(12 * text_fit_floor), text_room(&label), false));
  }

  // A button cannot wrap: below the floor rather than cut off.
  void a_button_goes_below_the_floor_rather_than_cut_its_caption() {
    QPushButton button(QStringLiteral("Den Graphen der Funktion anzeigen"));
    button.setFont(arial(10));
    button.setGeometry(0, 0, 100, 24);
    const double room = text_room(&button).width();
    button.resize(
        button.width() +
            static_cast<int>(QFontMetricsF(arial(10)).horizontalAdvance(button.text()) * 0.6 - room),
        24);
    fit_text(&button);
    QVERIFY(button.font().pointSizeF() < 10 * text_fit_floor);
    QVERIFY(control_text_fits(&button));
  }

  // A shorter text, or a new font from the screen (a zoom), starts again from the screen's font.
  void fitting_starts_again_from_the_screens_font() {
    QLabel label;
    label.setFont(arial(12));
    label.setGeometry(0, 0, 120, 20);
    label.setText(QStringLiteral("Durchschnittliche Punktzahl 1000"));
    fit_text(&label);
    QVERIFY(label.font().pointSizeF() < 12);
    label.setText(QStringLiteral("Punkte 5"));
    fit_text(&label);
    QCOMPARE(label.font(), arial(12));

    label.setText(QStringLiteral("Durchschnittliche Punktzahl 1000"));
    fit_text(&label);
    label.setFont(arial(18));
    label.setGeometry(0, 0, 180, 30);
    label.setText(QStringLiteral("Punkte 5"));
    fit_text(&label);
    QCOMPARE(label.font(), arial(18));
  }

  void a_check_box_leaves_room_for_its_box() {
    QCheckBox box(QStringLiteral("z = Maximum(x,y)"));
    box.setFont(arial(10));
    const double text = QFontMetricsF(arial(10)).horizontalAdvance(box.text());
    box.setGeometry(0, 0, static_cast<int>(text) + 4, 20);
    QVERIFY(!control_text_fits(&box));
    fit_text(&box);
    QVERIFY(control_text_fits(&box));
    QVERIFY(box.font().pointSizeF() < 10);
  }

  // Every control of a page, its containers' included; windows of their own are not the page's.
  void a_page_fits_all_its_controls() {
    QWidget page;
    page.resize(300, 200);
    auto* frame = new QWidget(&page);
    frame->setGeometry(0, 0, 300, 100);
    auto* inner = new QLabel(QStringLiteral("Ein ziemlich langer Text in einem Rahmen"), frame);
    inner->setGeometry(0, 0,
                       static_cast<int>(QFontMetricsF(arial(10)).horizontalAdvance(inner->text()) * 0.6), 16);
    inner->setFont(arial(10));
    auto* fits = new QLabel(QStringLiteral("OK"), &page);
    fits->setGeometry(0, 120, 80, 16);
    fits->setFont(arial(10));
    fit_texts(&page);
    QVERIFY(control_text_fits(inner));
    QCOMPARE(fits->font(), arial(10));
  }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
