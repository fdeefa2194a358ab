#pragma once

#include <QList>
#include <QString>

// The text side of the insert-text window: its captions, its button strip and what becomes of
// its file path after "Apri" and "Salva".

// "Inserimento testo:" and the file name of `path` (nothing when there is no path).
QString InsTxtCaption(const QString& path);
// "Editor Html: " and the file name: the caption right after a file was opened or saved.
QString InsTxtFileCaption(const QString& path);

enum class InsTxtAction { Exit, Open, Save, Cut, Copy, Paste, FontBigger, FontSmaller, FontKind };

// One button of the strip: the odd index of InsImg, its two pictures, its tooltip string and
// the group it stands in (exit; open and save; clipboard; fonts).
struct InsTxtButton {
    int index;
    int pressedPicture;
    int raisedPicture;
    int tooltip;
    int group;
    InsTxtAction action;
};
const QList<InsTxtButton>& InsTxtButtons();

// The path after "Apri": a cancelled dialog (`chosen` is "") forgets the path; a file that was
// read becomes the path; a refused confirmation or a failed read keeps the old one, so "Salva"
// never writes over a file whose text was not loaded.
QString PathAfterOpen(const QString& current, const QString& chosen, bool loaded);

// The path after "Salva" wrote to `target`: the target when the write succeeded; otherwise the
// path before (so a name the save dialog had just given is forgotten).
QString PathAfterSave(const QString& current, const QString& target, bool saved);
