/*
 * A small tool window that searches the editor for the typed text. Enter or the find button calls
 * search(), which moves to the next match through EditorSearch and marks the visible occurrences.
 * The marks are cleared when the text changes, when the window hides, when nothing is found and
 * when the window is destroyed. editor_ is checked before each use.
 */
#include "editing/SearchWindow.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "editing/EditorSearch.h"
#include "platform/Platform.h"

#include <Qsci/qsciscintilla.h>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

SearchWindow::SearchWindow(QsciScintilla* editor, Platform& platform, QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , editor_(editor)
    , platform_(platform)
{
    setObjectName(ObjectName);
    setWindowTitle(QStringLiteral("Cerca nel testo"));
    // Closing the window by Esc, the cancel button or the close box destroys it, and the
    // destructor clears the marks.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

SearchWindow::~SearchWindow()
{
    if (editor_)
        EditorSearch::clearMarks(editor_);
}

void SearchWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Testo da ricercare:"), this);
    label->setObjectName(QStringLiteral("CercaLbl"));
    CercaTxt_ = new QLineEdit(this);
    CercaTxt_->setObjectName(QStringLiteral("CercaTxt"));
    CercaTxt_->setMinimumWidth(260);
    label->setBuddy(CercaTxt_);
    layout->addWidget(label);
    layout->addWidget(CercaTxt_);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ImageButton* find = DialogKit::makeButton(this, QStringLiteral("InitImg_1"), 10, 31);
    find->setToolTip(QStringLiteral("Cerca..."));
    ImageButton* cancel = DialogKit::makeButton(this, QStringLiteral("InitImg_3"), 12, 33);
    row->addWidget(find);
    row->addWidget(cancel);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(find, &ImageButton::clicked, this, &SearchWindow::search);
    connect(cancel, &ImageButton::clicked, this, &QWidget::close);
    connect(CercaTxt_, &QLineEdit::returnPressed, this, &SearchWindow::search);
    // Editing the search text drops the marks left by the previous text.
    connect(CercaTxt_, &QLineEdit::textChanged, this, [this] {
        if (editor_)
            EditorSearch::clearMarks(editor_);
    });
    DialogKit::chainTabOrder({CercaTxt_, find, cancel});
    DialogKit::giveAccessKeys(*this);
}

void SearchWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Esc closes the window. Esc with modifiers, like any other key, goes to
    // QWidget's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void SearchWindow::hideEvent(QHideEvent* event)
{
    // Hiding also clears the marks, so a window hidden without being closed leaves none behind.
    QWidget::hideEvent(event);
    if (editor_)
        EditorSearch::clearMarks(editor_);
}

void SearchWindow::search()
{
    const QString needle = CercaTxt_->text();
    // An empty search text does nothing and shows no message.
    if (!editor_ || needle.isEmpty())
        return;
    if (!EditorSearch::findNext(editor_, needle)) {
        // When nothing is found, the old marks are cleared before the message is shown.
        EditorSearch::clearMarks(editor_);
        platform_.messageBox(this, QStringLiteral("Cerca nel testo"),
                             QStringLiteral("Testo non trovato"), Platform::Icon::Information,
                             Platform::Buttons::Ok);
        return;
    }
    EditorSearch::markVisible(editor_, needle);
}
