#pragma once

#include "core/DocumentCodec.h"
#include "core/FileNames.h"

#include <QString>
#include <functional>

class Platform;
class QWidget;

// The program's one open-file dialog, used by the document commands and every browse button.
// An empty title gives "Apertura file...". A name that does not exist yet may be chosen after
// the dialog has asked whether to create it (nothing is created). Returns the name in `form`,
// or "" when cancelled.
QString ChooseFile(Platform& platform, const FileFilters& filter, const QString& defaultName,
                   const QString& defaultExtension, ResultForm form, QWidget* owner,
                   const QString& title);

// The save dialog ("ZenfoEditor: Salva...") with the second filter selected, proposing
// `defaultName` or "Senza Titolo". Choosing an existing file asks before replacing it; "No"
// shows the dialog again. Returns the full path, or "" when cancelled.
QString FileToSave(Platform& platform, const FileFilters& filter, QWidget* owner,
                   const QString& defaultName);

// Loads the file at `path` into `box` (the document editor or another window's text box).
// An existing file that cannot be read gives "Errore nell'apertura del file:" and changes
// nothing; a name that does not exist gives an empty text carrying that name. When the box
// holds text, the confirmation of message 9003 comes first and Cancel changes nothing.
// On success the box holds the text, `name` the path, `encoding` (if given) the
// file's encoding, `showName` (if given) receives the file name for the caption, and true is
// returned. Clearing the modified flag is the caller's business: only the document has one.
bool DisplayFile(Platform& platform, const QString& path, QWidget* box, QWidget* window,
                 QString& name, DocumentEncoding* encoding = nullptr,
                 const std::function<void(const QString&)>& showName = {});

// Writes `text` to `path` in `encoding`, ended by one line break in the text's own form (CR LF
// for a text without any) unless it already ends with one; an empty text stays empty. Written
// atomically: until the new file is complete the old one stays as it was. A failure shows
// "Errore nel salvataggio del file:" once, with the reason and what the author can do, and returns
// false.
bool SaveTextFile(Platform& platform, QWidget* owner, const QString& path, const QString& text,
                  const DocumentEncoding& encoding = {});
// SaveTextFile of the text of `box`; from an editor, written straight from its own text, and the
// final line break in the editor's line-end form.
bool SaveBoxText(Platform& platform, QWidget* owner, const QString& path, QWidget* box,
                 const DocumentEncoding& encoding = {});

// The text of a text box (QsciScintilla, QPlainTextEdit, QTextEdit or QLineEdit).
QString TextOfBox(const QWidget* box);
