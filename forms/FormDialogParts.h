#pragma once

#include "kit/DialogKit.h"

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

// The parts the form element dialogs (buttons, text fields, option and check boxes) share.
namespace FormDialogParts {

// One option per kind in a frame titled `title` (TipoOpt_<i>), in `rows` rows; the group numbers
// them from 0.
QGroupBox* addKindOptions(QDialog& dialog, const QString& title,
                          std::initializer_list<QString> kinds, int rows, QButtonGroup*& group);

// One labelled line edit per caption, a row each from the top of `grid`: the edits are
// ControlTxt_<i>, the labels DescLbl_<i> (given to `labels` when it is not null). The first edit
// is wide enough for a long name.
void addLabelledEdits(QDialog& dialog, QGridLayout& grid, std::initializer_list<QString> captions,
                      QLineEdit** edits, QLabel** labels = nullptr);

// Keeps `label` as wide as the widest of the captions it takes by kind, so that the dialog does
// not change size (and move its buttons) when the kind changes.
void reserveCaptions(QLabel* label, std::initializer_list<QString> captions);

// The bottom row: the "Inserisci Tag <FORM>" tick (InsFormChk), then OK and Cancel.
struct FormTagRow {
    QBoxLayout* row = nullptr;
    QCheckBox* insertForm = nullptr;
    DialogKit::OkCancel buttons;
};
FormTagRow addFormTagRow(QDialog& dialog);

}  // namespace FormDialogParts
