#include "core/Settings.h"

#include "core/ErrorCodes.h"
#include "core/FileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Settings {
namespace {

constexpr int LineCount = 13;
// Thirteen short lines; anything past this is not a settings file and is not read.
constexpr qint64 MaxFileBytes = 64 * 1024;
constexpr char Bom[] = "\xEF\xBB\xBF";

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

// Splits at CR LF, a lone CR or a lone LF, as a line-by-line read would, at most `limit` lines.
QStringList readLines(const QString& text, int limit)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n && lines.size() < limit) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// The file is single-byte Windows-1252, as every older file is. A value that code page cannot
// hold (a path with other scripts) makes the file UTF-8, marked as such by a byte order mark:
// without the mark, bytes that merely look like UTF-8 are still Windows-1252.
QString decodeFile(const QByteArray& bytes)
{
    if (bytes.startsWith(Bom)) {
        // Only the first mark is the file's; a U+FEFF after it is a value's own.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes).sliced(3));
    }
    QStringDecoder cp1252("windows-1252");
    return cp1252(bytes);
}

QByteArray encodeFile(const QString& text)
{
    QStringEncoder cp1252("windows-1252");
    const QByteArray bytes = cp1252(text);
    if (!cp1252.hasError())
        return bytes;
    return QByteArray(Bom) + text.toUtf8();
}

// A value is one line of the file: a line break inside it would shift every later value.
QString singleLine(QString value)
{
    for (QChar& c : value) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return value;
}

void setDefaults(EditorSettings& settings)
{
    settings.browserPaths = {};
    settings.docInit = {};
    settings.options = {};
}

// The options in file order.
std::array<OptionFlag Options::*, 6> optionLines()
{
    return {&Options::htmlToolbar, &Options::editorToolbar,    &Options::formToolbar,
            &Options::statusBar,   &Options::accentConversion, &Options::saveOnExit};
}

std::array<QString DocInitDefaults::*, 4> docInitLines()
{
    return {&DocInitDefaults::author, &DocInitDefaults::title, &DocInitDefaults::description,
            &DocInitDefaults::keywords};
}

void report(const ErrorSink& onError, int number, const QString& detail = {})
{
    if (onError)
        onError(number, ErrorCodes::description(number) + detail);
}

// Why the file could not be written in its folder, in words the author can act on.
void reportWriteFailure(const ErrorSink& onError, const QSaveFile& file)
{
    // Checked with the rights the program runs with, as the write was.
    const QByteArray dir = QFile::encodeName(folder());
    if (file.error() == QFileDevice::OpenError &&
        ::faccessat(AT_FDCWD, dir.constData(), W_OK, AT_EACCESS) != 0)
        report(onError, ErrorCodes::PermissionDenied,
               QStringLiteral(": impossibile scrivere nella cartella ") + folder());
    else
        report(onError, ErrorCodes::fromFile(file));
}

}  // namespace

QString folder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void setFolderOverride(const QString& folder)
{
    overrideFolder() = folder;
}

QString filePath()
{
    return QDir(folder()).filePath(FileName);
}

QStringList values(const EditorSettings& s)
{
    QStringList v;
    for (const QString& p : s.browserPaths)
        v.append(p);
    for (QString DocInitDefaults::*field : docInitLines())
        v.append(s.docInit.*field);
    for (OptionFlag Options::*option : optionLines()) {
        const OptionFlag& flag = s.options.*option;
        v.append(flag.oddText()    ? *flag.oddText()
                     : flag.isOn() ? QStringLiteral("SI")
                                   : QStringLiteral("NO"));
    }
    return v;
}

void setValues(EditorSettings& s, const QStringList& lines)
{
    auto line = [&](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
    qsizetype i = 0;
    for (QString& p : s.browserPaths)
        p = line(i++);
    for (QString DocInitDefaults::*field : docInitLines())
        s.docInit.*field = line(i++);
    for (OptionFlag Options::*option : optionLines()) {
        const QString text = line(i++);
        const bool on = text == QStringLiteral("SI");
        const bool odd = !on && text != QStringLiteral("NO");
        s.options.*option = OptionFlag::read(on, odd ? std::optional(text) : std::nullopt);
    }
}

QString fileText(const EditorSettings& settings)
{
    QString text;
    for (const QString& v : values(settings))
        text += singleLine(v) + QStringLiteral("\r\n");
    return text;
}

QStringList parseFile(const QByteArray& bytes)
{
    QStringList lines = readLines(decodeFile(bytes), LineCount);
    while (lines.size() < LineCount)
        lines.append(QString());
    return lines;
}

QByteArray fileBytes(const QStringList& values)
{
    QString text;
    for (const QString& v : values)
        text += singleLine(v) + QStringLiteral("\r\n");
    return encodeFile(text);
}

void LoadSettings(EditorSettings& settings, const ErrorSink& onError)
{
    const QString path = filePath();
    const FileReadResult r = ReadRegularFile(path, MaxFileBytes, true);
    using Status = FileReadResult::Status;
    switch (r.status) {
    case Status::Ok:
        setValues(settings, parseFile(r.bytes));
        return;
    case Status::Missing:
        if (QFileInfo(path).isSymLink())
            break;
        setDefaults(settings);
        SaveSettings(settings, onError);
        return;
    case Status::NotRegular:
        setDefaults(settings);
        settings.unread = true;
        report(onError, ErrorCodes::PathFileAccess,
               QStringLiteral(": ") + path + QStringLiteral(" non è un file normale"));
        return;
    case Status::TooLarge:
    case Status::Failed:
        break;
    }
    // The file is there but unreadable: say so, then work with the defaults.
    setDefaults(settings);
    settings.unread = true;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    report(onError, r.error == EACCES ? ErrorCodes::PermissionDenied : ErrorCodes::fromFile(file));
}

void SaveSettings(const EditorSettings& settings, const ErrorSink& onError)
{
    if (!QDir().mkpath(folder())) {
        report(onError, ErrorCodes::PathNotFound, QStringLiteral(": ") + folder());
        return;
    }
    const QString path = filePath();
    const QFileInfo target(path);
    // Defaults written over a file that could not be read would lose the author's settings.
    // Once that file is gone, nothing is lost by writing.
    if (settings.unread && (target.exists() || target.isSymLink())) {
        report(onError, ErrorCodes::PathFileAccess,
               QStringLiteral(": ") + path +
                   QStringLiteral(" non si è potuto leggere all'avvio e resta com'è: "
                                  "le impostazioni non sono state salvate"));
        return;
    }
    if (target.exists() && !target.isFile()) {
        report(onError, ErrorCodes::PathFileAccess,
               QStringLiteral(": ") + path + QStringLiteral(" non è un file normale"));
        return;
    }
    // A new file beside the old one, renamed over it only when complete: a full disk or a
    // crash during the write leaves the old settings whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportWriteFailure(onError, file);
        return;
    }
    const QByteArray bytes = fileBytes(values(settings));
    // The explicit flush: a failure while closing would otherwise go unnoticed by the commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        report(onError, ErrorCodes::fromFile(file));
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        report(onError, ErrorCodes::fromFile(file));
}

}  // namespace Settings
