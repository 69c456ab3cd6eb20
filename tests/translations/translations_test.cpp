// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The translations against the code: every text the code declares, found afresh by the
// translators' own tool, has a finished translation in every language, and each translated
// template uses exactly the arguments of its source and keeps its designed blanks at both ends.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>

namespace {

struct Message {
  QString translation;
  QString type;  // empty for a finished translation
  // A text with a count ("%n games") has a form for each plural its language tells apart, and
  // no translation besides them.
  QStringList plural_forms;
  // Every form the player may read: the plural forms, or else the translation.
  QStringList forms() const { return plural_forms.isEmpty() ? QStringList{translation} : plural_forms; }
};

// "context\nsource" -> its message.
using Messages = std::map<QString, Message>;

// The text of the element just started: lupdate writes a control character such as the carriage
// return as <byte value="xd"/> inside it.
QString element_text(QXmlStreamReader& xml) {
  QString text;
  const QString name = xml.name().toString();
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
      const QString value = xml.attributes().value(QLatin1String("value")).toString();
      text +=
          QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toUShort(nullptr, 16) : value.toUShort());
    } else if (xml.isEndElement() && xml.name() == name) {
      break;
    }
  }
  return text;
}

Messages read_ts(const QString& path) {
  Messages messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  QString source;
  Message message;
  bool plural = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message"))
        messages[context + QLatin1Char('\n') + source] = message;
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      source.clear();
      message = {};
      plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (xml.name() == QLatin1String("source")) {
      source = element_text(xml);
    } else if (xml.name() == QLatin1String("translation")) {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      // A plural text's forms are elements of their own, read next; the text between them is
      // only layout.
      if (!plural) message.translation = element_text(xml);
    } else if (xml.name() == QLatin1String("numerusform")) {
      message.plural_forms << element_text(xml);
    }
  }
  if (xml.hasError()) qWarning() << path << xml.errorString();
  return messages;
}

QSet<QString> arguments_of(const QString& text) {
  QSet<QString> found;
  static const QRegularExpression marker(QStringLiteral("%[1-9]"));
  for (auto it = marker.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

QString leading_blanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text[n] == QLatin1Char(' ')) ++n;
  return text.left(n);
}

QString trailing_blanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text[text.size() - 1 - n] == QLatin1Char(' ')) ++n;
  return text.right(n);
}

QString shown(const QString& key) { return QString(key).replace(QLatin1Char('\n'), QStringLiteral(" | ")); }

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private:
  Messages declared_;

 private slots:
  // The code's texts, as lupdate finds them today.
  void initTestCase() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString fresh = work.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZENQUO_LUPDATE),
                  {QStringLiteral("-tr-function-alias"), QStringLiteral("QT_TRANSLATE_NOOP+=ZQ_TEXT"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-recursive"),
                   QStringLiteral(ZENQUO_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    declared_ = read_ts(fresh);
    // The rules' texts and the windows' are both found.
    QVERIFY2(declared_.size() > 300, qPrintable(QString::number(declared_.size())));
  }

  void every_declared_text_is_translated_with_its_arguments_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
  }

  void every_declared_text_is_translated_with_its_arguments() {
    QFETCH(QString, language);
    const Messages kept =
        read_ts(QStringLiteral(ZENQUO_SOURCE_DIR "/translations/zenquo_") + language + QStringLiteral(".ts"));
    QStringList faults;
    for (const auto& [key, declared] : declared_) {
      const QString source = key.section(QLatin1Char('\n'), 1);
      const auto found = kept.find(key);
      if (found == kept.end()) {
        faults << QStringLiteral("missing: ") + shown(key);
        continue;
      }
      const Message& m = found->second;
      if (!m.type.isEmpty() || m.forms().contains(QString())) {
        faults << QStringLiteral("not finished: ") + shown(key);
        continue;
      }
      if (m.plural_forms.isEmpty() != declared.plural_forms.isEmpty()) {
        faults << QStringLiteral("plural forms where the code has none, or none where it has: ") + shown(key);
        continue;
      }
      for (const QString& form : m.forms()) {
        if (arguments_of(form) != arguments_of(source))
          faults << QStringLiteral("other arguments: ") + shown(key) + QStringLiteral(" -> ") + form;
        if (leading_blanks(form) != leading_blanks(source) || trailing_blanks(form) != trailing_blanks(source))
          faults << QStringLiteral("other blanks at an end: \"") + shown(key) + QStringLiteral("\" -> \"") +
                        form + QLatin1Char('"');
      }
    }
    // A text the code no longer has is a translation nobody reads: the file is out of date.
    for (const auto& [key, message] : kept)
      if (declared_.find(key) == declared_.end()) faults << QStringLiteral("not in the code: ") + shown(key);
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults:\n") +
                                          faults.mid(0, 40).join(QLatin1Char('\n'))));
  }

  // Spanish opens an exclamation with "¡" as many times as it closes it with "!": "¡¡¡Muy bien,
  // Ana!!!" and never "¡Muy bien, Ana!!!".
  void spanish_exclamations_open_as_many_times_as_they_close() {
    const Messages kept = read_ts(QStringLiteral(ZENQUO_SOURCE_DIR "/translations/zenquo_es.ts"));
    QStringList faults;
    for (const auto& [key, message] : kept) {
      for (const QString& form : message.forms()) {
        if (form.count(QChar(0x00a1)) != form.count(QLatin1Char('!'))) faults << shown(key) + QStringLiteral(" -> ") + form;
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The purple squares a pupil clicks are "casillas" in Spanish: "cuadrado" and "cubo" are powers
  // there, and the same pages speak of squares and cubes of numbers.
  void spanish_names_the_answer_squares_casillas() {
    const Messages kept = read_ts(QStringLiteral(ZENQUO_SOURCE_DIR "/translations/zenquo_es.ts"));
    static const QStringList board_words = {
        QStringLiteral("cuadrado morado"), QStringLiteral("cuadrados morados"), QStringLiteral("cubo morado"),
        QStringLiteral("cubos morados"),   QStringLiteral("cuadrados de respuesta"),
        QStringLiteral("cuadrado de respuesta"), QStringLiteral("el cubo de z"),
        QStringLiteral("los cuadrados, la fórmula")};
    QStringList faults;
    int casillas = 0;
    for (const auto& [key, message] : kept) {
      for (const QString& form : message.forms()) {
        casillas += form.count(QStringLiteral("casilla"));
        for (const QString& word : board_words)
          if (form.contains(word, Qt::CaseInsensitive)) faults << word + QStringLiteral(": ") + shown(key);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(casillas >= 5);
  }

  // What the build made of them is what the program loads.
  void the_built_translations_load_and_speak() {
    for (const char* language : {"de", "es"}) {
      QTranslator translator;
      QVERIFY(translator.load(QStringLiteral("zenquo_") + QString::fromLatin1(language),
                              QStringLiteral(ZENQUO_TRANSLATIONS_DIR)));
      int translated = 0;
      for (const auto& [key, declared] : declared_) {
        const QByteArray context = key.section(QLatin1Char('\n'), 0, 0).toUtf8();
        const QByteArray source = key.section(QLatin1Char('\n'), 1).toUtf8();
        const int count = declared.plural_forms.isEmpty() ? -1 : 2;
        if (!translator.translate(context.constData(), source.constData(), nullptr, count).isEmpty()) ++translated;
      }
      QCOMPARE(translated, static_cast<int>(declared_.size()));
    }
  }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
