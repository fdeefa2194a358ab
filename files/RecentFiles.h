#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The documents opened last, most recent first, each with the caret's place when it was left.
// Kept in a file of its own beside the settings file, one document a line:
// line TAB index TAB path (UTF-8).
struct RecentFile {
    QString path;
    int line = 0;
    int index = 0;
};

// What one program did to the list since it last wrote it.
struct RecentChanges {
    QStringList added;         // the documents it put first, the oldest first
    QList<RecentFile> carets;  // the caret places it moved, one per document

    void setCaret(const QString& path, int line, int index);
    bool isEmpty() const { return added.isEmpty() && carets.isEmpty(); }
};

class RecentFiles final {
public:
    static constexpr int Most = 10;
    inline static const QString FileName = QStringLiteral("Recenti.txt");

    const QList<RecentFile>& entries() const { return entries_; }
    const RecentFile* find(const QString& path) const;

    // Puts `path` first, keeping its caret place; the eleventh document drops off. A path with
    // a line break is not listed.
    void add(const QString& path);
    // Remembers the caret of `path` when it is in the list.
    void setCaret(const QString& path, int line, int index);
    // Drops the documents whose file `exists` says is gone; true when any went.
    bool prune(const std::function<bool(const QString&)>& exists);

    // `changes` made on top of `written`, the list as it is in the file now: programs running at
    // once keep each other's documents and caret places.
    static RecentFiles merged(RecentFiles written, const RecentChanges& changes);

    QString text() const;
    static RecentFiles fromText(const QString& text);

    // The list file in `folder`; a missing or unreadable file is an empty list.
    static RecentFiles load(const QString& folder);
    // Writes it atomically; false when it could not be written.
    bool save(const QString& folder) const;
    // Writes `changes` on top of the list file in `folder`, without the documents `exists`
    // says are gone. One step that another program's write cannot come between; `written`
    // receives the list as written. False when it could not be written.
    static bool update(const QString& folder, const RecentChanges& changes,
                       const std::function<bool(const QString&)>& exists, RecentFiles& written);

    // The menu caption of entry `index`: "&1 pagina.htm" ... "1&0 pagina.htm".
    static QString caption(int index, const QString& path);
    // The captions of all entries. Documents of the same name are told apart by the fewest
    // folders before the name that differ: "&1 sito1/index.htm", "&2 sito2/index.htm".
    QStringList captions() const;

    // The name shown for each path: its file name, or, where other paths have that name too,
    // the last folders of its path, as few as tell it apart, and the name.
    static QStringList shownNames(const QStringList& paths);

private:
    QList<RecentFile> entries_;
};
