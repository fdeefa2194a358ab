#include "kit/EditorText.h"

#include "kit/EditorAccessible.h"
#include "kit/EditorBehaviour.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// A light, readable scheme: dark text on white, tags blue, attributes teal, values dark red.
void applyColours(QsciLexerHTML* lexer)
{
    const QColor text(0x20, 0x20, 0x20);
    lexer->setDefaultPaper(Qt::white);
    lexer->setPaper(Qt::white, -1);
    lexer->setColor(text, QsciLexerHTML::Default);
    lexer->setColor(QColor(0x00, 0x33, 0x99), QsciLexerHTML::Tag);
    lexer->setColor(QColor(0x99, 0x33, 0x00), QsciLexerHTML::UnknownTag);
    lexer->setColor(QColor(0x00, 0x66, 0x66), QsciLexerHTML::Attribute);
    lexer->setColor(QColor(0x00, 0x66, 0x66), QsciLexerHTML::UnknownAttribute);
    lexer->setColor(QColor(0x8B, 0x00, 0x00), QsciLexerHTML::HTMLDoubleQuotedString);
    lexer->setColor(QColor(0x8B, 0x00, 0x00), QsciLexerHTML::HTMLSingleQuotedString);
    lexer->setColor(QColor(0x80, 0x00, 0x80), QsciLexerHTML::HTMLNumber);
    lexer->setColor(QColor(0x00, 0x80, 0x00), QsciLexerHTML::HTMLComment);
    lexer->setColor(QColor(0x80, 0x40, 0x00), QsciLexerHTML::Entity);
}

}  // namespace

EditorText::EditorText(QWidget* parent)
    : QsciScintilla(parent)
{
    setObjectName(QStringLiteral("EditorTxt"));
    setUtf8(true);
    setEolMode(EolWindows);
    setWrapMode(WrapNone);
    setTabWidth(4);
    setIndentationsUseTabs(true);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);
    // The component measures each run of one colour shorter than 30 bytes once and keeps it
    // here: a line of thousands of different short runs (a tag of 10,000 attributes) would
    // otherwise be measured again at every key, ten times slower. About 1 MB at most.
    SendScintilla(SCI_SETPOSITIONCACHE, 65536L);

    auto* lexer = new QsciLexerHTML(this);
    lexer->setDefaultFont(QApplication::font());
    lexer->setFont(QApplication::font(), -1);
    applyColours(lexer);
    // Fold levels for the fold margin, worked out with the colouring: elements, comments,
    // scripts and the block comments in them. A blank line folds with the lines around it.
    lexer->setFoldCompact(false);
    lexer->setFoldScriptComments(true);
    setLexer(lexer);
    SendScintilla(SCI_SETPROPERTY, "fold", "1");
    SendScintilla(SCI_SETPROPERTY, "fold.html", "1");

    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginsBackgroundColor(QColor(0xF0, 0xF0, 0xF0));
    setMarginsForegroundColor(QColor(0x80, 0x80, 0x80));
    fitLineNumbers();
    setMarginWidth(1, 0);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xF5, 0xF8, 0xFF));
    setSelectionBackgroundColor(QColor(0xB5, 0xD5, 0xFF));
    setSelectionForegroundColor(QColor(0x20, 0x20, 0x20));

    // QScintilla answers every change notice with accessibility work that counts the
    // characters from the start of the document; on a huge page that is most of the cost of a
    // key. Only the notices sent just before a change are asked for (the others carry that
    // work), textChanged is raised from them, and the screen reader gets its own interface.
    QAccessible::installFactory(EditorAccessible::factory);
    // A reader that was already listening may have asked while QScintilla's part was being
    // built, and got QScintilla's interface: it gives way to ours.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
        iface && !dynamic_cast<EditorAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    SendScintilla(SCI_SETMODEVENTMASK,
                  SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CHANGEFOLD);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &EditorText::changing);
    // Zoom changes the size of the line numbers too.
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, &EditorText::fitLineNumbers);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
        EditorAccessible::caretMoved(this);
        // Resized outside the notice, which can come while the editor paints.
        if (lineNumberDigits() != marginDigits_)
            QMetaObject::invokeMethod(this, &EditorText::fitLineNumbers, Qt::QueuedConnection);
    });
}

int EditorText::lineNumberDigits() const
{
    // Room for five digits at least, so that ordinary pages never make the margin move.
    constexpr int Fewest = 5;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    return std::max(Fewest, int(QString::number(lines).size()));
}

void EditorText::fitLineNumbers()
{
    marginDigits_ = lineNumberDigits();
    // The component draws a number a few pixels in from the margin's right edge: room for the
    // digits alone cuts the first one.
    constexpr long Padding = 8;
    const QByteArray digits(marginDigits_, '0');
    setMarginWidth(
        0, int(SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, digits.constData()) + Padding));
}

void EditorText::changing(int position, int type, const char*, int length)
{
    if (type & SC_MOD_BEFOREINSERT)
        EditorAccessible::textInserting(this, position, length);
    else if (type & SC_MOD_BEFOREDELETE) {
        EditorAccessible::textDeleting(this, position, length);
        // The component moves the markers of deleted lines onto the line before them: a page
        // removed whole would leave every bookmark on its first line.
        if (position == 0 && length == SendScintilla(SCI_GETLENGTH))
            SendScintilla(SCI_MARKERDELETEALL, -1L);
    } else
        return;
    Q_EMIT textChanged();
}

void EditorText::releaseKeys(const QList<QKeySequence>& keys)
{
    const QList<QsciCommand*> commands = standardCommands()->commands();
    for (const QKeySequence& seq : keys) {
        if (seq.isEmpty())
            continue;
        const int key = seq[0].toCombined();
        for (QsciCommand* cmd : commands) {
            if (cmd->key() == key)
                cmd->setKey(0);
            if (cmd->alternateKey() == key)
                cmd->setAlternateKey(0);
        }
    }
}

void EditorText::setEditorFont(const QFont& font)
{
    if (QsciLexer* l = lexer()) {
        // Keep each style's weight and slant; only face and size change.
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
            if (l->description(style).isEmpty())
                continue;
            QFont f = l->font(style);
            f.setFamily(font.family());
            f.setPointSizeF(font.pointSizeF());
            l->setFont(f, style);
        }
        l->setDefaultFont(font);
    } else {
        setFont(font);
    }
    setMarginsFont(font);
    fitLineNumbers();
}

QFont EditorText::editorFont() const
{
    if (QsciLexer* l = lexer())
        return l->defaultFont();
    return font();
}

EditorText::~EditorText() = default;

void EditorText::addBehaviour(std::unique_ptr<EditorBehaviour> behaviour)
{
    behaviours_.push_back(std::move(behaviour));
}

void EditorText::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    for (const auto& b : behaviours_) {
        if ((handled = b->keyPress(*event)))
            break;
    }
    if (!handled)
        QsciScintilla::keyPressEvent(event);
    Q_EMIT keyPressed();
}

QMenu* EditorText::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("EditorMnu"));
    const bool writable = !isReadOnly();
    const bool selected = hasSelectedText();
    const auto add = [this, menu](const char* caption, QKeySequence::StandardKey key, bool on,
                                  void (EditorText::*run)()) {
        // The key is shown beside the caption; the editor itself answers it.
        const QString keyText = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* a = menu->addAction(QString::fromUtf8(caption) + u'\t' + keyText, this, run);
        a->setEnabled(on);
    };
    add("&Annulla", QKeySequence::Undo, writable && isUndoAvailable(), &EditorText::undo);
    add("&Ripeti", QKeySequence::Redo, writable && isRedoAvailable(), &EditorText::redo);
    menu->addSeparator();
    add("&Taglia", QKeySequence::Cut, writable && selected, &EditorText::cut);
    add("&Copia", QKeySequence::Copy, selected, &EditorText::copy);
    add("&Incolla", QKeySequence::Paste, writable && SendScintilla(SCI_CANPASTE) != 0,
        &EditorText::paste);
    add("E&limina", QKeySequence::Delete, writable && selected, &EditorText::removeSelectedText);
    menu->addSeparator();
    add("&Seleziona tutto", QKeySequence::SelectAll, SendScintilla(SCI_GETLENGTH) > 0,
        &EditorText::selectEverything);
    return menu;
}

void EditorText::selectEverything()
{
    selectAll(true);
}

void EditorText::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->exec(event->globalPos());
}

void EditorText::inputMethodEvent(QInputMethodEvent* event)
{
    for (const auto& b : behaviours_) {
        if (b->inputMethod(*event))
            return;
    }
    QsciScintilla::inputMethodEvent(event);
}
