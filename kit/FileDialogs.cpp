#include "kit/FileDialogs.h"

#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "core/FileRead.h"
#include "core/LineEnd.h"
#include "core/ProgramTitle.h"
#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "core/TextOps.h"
#include "core/DocumentRead.h"
#include "core/FileOwner.h"
#include "core/SafeWrite.h"
#include "platform/Platform.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextEdit>
#include <utility>

namespace {

const QString SaveTitle = QStringLiteral("ZenfoEditor: Salva...");

// The text, given as UTF-8, into the box.
void setBoxText(QWidget* box, const QByteArray& utf8)
{
    if (auto* sci = qobject_cast<QsciScintilla*>(box)) {
        // Line ends stay as they are.
        LoadText(sci, utf8);
        if (auto* editor = qobject_cast<EditorText*>(sci))
            editor->fitLineNumbers();
        // Caret and view at the start, and what the first screen shows coloured at once:
        // anything that asks where a character is on screen (scrolling to the caret, the input
        // method on focus) would otherwise measure those lines uncoloured and again once they
        // are coloured, and a minified page is one line of megabytes.
        sci->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, 0L);
        sci->SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE, 0L);
        sci->SendScintilla(QsciScintilla::SCI_SETXOFFSET, 0L);
        const long screenEnd = sci->SendScintilla(
            QsciScintilla::SCI_POSITIONFROMLINE,
            sci->SendScintilla(QsciScintilla::SCI_LINESONSCREEN) + 1);
        sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, screenEnd);
    } else {
        // A U+FEFF opening the text is text, not a mark to drop.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder(utf8);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            plain->setPlainText(text);
        else if (auto* rich = qobject_cast<QTextEdit*>(box))
            rich->setPlainText(text);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
    }
}

bool boxIsEmpty(const QWidget* box)
{
    if (auto* sci = qobject_cast<const QsciScintilla*>(box))
        return sci->SendScintilla(QsciScintilla::SCI_GETLENGTH) == 0;
    return TextOfBox(box).isEmpty();
}

void focusBox(QWidget* box)
{
    if (box)
        box->setFocus();
}

void showOpenError(Platform& platform, QWidget* window, const QString& text)
{
    platform.messageBox(window, QStringLiteral("HTML Editor"), text, Platform::Icon::Exclamation,
                        Platform::Buttons::Ok);
}

}  // namespace

QString TextOfBox(const QWidget* box)
{
    if (auto* sci = qobject_cast<const QsciScintilla*>(box))
        return DocumentText(sci);
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return {};
}

QString ChooseFile(Platform& platform, const FileFilters& filter, const QString& defaultName,
                   const QString& defaultExtension, ResultForm form, QWidget* owner,
                   const QString& title)
{
    Platform::FileRequest request;
    request.title = title.isEmpty() ? QStringLiteral("Apertura file...") : title;
    request.filters = FileNames::DialogFilters(filter);
    request.selectedFilter = 0;
    request.proposedName = defaultName;
    request.defaultSuffix = FileNames::DefaultSuffix(defaultExtension);
    request.allowNewFile = true;
    const QString path = platform.openFileName(owner, request);
    if (path.isEmpty())
        return {};
    return FileNames::InResultForm(path, form);
}

QString FileToSave(Platform& platform, const FileFilters& filter, QWidget* owner,
                   const QString& defaultName)
{
    Platform::FileRequest request;
    request.title = SaveTitle;
    request.filters = FileNames::DialogFilters(filter);
    request.selectedFilter = filter.size() > 1 ? 1 : 0;
    request.proposedName = defaultName.isEmpty() ? QStringLiteral("Senza Titolo") : defaultName;
    request.defaultSuffix = QStringLiteral("htm");
    for (;;) {
        const QString path = platform.saveFileName(owner, request);
        if (path.isEmpty() || !QFileInfo::exists(path))
            return path;
        const auto answer = platform.messageBox(owner, SaveTitle, FileNames::ReplaceQuestion(path),
                                                Platform::Icon::Exclamation,
                                                Platform::Buttons::YesNo);
        if (answer == Platform::Answer::Yes)
            return path;
        // "No" goes back to the dialog, where the author left it.
        const QFileInfo chosen(path);
        request.directory = chosen.absolutePath();
        request.proposedName = chosen.fileName();
    }
}

bool DisplayFile(Platform& platform, const QString& path, QWidget* box, QWidget* window,
                 QString& name, DocumentEncoding* encoding,
                 const std::function<void(const QString&)>& showName)
{
    DocumentRead file = ReadDocumentFile(path);
    if (file.status == DocumentRead::Status::Refused) {
        showOpenError(platform, window, file.error);
        focusBox(box);
        return false;
    }
    EditorBytes doc = DecodeDocumentForEditor(std::exchange(file.bytes, QByteArray()));
    if (!boxIsEmpty(box)) {
        const auto answer = platform.messageBox(window, QStringLiteral("Attenzione"),
                                                QuoteMarker::MessageText(StringTable::text(9003)),
                                                Platform::Icon::None, Platform::Buttons::OkCancel);
        if (answer != Platform::Answer::Ok) {
            focusBox(box);
            return false;
        }
    }
    setBoxText(box, std::exchange(doc.utf8, QByteArray()));
    name = path;
    if (encoding)
        *encoding = doc.encoding;
    if (showName)
        showName(ShortFileName(path));
    focusBox(box);
    return true;
}

namespace {

// Writes `mark` (a byte order mark or nothing) and `text` to `path`, ended by one line break in
// the form `end` unless the text already ends with one, as SaveTextFile does.
bool writeFile(Platform& platform, QWidget* owner, const QString& path, QByteArrayView mark,
               QByteArrayView text, LineEnd end)
{
    const FileOwner fileOwner = FileOwner::of(path);
    const SafeWrite::Result written = SafeWrite::WriteFile(path,
                                                           {mark, text, FinalLineBreak(text, end)});
    // The new file is the saver's; give it back to the old one's owner and group.
    if (written.ok) {
        fileOwner.restore(path);
        return true;
    }
    // Why, and what the author can do, each on a line of its own under the path.
    QString message = FileNames::SaveErrorText(path);
    for (const QString& line : {written.reason, written.whatNow}) {
        if (!line.isEmpty())
            message += QStringLiteral("\r\n") + line;
    }
    platform.messageBox(owner, ProgramTitle, message, Platform::Icon::Exclamation,
                        Platform::Buttons::Ok);
    return false;
}

}  // namespace

bool SaveTextFile(Platform& platform, QWidget* owner, const QString& path, const QString& text,
                  const DocumentEncoding& encoding)
{
    const QByteArray bytes = EncodeDocument(text, encoding);
    const QByteArrayView mark = encoding.utf8 && encoding.bom ? QByteArrayView(bytes).first(3)
                                                              : QByteArrayView();
    const QByteArrayView body = QByteArrayView(bytes).sliced(mark.size());
    return writeFile(platform, owner, path, mark, body, DominantLineEnd(body));
}

bool SaveBoxText(Platform& platform, QWidget* owner, const QString& path, QWidget* box,
                 const DocumentEncoding& encoding)
{
    if (auto* sci = qobject_cast<QsciScintilla*>(box)) {
        // Written from the editor's own UTF-8, in place: no decoded copy of the page.
        const long length = sci->SendScintilla(QsciScintilla::SCI_GETLENGTH);
        const auto* data = reinterpret_cast<const char*>(
            sci->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
        if (data && IsValidUtf8(data, length)) {
            const QByteArrayView utf8(data, length);
            const LineEnd end = EditorLineEnd(sci);
            if (!encoding.utf8)
                return writeFile(platform, owner, path, {}, Utf8ToWindows1252(utf8), end);
            return writeFile(platform, owner, path,
                             encoding.bom ? QByteArrayView("\xEF\xBB\xBF") : QByteArrayView(), utf8,
                             end);
        }
    }
    return SaveTextFile(platform, owner, path, TextOfBox(box), encoding);
}
