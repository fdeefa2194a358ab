// The keyboard of every dialog a command opens: Enter and Return press OK from every plain
// control, Escape cancels, and every button and field label has an access key of its own.
#include "core/Mnemonics.h"
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace {

struct DialogCommand {
    const char* command;
    const char* ok;
    const char* cancel;  // "" when Escape simply closes the dialog
};

const DialogCommand DialogCommands[] = {
    {"Image2(1)", "InitImg_1", "InitImg_3"},        // DocumentInitDialog
    {"Image2(3)", "InitImg_1", "InitImg_3"},        // BodyDialog
    {"mnuColors(0)", "InitImg_1", "InitImg_3"},     // ColorPickerDialog
    {"mnuFontNames(0)", "cmdImg_1", "cmdImg_3"},    // FontTagDialog
    {"mnuFontNames(1)", "cmdImg_5", "cmdImg_7"},    // StyleSheetDialog
    {"Image2(23)", "InitImg_1", "InitImg_3"},       // LinkDialog
    {"Image2(33)", "InitImg_1", "InitImg_3"},       // AnchorDialog
    {"Image2(35)", "InitImg_1", "InitImg_3"},       // ImageDialog
    {"Image1(29)", "initImg_1", "initImg_3"},       // TableDialog
    {"Image1(31)", "InitImg_1", "InitImg_3"},       // FramesetDialog
    {"Image2(25)", "InitImg_1", "InitImg_3"},       // ListDialog
    {"mnuHR(1)", "InitImg_1", "InitImg_3"},         // RuleDialog
    {"mnuParagrafo(1)", "InitImg_1", "InitImg_3"},  // ParagraphDialog
    {"Image3(1)", "initImg_1", "initImg_3"},        // FormDialog
    {"Image3(3)", "InitImg_1", "InitImg_3"},        // CommandButtonDialog
    {"Image3(5)", "InitImg_1", "InitImg_3"},        // option button
    {"Image3(7)", "InitImg_1", "InitImg_3"},        // check button
    {"Image3(9)", "initImg_1", "initImg_3"},        // SelectListDialog
    {"Image3(11)", "InitImg_1", "InitImg_3"},       // TextFieldDialog
    {"EditMnu(13)", "InitImg_1", "InitImg_3"},      // ReplaceAllDialog
    {"mnuBrow", "InitImg_1", "InitImg_3"},          // BrowserPathsDialog
    {"PaginaMnu", "InsCmd", "AnnullaCmd"},          // MunicipalityPageDialog
    {"DatiMnu", "OkCmd", "AbortCmd"},               // MunicipalityDataDialog
    {"ParaDvMnu", "OkCmd", "AbortCmd"},             // PriceListSettingsDialog
    {"mnuAbt", "cmdImg_1", ""},                     // AboutDialog
};

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Counts the presses of a button instead of running its action, so every key can be tried on
// one open dialog.
void countPresses(QWidget* button, int& presses)
{
    if (auto* picture = qobject_cast<ImageButton*>(button)) {
        QObject::disconnect(picture, &ImageButton::clicked, nullptr, nullptr);
        QObject::connect(picture, &ImageButton::clicked, [&presses] { ++presses; });
    } else if (auto* push = qobject_cast<QAbstractButton*>(button)) {
        QObject::disconnect(push, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(push, &QAbstractButton::clicked, [&presses] { ++presses; });
    }
}

// A control whose Enter belongs to the dialog: a one-line field, an option, a list or a bar
// without an Enter action of its own.
bool passesEnterOn(QWidget* w)
{
    if (w->property("enterAction").toBool())
        return false;
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
        qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
        qobject_cast<QAbstractItemView*>(w);
}

// Every caption has a key, and two share one only when one of them had no letter left (a
// dialog with more captions than letters).
void checkAccessKeys(QDialog& d, const std::string& where)
{
    QStringList captions;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
        if (hasLetter(b->text()))
            captions.append(b->text());
    }
    for (QLabel* l : d.findChildren<QLabel*>()) {
        if (l->buddy() && hasLetter(l->text()))
            captions.append(l->text());
    }
    QList<QChar> keys;
    for (const QString& c : captions) {
        keys.append(Mnemonics::keyOf(c));
        EXPECT_FALSE(keys.last().isNull()) << where << ": no key in \"" << c.toStdString() << "\"";
    }
    // True when every letter and digit of caption i is the key of another caption.
    const auto stuck = [&](qsizetype i) {
        for (const QChar c : QString(captions[i]).remove(u'&').toLower()) {
            const bool eligible = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
            if (eligible && keys.count(c) == 0)
                return false;
        }
        return true;
    };
    for (qsizetype i = 0; i < captions.size(); ++i) {
        bool shared = false;
        bool excused = stuck(i);
        for (qsizetype j = 0; j < captions.size(); ++j) {
            if (j != i && keys[j] == keys[i]) {
                shared = true;
                excused = excused || stuck(j);
            }
        }
        EXPECT_TRUE(!shared || excused)
            << where << ": \"" << captions[i].toStdString() << "\" shares its key needlessly";
    }
}

class DialogKeys : public EditorFixture {
protected:
    // Opens the dialog of `c` and runs `check` on it; the dialog is then cancelled.
    void inDialog(const DialogCommand& c, const std::function<void(QDialog&)>& check)
    {
        bool opened = false;
        platform.dialogs.push_back([&](QDialog& d) {
            opened = true;
            check(d);
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(trigger(QString::fromLatin1(c.command))) << c.command;
        EXPECT_TRUE(opened) << c.command;
        platform.dialogs.clear();
    }
};

TEST_F(DialogKeys, EnterPressesOkEscapeCancelsAndEveryCaptionHasItsOwnKey)
{
    start();
    for (const DialogCommand& c : DialogCommands) {
        inDialog(c, [this, &c](QDialog& d) {
            const std::string where = std::string(c.command) + " " + d.objectName().toStdString();
            checkAccessKeys(d, where);

            int ok = 0;
            int cancel = 0;
            countPresses(control<QWidget>(d, c.ok), ok);
            if (*c.cancel)
                countPresses(control<QWidget>(d, c.cancel), cancel);
            int tried = 0;
            for (QWidget* w : d.findChildren<QWidget*>()) {
                if (!w->isVisibleTo(&d) || !w->isEnabled() || !passesEnterOn(w))
                    continue;
                const int before = ok;
                QTest::keyClick(w, Qt::Key_Return);
                QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
                EXPECT_EQ(ok, before + 2) << where << " " << w->metaObject()->className() << " "
                                          << w->objectName().toStdString();
                ++tried;
            }
            // Multi-line fields keep Enter for a new line.
            for (QWidget* w : d.findChildren<QWidget*>()) {
                if (!qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w))
                    continue;
                const int before = ok;
                QTest::keyClick(w, Qt::Key_Return);
                EXPECT_EQ(ok, before) << where << " " << w->objectName().toStdString();
            }
            EXPECT_EQ(d.result(), QDialog::Rejected) << where;  // OK's own work never ran
            if (tried == 0) {
                QTest::keyClick(&d, Qt::Key_Return);
                EXPECT_EQ(ok, 1) << where;
            }

            // The frames dialog now holds the lines Enter added: Escape asks before they go.
            if (d.objectName() == QStringLiteral("FrameFrm"))
                platform.answers.push_back(Platform::Answer::Yes);
            QTest::keyClick(&d, Qt::Key_Escape);
            if (*c.cancel)
                EXPECT_EQ(cancel, 1) << where;
            else
                EXPECT_FALSE(d.isVisible()) << where;
        });
    }
}

TEST_F(DialogKeys, TheReplaceDialogOpensInTheMiddleOfTheScreen)
{
    start();
    inDialog(DialogCommands[19], [](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("SostFrm"));
        const QPoint middle = d.screen()->availableGeometry().center();
        EXPECT_LE((d.frameGeometry().center() - middle).manhattanLength(), 2);
    });
}

}  // namespace
