/*
 * Provides widget builders the form element dialogs share. Each parents its widgets to the given
 * dialog and gives them the same object names in every dialog. addKindOptions fills a frame with
 * numbered radio buttons, addLabelledEdits fills grid rows with caption and edit pairs, and
 * reserveCaptions fixes a label's width over several captions. addFormTagRow makes the bottom row
 * with the FORM tick, OK and Cancel. The caller places the returned frame and row in its own
 * layout.
 */
#include "forms/FormDialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace FormDialogParts {

QGroupBox* addKindOptions(QDialog& dialog, const QString& title,
                          std::initializer_list<QString> kinds, int rows, QButtonGroup*& group)
{
    auto* frame = new QGroupBox(title, &dialog);
    auto* grid = new QGridLayout(frame);
    // Parented to the dialog rather than the frame, since a button group is not a widget. Its ids,
    // from 0 upward, are what checkedId returns.
    group = new QButtonGroup(&dialog);
    int i = 0;
    for (const QString& kind : kinds) {
        auto* option = new QRadioButton(kind, frame);
        option->setObjectName(QStringLiteral("TipoOpt_%1").arg(i));
        group->addButton(option, i);
        // Fills column by column: with rows 2 and four kinds, ids 0 and 1 go in column 0 (rows 0
        // and 1), and ids 2 and 3 go in column 1. rows must not be 0.
        grid->addWidget(option, i % rows, i / rows);
        ++i;
    }
    return frame;
}

void addLabelledEdits(QDialog& dialog, QGridLayout& grid, std::initializer_list<QString> captions,
                      QLineEdit** edits, QLabel** labels)
{
    int i = 0;
    for (const QString& caption : captions) {
        // edits must have a slot for each caption, and so must labels when it is given.
        edits[i] = new QLineEdit(&dialog);
        edits[i]->setObjectName(QStringLiteral("ControlTxt_%1").arg(i));
        auto* label = new QLabel(caption, &dialog);
        label->setObjectName(QStringLiteral("DescLbl_%1").arg(i));
        label->setBuddy(edits[i]);
        if (labels)
            labels[i] = label;
        grid.addWidget(label, i, 0);
        grid.addWidget(edits[i], i, 1);
        ++i;
    }
    // Assumes at least one caption, since edits[0] is read here.
    edits[0]->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(u'M') * 18);
}

void reserveCaptions(QLabel* label, std::initializer_list<QString> captions)
{
    // The current text is kept so it can be restored after measuring.
    const QString shown = label->text();
    int width = 0;
    for (const QString& caption : captions) {
        label->setText(caption);
        // Each caption is set only long enough to take its size hint, and the widest wins. The
        // shown text counts only if it is one of the captions.
        width = std::max(width, label->sizeHint().width());
    }
    label->setText(shown);
    label->setMinimumWidth(width);
}

FormTagRow addFormTagRow(QDialog& dialog)
{
    FormTagRow parts;
    parts.insertForm = new QCheckBox(QStringLiteral("Inserisci Tag \"<FORM>\""), &dialog);
    parts.insertForm->setObjectName(QStringLiteral("InsFormChk"));
    // No parent: the caller's layout takes ownership when it adds this one.
    parts.row = new QHBoxLayout;
    parts.row->addWidget(parts.insertForm);
    parts.buttons = DialogKit::addOkCancel(dialog, parts.row);
    return parts;
}

}  // namespace FormDialogParts
