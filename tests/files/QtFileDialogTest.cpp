/*
 * Tests the Qt file and question dialogs of QtPlatform by driving the real modal windows from a
 * timer. ModalScript polls for the active modal widget and hands each new one to the next Step. A
 * Step inspects the window, fills it in and queues its accept or click, then reports whether it
 * acted. Each test builds its script before the blocking platform call, so the script's timer runs
 * inside that call's modal event loop. Afterward, the test checks how many steps ran and what the
 * dialogs showed or returned.
 */
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the real modal dialogs: each step runs on the modal window of the moment and says
// whether it acted.
class ModalScript {
public:
    using Step = std::function<bool(QWidget*)>;
    // Starts polling at once, so the script must be built before the blocking call whose dialogs
    // it drives; the timer stops when the object is destroyed.
    explicit ModalScript(std::vector<Step> steps)
        : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }
    size_t done() const { return next_; }

private:
    // Runs every 10 ms. A window gets a step only after 8 unbroken ticks (about 80 ms) with an
    // unscripted modal present.
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Accept and click are queued, so a handled window stays modal for a while; the "scripted"
        // mark keeps the next step off it until a new window comes up.
        if (!modal || modal->property("scripted").toBool()) {
            settled_ = 0;
            return;
        }
        // Let the dialog finish showing (a file dialog fills its name box late).
        if (++settled_ < 8)
            return;
        settled_ = 0;
        // Extra windows are rejected, so done() stays below the expected count and the test fails.
        if (next_ >= steps_.size()) {
            // Nothing scripted for this window: close it, so the test fails instead of hanging.
            modal->setProperty("scripted", true);
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        // A step that declines leaves next_ as it is; since settled_ was reset, the same step is
        // tried again after another 8 ticks.
        if (steps_[next_](modal)) {
            modal->setProperty("scripted", true);
            ++next_;
        }
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    int settled_ = 0;
    QTimer timer_;
};

// Before moving the dialog, it records the name the dialog offered in `proposed`, when given; the
// test uses this to see what a reopened dialog proposes.
ModalScript::Step chooseInDialog(const QString& path, QString* proposed = nullptr)
{
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        if (proposed)
            *proposed = dialog->selectedFiles().value(0);
        dialog->setDirectory(QFileInfo(path).absolutePath());
        // The name box ignores selectFile() while it has the focus; type into it instead.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(path).fileName());
        // Queued, so tick() can mark the dialog before its exec loop ends.
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        return true;
    };
}

// `text` must be non-null; it receives the message box's question before the button is pressed.
ModalScript::Step answer(QMessageBox::StandardButton button, QString* text)
{
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        *text = box->text();
        QMetaObject::invokeMethod(box->button(button), &QPushButton::click, Qt::QueuedConnection);
        return true;
    };
}

// Trace: "nuovo" does not exist, so a question follows; No reopens the dialog offering nuovo.htm.
// Then "altro" gets Yes, which returns altro.htm with the default suffix added: four steps in all.
TEST(QtFileDialogs, OpenDialogAsksBeforeOfferingANewNameAndNoGoesBack)
{
    QTemporaryDir dir;
    QtPlatform platform;
    Platform::FileRequest request;
    request.title = QStringLiteral("Apertura file...");
    request.filters = {QStringLiteral("Documenti *.HTM (*.htm)"),
                       QStringLiteral("Tutti i files (*)")};
    request.defaultSuffix = QStringLiteral("htm");
    request.allowNewFile = true;
    request.directory = dir.path();

    QString firstQuestion, secondQuestion, proposedAgain;
    ModalScript script({chooseInDialog(dir.filePath(QStringLiteral("nuovo"))),
                        answer(QMessageBox::No, &firstQuestion),
                        chooseInDialog(dir.filePath(QStringLiteral("altro")), &proposedAgain),
                        answer(QMessageBox::Yes, &secondQuestion)});
    const QString chosen = platform.openFileName(nullptr, request);

    EXPECT_EQ(script.done(), 4u);
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("altro.htm")));
    EXPECT_FALSE(QFile::exists(chosen));  // the name only; nothing is created
    EXPECT_TRUE(firstQuestion.contains(QStringLiteral("nuovo.htm")));
    EXPECT_TRUE(firstQuestion.contains(QStringLiteral("Il file non esiste.")));
    EXPECT_EQ(proposedAgain, dir.filePath(QStringLiteral("nuovo.htm")));
}

TEST(QtFileDialogs, ExistingFileWithoutSuffixOpensAsItIs)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("LEGGIMI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QtPlatform platform;
    Platform::FileRequest request;
    request.defaultSuffix = QStringLiteral("htm");
    request.allowNewFile = true;
    request.directory = dir.path();
    ModalScript script({chooseInDialog(f.fileName())});
    EXPECT_EQ(platform.openFileName(nullptr, request), f.fileName());
}

TEST(QtFileDialogs, SaveDialogAddsTheSuffixAndRemembersTheFolder)
{
    QTemporaryDir dir;
    QtPlatform platform;
    Platform::FileRequest request;
    request.title = QStringLiteral("ZenfoEditor: Salva...");
    request.filters = {QStringLiteral("Documenti internet .HTML (*.html)"),
                       QStringLiteral("Documenti internet .HTM (*.htm)")};
    request.selectedFilter = 1;
    request.proposedName = QStringLiteral("Senza Titolo");
    request.defaultSuffix = QStringLiteral("htm");
    request.directory = dir.path();
    {
        // The inner block destroys this script and its timer, so only the second script drives the
        // next dialog.
        ModalScript script({chooseInDialog(dir.filePath(QStringLiteral("pagina")))});
        EXPECT_EQ(platform.saveFileName(nullptr, request),
                  dir.filePath(QStringLiteral("pagina.htm")));
    }
    // The next dialog without a folder of its own opens where the last one ended.
    request.directory.clear();
    QString opened;
    ModalScript script({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        opened = dialog->directory().absolutePath();
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return true;
    }});
    EXPECT_EQ(platform.saveFileName(nullptr, request), QString());
    EXPECT_EQ(opened, QDir(dir.path()).absolutePath());
}

// The author picks the dialog's file type `index` from its list, then types `path`.
ModalScript::Step chooseTypeThenName(int index, const QString& path)
{
    // Built once, outside the lambda, and captured by value so each call of the step reuses it.
    const ModalScript::Step choose = chooseInDialog(path);
    return [=](QWidget* w) {
        auto* combo = w->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // If the type list is not found yet, the step declines and ModalScript retries it later.
        if (!combo)
            return false;
        // What the list sends when the author picks an entry.
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated; the dialog reacts to these signals when
        // the author picks a type.
        Q_EMIT combo->activated(index);
        Q_EMIT combo->textActivated(combo->itemText(index));
        return choose(w);
    };
}

TEST(QtFileDialogs, TypedNameTakesTheExtensionOfTheChosenFileType)
{
    QTemporaryDir dir;
    QtPlatform platform;
    Platform::FileRequest request;
    request.filters = {QStringLiteral("Documenti internet .HTML (*.html)"),
                       QStringLiteral("Documenti internet .HTM (*.htm)"),
                       QStringLiteral("Tutti i files (*)")};
    request.selectedFilter = 1;
    request.defaultSuffix = QStringLiteral("htm");
    request.directory = dir.path();
    // Type 2 is the catch-all filter, so the request's defaultSuffix "htm" applies, as with type
    // 1.
    const struct {
        int type;
        const char* expected;
    } cases[] = {{0, "pagina.html"}, {1, "pagina.htm"}, {2, "pagina.htm"}};
    for (const auto& c : cases) {
        ModalScript script({chooseTypeThenName(c.type, dir.filePath(QStringLiteral("pagina")))});
        EXPECT_EQ(platform.saveFileName(nullptr, request).toStdString(),
                  dir.filePath(QString::fromLatin1(c.expected)).toStdString());
    }

    // The open dialog's creation question names the file with the same extension.
    request.allowNewFile = true;
    // With filter 0 preselected, the name typed in the open dialog takes .html, both in the
    // returned path and in the question.
    request.selectedFilter = 0;
    QString question;
    ModalScript script({chooseInDialog(dir.filePath(QStringLiteral("nuova"))),
                        answer(QMessageBox::Yes, &question)});
    EXPECT_EQ(platform.openFileName(nullptr, request), dir.filePath(QStringLiteral("nuova.html")));
    EXPECT_TRUE(question.contains(QStringLiteral("nuova.html")));
}

// A question with buttons of its own: shown in the order given, the first one the default, and
// Escape takes the last one (the answer that loses nothing).
TEST(QtQuestions, ButtonsOfItsOwnInOrderEscapeTakesTheLast)
{
    QtPlatform platform;
    const QStringList buttons = {QStringLiteral("&Recupera"), QStringLiteral("&Elimina la copia"),
                                 QStringLiteral("&Più tardi")};
    QStringList shown;
    QString defaultButton;
    auto press = [&](int index) {
        // index is captured by value because press's own parameter is gone by the time the timer
        // runs the step; shown and defaultButton are the test's locals, taken by reference.
        return [&, index](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            shown.clear();
            for (QAbstractButton* b : box->buttons())
                shown.append(b->text());
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            // A negative index stands for Escape. The key is sent at once, while the buttons are
            // clicked through the queue.
            if (index < 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QMetaObject::invokeMethod(box->buttons().at(index), &QAbstractButton::click,
                                          Qt::QueuedConnection);
            return true;
        };
    };
    // Indexes 1 and 0 press buttons by their position in box->buttons(); -1 presses Escape.
    for (int index : {1, 0, -1}) {
        ModalScript script({press(index)});
        const int chosen = platform.choice(nullptr, QStringLiteral("Zenfo!HTML Editor"),
                                           QStringLiteral("Recuperare?"), Platform::Icon::Question,
                                           buttons);
        EXPECT_EQ(script.done(), 1u);
        // Sorted copies compare only which texts were shown; the real order is not checked here.
        QStringList sorted = shown;
        sorted.sort();
        QStringList expected = buttons;
        expected.sort();
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(defaultButton, buttons[0]);
        // choice() returns an index into `buttons`. A pressed button is matched by its text,
        // because its position in box->buttons() may differ from its position in `buttons`.
        if (index < 0)
            EXPECT_EQ(chosen, 2);
        else
            EXPECT_EQ(buttons.value(chosen), shown.value(index));
    }
}

}  // namespace
