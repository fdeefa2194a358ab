#include "core/Settings.h"

#include "core/ErrorCodes.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Settings {
namespace {

constexpr int LineCount = 13;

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

// The file is single-byte Windows-1252; a value that code page cannot hold (a path with
// other scripts) makes the file UTF-8 instead of losing characters.
QString decodeFile(const QByteArray& bytes)
{
    const bool highBytes = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (highBytes) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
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
    return text.toUtf8();
}

void report(const ErrorSink& onError, int number)
{
    if (onError)
        onError(number, ErrorCodes::description(number));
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
        text += v + QStringLiteral("\r\n");
    return text;
}

void LoadSettings(AppState& state, const ErrorSink& onError)
{
    QFile file(filePath());
    if (!file.exists()) {
        state.BrowserPaths = {};
        state.DocInitDefaults = {};
        const char* defaults[] = {"SI", "SI", "SI", "SI", "NO", "SI"};
        for (int i = 1; i <= 6; ++i)
            state.OptionFlags[i] = QString::fromLatin1(defaults[i - 1]);
        SaveSettings(state, onError);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        report(onError, ErrorCodes::fromFile(file));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        report(onError, ErrorCodes::fromFile(file));
    setValues(state, readLines(decodeFile(bytes), LineCount));
}

void SaveSettings(const AppState& state, const ErrorSink& onError)
{
    if (!QDir().mkpath(folder())) {
        report(onError, ErrorCodes::PathNotFound);
        return;
    }
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        report(onError, ErrorCodes::fromFile(file));
        return;
    }
    const QByteArray bytes = encodeFile(fileText(state));
    if (file.write(bytes) != bytes.size() || !file.flush())
        report(onError, ErrorCodes::fromFile(file));
}

}  // namespace Settings
