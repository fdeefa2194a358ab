#pragma once

#include <QList>
#include <QString>

// Diagnostics of a page by the HTML checker library, read against the page's own doctype (an
// HTML 4.01 Transitional page may use FONT, a Frameset page FRAMESET). The page is only read.
struct PageProblem {
    enum class Level { Warning, Error };
    int line = 0;    // 1-based; 0 when the message is about the whole page
    int column = 0;  // 1-based
    Level level = Level::Warning;
    QString key;      // the checker's message key, "MISSING_ENDTAG_FOR"
    QString message;  // Italian where the message is a common one, else the checker's own
};

// Safe to call from a worker thread: each call has its own checker state.
QList<PageProblem> ValidateHtml(const QString& page);

// The Italian text of a message key with its arguments, or "" for a key without one.
QString ItalianProblemText(const QString& key, const QStringList& arguments);
