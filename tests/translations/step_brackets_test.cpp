// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solutions in German and Spanish as the program loads them: a negative number after
// an operator sign stands in brackets ("-27 + (-2)", "8/(-9)"), as schools there write it, while
// English keeps its designed bare form ("-27 + -2").
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "app/ui/language.h"
#include "solutions/solution_fixture.h"
#include "solutions/solutions.h"

using namespace zenquo;

namespace {

// Each row pairs the name used in the data tags with the setup that testing::problem_of and
// testing::squares_of turn into a problem and its squares.
struct Case {
  const char* name;
  testing::ProblemSetup setup;
};

// Problems whose steps put negative numbers after +, ·, / and inside bars, in every shape of
// step: products, sums, quotients with and without a remainder, cubes and absolute values.
const std::vector<Case>& cases() {
  // Built once, on the first call, and returned by reference. The data rows below pick cases by
  // position (4, 2, 8, 11, 1, 13), so inserting or reordering entries changes which problem those
  // rows check.
  static const std::vector<Case> all = {
      {"maximum times a", {.function = 1, .x = -3, .y = -5, .z = 6, .a = -2}},
      {"absolute maximum", {.function = 2, .x = -8, .y = 3, .z = 8}},
      {"halved sum", {.function = 3, .x = -5, .y = -2, .z = -3, .a = 0}},
      {"halved sum plus a", {.function = 3, .x = 4, .y = 2, .z = 0, .a = -3}},
      {"quotient, remainder dropped", {.function = 5, .x = 8, .y = -9, .z = 0}},
      {"quotient, whole", {.function = 5, .x = -8, .y = -4, .z = 2}},
      {"ax + b", {.function = 7, .x = -4, .y = 1, .z = 10, .a = -3, .b = -2}},
      {"ax² + b", {.function = 9, .x = -3, .y = 1, .z = 7, .a = 1, .b = -2}},
      {"cube quotient", {.function = 13, .x = -3, .y = -2, .z = 13}},
      {"absolute cube quotient", {.function = 14, .x = -2, .y = -3, .z = -2}},
      {"a|x³| + b", {.function = 16, .x = -3, .y = 1, .z = 23, .a = 1, .b = -4}},
      {"ax + by + c", {.function = 17, .x = -3, .y = 4, .z = -19, .a = 2, .b = -2, .c = -5}},
      {"ax³ + by³ + c", {.function = 20, .x = 2, .y = -3, .z = -46, .a = 1, .b = 2, .c = 0}},
      {"a|x³| + b|y³| + c", {.function = 21, .x = -2, .y = -3, .z = 62, .a = 2, .b = 2, .c = -8}},
  };
  return all;
}

// Always asks for the calculate-value solution and keeps only its lines, so the two catalogues can
// be compared step by step.
std::vector<std::string> steps_of(const Case& c, const TextCatalogue& texts) {
  return show_solution(calculate_value, testing::problem_of(c.setup), testing::squares_of(c.setup), texts).lines;
}

// Joins with newlines so that a whole solution can be compared with one multi-line expected
// string, and printed whole when a check fails.
QString joined(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << QString::fromStdString(line);
  return out.join(QLatin1Char('\n'));
}

// An operator sign, then a negative number that no bracket opens.
const QRegularExpression bare_negative_operand(QStringLiteral("[+\u00b7\u00d7*/]\\s*-\\d"));
// An operator sign, then a bracketed negative number.
const QRegularExpression bracketed_negative_operand(QStringLiteral("[+\u00b7\u00d7*/]\\s*\\(-\\d+\\)"));

}  // namespace

// The rule is tested on its own first, then through the loaded German and Spanish catalogues, then
// against exact school wording, and finally English is checked to be left unchanged.
class StepBracketsTest : public QObject {
  Q_OBJECT

 private:
  // Holds the language preference file for the whole run; it is removed when the test object goes
  // away.
  QTemporaryDir folder_;

 private slots:
  // The folder must exist before the preference is pointed at a file inside it.
  void initTestCase() {
    QVERIFY(folder_.isValid());
    keep_language_preference(folder_.filePath(QStringLiteral("language.ini")),
                             {QStringLiteral(ZENQUO_TRANSLATIONS_DIR)});
  }

  // Runs after every row, so each row starts in English whatever language the one before it chose.
  void cleanup() { choose_language(QStringLiteral("en")); }

  // The rule itself: only a negative number, only after an operator sign.
  void the_rule_brackets_a_negative_number_after_an_operator_sign_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("arguments");  // separated by ";"
    QTest::addColumn<QString>("filled");
    const auto row = [](const char* name, const char* pattern, const char* arguments, const char* filled) {
      QTest::newRow(name) << QString::fromUtf8(pattern) << QString::fromUtf8(arguments) << QString::fromUtf8(filled);
    };
    // Traced: %2 is -2 and follows "+ ", so it becomes "(-2)"; %1 begins the text and %3 follows
    // "=", so both stay bare.
    row("after plus", "%1 + %2 = %3", "-27;-2;-29", "-27 + (-2) = -29");
    row("after a raised dot, repeated argument", "%1 \u00b7 %1 \u00b7 %1 = %2", "-3;-27",
        "-3 \u00b7 (-3) \u00b7 (-3) = -27");
    row("after a slash, no blank", "%1/%2 = %3", "8;-9;0", "8/(-9) = 0");
    // A minus sign counts as an operator here, although the two patterns below list only +, the
    // dots, the times sign and the slash.
    row("after a minus sign", "%1 - %2", "4;-2", "4 - (-2)");
    row("after a times sign", "%1 \u00d7 %2", "4;-2", "4 \u00d7 (-2)");
    row("positive operand", "%1 + %2 = %3", "-3;2;-1", "-3 + 2 = -1");
    row("inside bars", "|%1| = %2", "-8;8", "|-8| = 8");
    row("after a colon", "Rest weg: %1", "-1", "Rest weg: -1");
    row("after a word", "%1 ist das Maximum von %2 und %3", "-3;-3;-5",
        "-3 ist das Maximum von -3 und -5");
    // Only an argument that is a negative number is bracketed; "|-8|" starts with a bar, so it
    // stays as it is.
    row("not a number", "b \u00b7 %1", "|-8|", "b \u00b7 |-8|");
    row("a lone minus sign", "%1 + %2", "1;-", "1 + -");
    // Only one argument is given, so the "%2" marker stays in the text as it is.
    row("a marker without argument", "%1 + %2", "-1", "-1 + %2");
  }

  void the_rule_brackets_a_negative_number_after_an_operator_sign() {
    QFETCH(QString, pattern);
    QFETCH(QString, arguments);
    QFETCH(QString, filled);
    std::vector<std::string> texts;
    for (const QString& a : arguments.split(QLatin1Char(';'))) texts.push_back(a.toStdString());
    std::string out;
    // The rows carry one to three arguments; the default branch takes the first three.
    switch (texts.size()) {
      case 1: out = fill_bracketing_negative_operands(pattern.toStdString(), {texts[0]}); break;
      case 2: out = fill_bracketing_negative_operands(pattern.toStdString(), {texts[0], texts[1]}); break;
      default: out = fill_bracketing_negative_operands(pattern.toStdString(), {texts[0], texts[1], texts[2]});
    }
    QCOMPARE(QString::fromStdString(out), filled);
  }

  void german_and_spanish_bracket_every_negative_operand_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    for (const char* language : {"de", "es"}) {
      // One row per language and case.
      for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow((std::string(language) + ", " + cases()[i].name).c_str())
            << QString::fromLatin1(language) << static_cast<int>(i);
    }
  }

  void german_and_spanish_bracket_every_negative_operand() {
    QFETCH(QString, language);
    QFETCH(int, index);
    // Checking language_in_use afterwards catches a catalogue that failed to load, where the
    // translated lines would silently be English.
    choose_language(language);
    QCOMPARE(language_in_use(), language);
    const Case& c = cases()[static_cast<std::size_t>(index)];
    const std::vector<std::string> english = steps_of(c, english_texts());
    const std::vector<std::string> translated = steps_of(c, screen_texts());
    // The same steps, in other words.
    QCOMPARE(translated.size(), english.size());
    const QString shown = joined(translated);
    // Checked over the whole solution: "-27 + -2" matches at "+ -2", while "-27 + (-2)" does not,
    // because the bracket comes between the sign and the minus.
    QVERIFY2(!bare_negative_operand.match(shown).hasMatch(), qPrintable(shown));
    // Each English step with a bare negative operand is bracketed in its translation.
    for (std::size_t i = 0; i < english.size(); ++i) {
      const QString line = QString::fromStdString(english[i]);
      // English writes its operators as "+", "times" or "x". For example, "2 times  -3" matches
      // here, so the translated line at the same index must contain a bracketed operand such as "·
      // (-3)".
      const bool has_negative_operand =
          QRegularExpression(QStringLiteral("(\\+|times|x)\\s*-\\d")).match(line).hasMatch();
      if (has_negative_operand)
        QVERIFY2(bracketed_negative_operand.match(QString::fromStdString(translated[i])).hasMatch(),
                 qPrintable(line + QStringLiteral("\n") + QString::fromStdString(translated[i])));
    }
  }

  // A few whole solutions as a teacher reads them.
  void the_steps_read_as_written_in_school_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("steps");
    const auto row = [](const char* language, int index, const char* steps) {
      QTest::newRow((std::string(language) + ", " + cases()[static_cast<std::size_t>(index)].name).c_str())
          << QString::fromLatin1(language) << index << QString::fromUtf8(steps);
    };
    // Case 4 has x = 8 and y = -9. 8/(-9) drops its remainder to 0, and the slash takes the
    // bracket without a blank.
    row("de", 4, "Schritt 1.  Berechne 8/(-9) und lass den Rest weg: 0");
    row("es", 4, "Paso 1.  Calcula 8/(-9) y descarta el resto: 0");
    row("de", 2,
        "Schritt 1.  Berechne die Summe: -5 + (-2) = -7\n"
        "Schritt 2.   Teile die Summe durch zwei und lass den Rest weg: -7/2 ergibt -3");
    // The comparison is exact, so every blank in these expected lines, such as the wider gap after
    // "Schritt 2.", must match the catalogue.
    row("de", 8,
        "Schritt 1.  Berechne den Wert von x\u00b3:    -3 \u00b7 (-3) \u00b7 (-3) = -27\n"
        "Schritt 2.  Berechne -27/(-2) und lass den Rest weg: 13");
    row("es", 11,
        "Paso 1.  Calcula el valor de ax:    2 \u00b7 (-3) = -6\n"
        "Paso 2.  Calcula el valor de by:    -2 \u00b7 4 = -8\n"
        "Paso 3.  Ahora suma ax + by:    -6 + (-8) = -14\n"
        "Paso 4.  Ahora suma ax + by + c:    -14 + (-5) = -19");
    row("de", 1,
        "Schritt 1.   Berechne den Betrag: |-8| = 8\n"
        "Schritt 2.   Berechne den Betrag: |3| = 3\n"
        "Schritt 3.  8 ist das Maximum (der gr\u00f6\u00dfere Wert) von 8 und 3");
    row("es", 13,
        "Paso 1.  Calcula el valor de |x\u00b3|:    |-2 \u00b7 (-2) \u00b7 (-2)| = 8\n"
        "Paso 2.  Calcula el valor de a|x\u00b3|:    2 \u00b7 8 = 16\n"
        "Paso 3.  Calcula el valor de b|y\u00b3|:    2 \u00b7 |-27| = 54\n"
        "Paso 4.  Ahora suma a|x\u00b3| + b|y\u00b3|:    16 + 54 = 70\n"
        "Paso 5.  Ahora suma a|x\u00b3| + b|y\u00b3| + c:    70 + (-8) = 62");
  }

  // Only the translated catalogue is used here; the wording, the spacing and the brackets are all
  // checked at once.
  void the_steps_read_as_written_in_school() {
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QString, steps);
    choose_language(language);
    QCOMPARE(joined(steps_of(cases()[static_cast<std::size_t>(index)], screen_texts())), steps);
  }

  // English is as designed, whether its lines come from the rules' own catalogue or the screens'.
  void english_keeps_its_bare_negative_operands() {
    // Both catalogues must give the same lines in English.
    choose_language(QStringLiteral("en"));
    QCOMPARE(language_in_use(), QStringLiteral("en"));
    for (const Case& c : cases())
      QCOMPARE(joined(steps_of(c, screen_texts())), joined(steps_of(c, english_texts())));
    // Case 11 traced: a·x = 2·(-3) = -6, b·y = -2·4 = -8, -6 + -8 = -14, and -14 + -5 = -19, which
    // is z.
    QCOMPARE(joined(steps_of(cases()[11], english_texts())),
             QStringLiteral("Step 1.  compute the value of ax:    2 times  -3 = -6\n"
                            "Step 2.  compute the value of by:    -2 times  4 = -8\n"
                            "Step 3.  now add ax to by:    -6 + -8 = -14\n"
                            "Step 4.  now add ax + by to c:    -14 + -5 = -19"));
    // Case 8: x³ = (-3)³ = -27, and -27/-2 = 13.5, which loses its remainder and becomes 13, the
    // case's z.
    QCOMPARE(joined(steps_of(cases()[8], english_texts())),
             QStringLiteral("Step 1.  compute the value of x\u00b3 :    -3 x -3 x -3 = -27\n"
                            "Step 2.  compute  -27/-2, drop remainder = 13"));
  }
};

// Needs only a core application: the solutions are built as text, and no window is shown.
QTEST_GUILESS_MAIN(StepBracketsTest)
#include "step_brackets_test.moc"
