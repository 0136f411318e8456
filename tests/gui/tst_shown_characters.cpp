// Every character the windows can show is in each face the page carries, cut down as the browser's
// build cuts them: a text with a character the cut left out would fall back to another face there.
// The texts are the program's own tables, where all its content lives, and the error count's digits.
// moc cannot parse the C++20 standard headers these bring in, and needs none of them.
#ifndef Q_MOC_RUN
#include "board.h"
#include "forms/form1_layout.h"
#include "forms/form2_layout.h"
#include "grading.h"
#include "script.h"
#include "text/qt_text.h"
#endif

#include <QDir>
#include <QRawFont>
#include <QStringList>
#include <QtTest>

#include <span>
#include <string>
#include <string_view>

using namespace tremolanda;

namespace {

void addText(const std::string& name, std::string_view text)
{
    if (!text.empty()) {
        QTest::newRow(name.c_str()) << toQString(text);
    }
}

void addLayout(const char* window, const WindowRow& row, std::span<const ControlRow> controls)
{
    addText(std::string(window) + " title", row.caption);
    for (const ControlRow& control : controls) {
        addText(std::string(window) + " " + std::string(control.name), control.caption);
    }
}

}  // namespace

class ShownCharacters : public QObject {
    Q_OBJECT

private slots:
    void inEveryPageFace_data();
    void inEveryPageFace();
};

void ShownCharacters::inEveryPageFace_data()
{
    QTest::addColumn<QString>("text");
    addLayout("Form1", form1Window, form1Controls);
    addLayout("Form2", form2Window, form2Controls);
    for (const BoxRole& role : boxRoles) {
        addText("box " + std::to_string(role.box), role.fixedCaption);
    }
    for (const ExerciseItem& item : ExerciseScript::items()) {
        addText("verb " + std::to_string(item.number), item.verb);
    }
    for (const CheckStep& step : ExerciseScript::steps()) {
        const std::string name = "step " + std::to_string(step.number);
        addText(name + " right", step.rightMessage);
        addText(name + " wrong", step.wrongMessage);
        addText(name + " advance", step.advanceCaption);
    }
    for (const TenseCaptionSet* set :
         {&ExerciseScript::indicativeTenses(), &ExerciseScript::subjunctiveTenses(),
          &ExerciseScript::presentPastTenses()}) {
        for (const TenseCaption& entry : set->entries) {
            addText(std::string(set->name) + " " + std::to_string(entry.box), entry.caption);
        }
    }
    for (std::size_t errors = 0; errors < gradeTexts.size(); ++errors) {
        addText("grade " + std::to_string(errors), gradeTexts[errors]);
    }
    addText("lowest grade", lowestGrade);
    addText("first instruction", ExerciseScript::firstInstruction());
    addText("error count", "0123456789");
}

void ShownCharacters::inEveryPageFace()
{
    QFETCH(QString, text);
    const QDir folder(QStringLiteral(TREMOLANDA_PAGE_FACES_DIR));
    const QStringList faces = QStringLiteral(TREMOLANDA_PAGE_FACES).split(QLatin1Char(','));
    QVERIFY(!faces.isEmpty());
    for (const QString& face : faces) {
        const QRawFont font(folder.filePath(face), 12);
        QVERIFY2(font.isValid(), qPrintable(face));
        QString missing;
        for (const char32_t character : text.toUcs4()) {
            if (!font.supportsCharacter(character)) {
                missing += QString::fromUcs4(&character, 1);
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(face + QStringLiteral(" lacks \"") + missing + QLatin1Char('"')));
    }
}

QTEST_MAIN(ShownCharacters)
#include "tst_shown_characters.moc"
