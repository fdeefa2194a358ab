/*
 * A standalone window holding a plain EditorText under a strip of image buttons built from
 * InsTxtButtons; a click passes the button's index to run, which looks up its action. modified_ is
 * set by any text change, cleared after a successful load or save, and checked by closeEvent
 * before the text is lost. Opening and saving go through the file dialogs, DisplayFile and
 * SaveBoxText, and PathAfterOpen and PathAfterSave decide what path_ becomes.
 */
#include "editing/InsertTextWindow.h"

#include "kit/Clipboard.h"
#include "kit/DialogKit.h"
#include "kit/FontSteps.h"
#include "kit/EditorText.h"
#include "kit/ImageButton.h"
#include "core/StringTable.h"
#include "editing/InsertTextFile.h"
#include "kit/FileDialogs.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

InsertTextWindow::InsertTextWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , platform_(platform)
{
    setObjectName(ObjectName);
    // The window is deleted after any close it accepts, so ignoring the event in closeEvent is
    // what keeps it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Inserimento testo..."));

    InsTxt_ = new EditorText(this);
    InsTxt_->setObjectName(QStringLiteral("InsTxt"));
    // With no lexer the text is not highlighted, and margin 0 is hidden.
    InsTxt_->setLexer(nullptr);
    InsTxt_->setMarginWidth(0, 0);
    // Focusing the window sends the keys to the editor.
    setFocusProxy(InsTxt_);
    connect(InsTxt_, &EditorText::textChanged, this, [this] { modified_ = true; });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(buildStrip());
    layout->addWidget(InsTxt_, 1);
    resize(560, 400);
    DialogKit::centerOnScreen(*this);
}

QWidget* InsertTextWindow::buildStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("TbarPct"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(2);
    int group = 0;
    for (const InsTxtButton& b : InsTxtButtons()) {
        // group starts at 0, so the first cluster gets no space before it, and each change of
        // group adds 12 pixels.
        if (b.group != group) {
            row->addSpacing(12);
            group = b.group;
        }
        ImageButton* button = DialogKit::makeButton(strip, QStringLiteral("InsImg_%1").arg(b.index),
                                                    b.pressedPicture, b.tooltip, QSize(17, 17));
        row->addWidget(button);
        // The index is copied so that each lambda captures its own button's value.
        const int index = b.index;
        connect(button, &ImageButton::clicked, this, [this, index] { run(index); });
    }
    row->addStretch(1);
    return strip;
}

void InsertTextWindow::run(int buttonIndex)
{
    InsTxtAction action = InsTxtAction::Exit;
    // The action is looked up by index in the same table the strip was built from.
    for (const InsTxtButton& b : InsTxtButtons()) {
        if (b.index == buttonIndex)
            action = b.action;
    }
    switch (action) {
    case InsTxtAction::Exit:
        close();
        break;
    case InsTxtAction::Open:
        openFile();
        break;
    case InsTxtAction::Save:
        saveFile();
        break;
    case InsTxtAction::Cut:
        CutToClipboard(InsTxt_);
        break;
    case InsTxtAction::Copy:
        CopyToClipboard(InsTxt_);
        break;
    case InsTxtAction::Paste:
        PasteFromClipboard(InsTxt_);
        break;
    case InsTxtAction::FontBigger:
        GrowFont(InsTxt_);
        break;
    case InsTxtAction::FontSmaller:
        ShrinkFont(InsTxt_);
        break;
    case InsTxtAction::FontKind:
        ToggleFontFace(InsTxt_);
        break;
    }
}

void InsertTextWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The caption is renewed each time the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(InsTxtCaption(path_));
}

void InsertTextWindow::closeEvent(QCloseEvent* event)
{
    // Typed text lives nowhere else: the same question as the main window's before it goes.
    const bool holdsText = InsTxt_->SendScintilla(QsciScintilla::SCI_GETLENGTH) > 0;
    if (modified_ && holdsText &&
        platform_.messageBox(
            this, windowTitle(),
            QStringLiteral("Il testo dell'editor è stato modificato!\r\nUscire comunque?"),
            Platform::Icon::Question, Platform::Buttons::YesNo) != Platform::Answer::Yes) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void InsertTextWindow::openFile()
{
    const QString chosen = ChooseFile(platform_, FileNames::OpenFilters(), QString(),
                                      QStringLiteral("*.htm"), ResultForm::FullPath, this,
                                      QString());
    bool loaded = false;
    if (!chosen.isEmpty()) {
        QString name;
        DocumentEncoding encoding;
        loaded = DisplayFile(
            platform_, chosen, InsTxt_, this, name, &encoding,
            [this, chosen](const QString&) { setWindowTitle(InsTxtFileCaption(chosen)); });
        // The flag is cleared only after DisplayFile, because loading the text fires textChanged,
        // which had just set modified_.
        if (loaded) {
            encoding_ = encoding;
            modified_ = false;
        }
    }
    path_ = PathAfterOpen(path_, chosen, loaded);
    // After a cancel or a failed read, the keys go back to the editor.
    if (!loaded)
        InsTxt_->setFocus();
}

void InsertTextWindow::saveFile()
{
    // With a path already set, the file is saved over without asking for a name.
    const QString target = path_.isEmpty()
        ? FileToSave(platform_, FileNames::SaveFilters(), this, QString())
        : path_;
    if (target.isEmpty()) {
        InsTxt_->setFocus();
        return;
    }
    // The text is saved in the encoding recorded by the last successful open.
    const bool saved = SaveBoxText(platform_, this, target, InsTxt_, encoding_);
    path_ = PathAfterSave(path_, target, saved);
    // After a failed save with a freshly chosen name, path_ stays empty, so the next "Salva" asks
    // for a name again.
    if (saved) {
        modified_ = false;
        setWindowTitle(InsTxtFileCaption(path_));
    } else
        InsTxt_->setFocus();
}
