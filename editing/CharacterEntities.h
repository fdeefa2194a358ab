#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// Accented letters and special characters as HTML character entity references.

// The entity typed in place of `typed` while "Accentate da Tastiera" is on ("è" gives
// "&egrave;"); "" for every character that goes in as it is.
QString TypedEntity(QChar typed);

// What typing `typed` inserts while the conversion is on: each of the seven accented letters
// as its entity, every other character unchanged. An input method may commit several
// characters at once.
QString ConvertTyped(QStringView typed);

// "à", "è", "é", "ì", "ò", "ù" replaced by their entities in the whole text; "ç" and the
// capitals stay. One pass; the text comes back shared when nothing changes.
QString ReplaceAccentedVowels(const QString& text);

// Every "&" replaced by "&amp;", then every double quote by "&quot;" (the ampersands the
// second step writes are not replaced again). One pass, markup included.
QString ReplaceAmpersandsAndQuotes(const QString& text);

// One button of the character palette: its caption, the entity it inserts, the one it
// inserts with Shift alone held, and its cell in the two-column grid.
struct PaletteButton {
    QString caption;
    QString entity;
    QString shiftEntity;
    int row;
    int column;
    int columnSpan;
};

// The palette's 31 buttons, index 0 to 30.
const QList<PaletteButton>& PaletteButtons();

// The entity button `index` inserts; `shiftAlone` is true when Shift was held without Ctrl
// or Alt. "" for an index outside the palette.
QString PaletteEntity(int index, bool shiftAlone);
