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

void setDefaults(AppState& state)
{
    state.BrowserPaths = {};
    state.DocInitDefaults = {};
    const char* defaults[] = {"SI", "SI", "SI", "SI", "NO", "SI"};
    for (int i = 1; i <= 6; ++i)
        state.OptionFlags[i] = QString::fromLatin1(defaults[i - 1]);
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

QStringList values(const AppState& s)
{
    QStringList v;
    for (const QString& p : s.BrowserPaths)
        v.append(p);
    for (int i = 1; i <= 4; ++i)
        v.append(s.DocInitDefaults[i]);
    for (int i = 1; i <= 6; ++i)
        v.append(s.OptionFlags[i]);
    return v;
}

void setValues(AppState& s, const QStringList& lines)
{
    auto line = [&](int i) { return i < lines.size() ? lines[i] : QString(); };
    for (int i = 0; i < 3; ++i)
        s.BrowserPaths[i] = line(i);
    for (int i = 1; i <= 4; ++i)
        s.DocInitDefaults[i] = line(2 + i);
    for (int i = 1; i <= 6; ++i)
        s.OptionFlags[i] = line(6 + i);
}

QString fileText(const AppState& state)
{
    QString text;
    for (const QString& v : values(state))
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

void LoadSettings(AppState& state, const ErrorSink& onError)
{
    const QString path = filePath();
    const FileReadResult r = ReadRegularFile(path, MaxFileBytes, true);
    using Status = FileReadResult::Status;
    switch (r.status) {
    case Status::Ok:
        setValues(state, parseFile(r.bytes));
        return;
    case Status::Missing:
        if (QFileInfo(path).isSymLink())
            break;
        setDefaults(state);
        SaveSettings(state, onError);
        return;
    case Status::NotRegular:
        setDefaults(state);
        state.SettingsUnread = true;
        report(onError, ErrorCodes::PathFileAccess,
               QStringLiteral(": ") + path + QStringLiteral(" non è un file normale"));
        return;
    case Status::TooLarge:
    case Status::Failed:
        break;
    }
    // The file is there but unreadable: say so, then work with the defaults.
    setDefaults(state);
    state.SettingsUnread = true;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    report(onError, r.error == EACCES ? ErrorCodes::PermissionDenied : ErrorCodes::fromFile(file));
}

void SaveSettings(const AppState& state, const ErrorSink& onError)
{
    if (!QDir().mkpath(folder())) {
        report(onError, ErrorCodes::PathNotFound, QStringLiteral(": ") + folder());
        return;
    }
    const QString path = filePath();
    const QFileInfo target(path);
    // Defaults written over a file that could not be read would lose the author's settings.
    // Once that file is gone, nothing is lost by writing.
    if (state.SettingsUnread && (target.exists() || target.isSymLink())) {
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
    const QByteArray bytes = fileBytes(values(state));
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
