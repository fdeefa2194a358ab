/*
 * Builds and runs the municipality data dialog: nine line edits in a fixed order (name, file base,
 * three figures, four distances), the emblem box and two buttons. The constructor builds the
 * widgets once, and every `showEvent` empties the fields again. `confirm` copies field i into slot
 * i of `data_.municipality` and the box into the `NoEmblem` slot, then accepts. Leaving the name
 * field rewrites the file-name field, and the tab order runs through the fields before the box and
 * the buttons.
 */
#include "sites/MunicipalityDataDialog.h"

#include "sites/SiteData.h"
#include "core/TextOps.h"
#include "kit/DialogKit.h"
#include "kit/EventHook.h"
#include "sites/MunicipalityPages.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Field(QWidget* parent, int index, int chars)
{
    auto* field = new QLineEdit(parent);
    // The object name carries the index, so DolTxt_3 is the altitude field and DolTxt_8 is the
    // Leuca distance.
    field->setObjectName(QStringLiteral("DolTxt_%1").arg(index));
    // The minimum width is `chars` average character widths: 36 for each name field, 5 for each
    // distance.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * chars);
    DialogKit::selectAllOnFocus(field);
    return field;
}

// Runs `action` when the author leaves `field` for another control of the dialog; switching to
// another window is not leaving the field.
void OnLeave(QLineEdit* field, std::function<void()> action)
{
    new EventHook(field, [action = std::move(action)](QEvent* e) {
        // Only focus-out events count. A window switch (ActiveWindowFocusReason) or a popup taking
        // focus (PopupFocusReason) does not run `action`.
        if (e->type() != QEvent::FocusOut)
            return;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            action();
    });
}

QLabel* Label(const QString& text, QLineEdit* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

MunicipalityDataDialog::MunicipalityDataDialog(SiteData& site, QWidget* parent)
    : QDialog(parent)
    , data_(site)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Inserimento dati Paese per D.O.L."));
    // This one keeps its close box, which stores nothing.
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    // `clearFields` runs after `build` because it uses the widgets `build` creates.
    build();
    clearFields();
}

void MunicipalityDataDialog::build()
{
    static const char* const labels[5] = {"Nome del Comune", "Nome files per il comune",
                                          "Abitanti:", "Alt. (s.l.m.)", "Estens."};
    // The widths follow the index order of `DolTxt_`.
    const int widths[9] = {36, 36, 9, 7, 7, 5, 5, 5, 5};
    for (int i = 0; i < 9; ++i)
        DolTxt_[i] = Field(this, i, widths[i]);

    auto* names = new QGridLayout;
    // Fields 0 and 1 share a grid so their labels line up.
    for (int i = 0; i < 2; ++i) {
        names->addWidget(Label(QString::fromUtf8(labels[i]), DolTxt_[i], this), i, 0);
        names->addWidget(DolTxt_[i], i, 1);
    }
    auto* figures = new QHBoxLayout;
    // Fields 2 to 4 use `labels[2]` to `labels[4]` and sit in one row, each followed by 8 pixels
    // of space.
    for (int i = 2; i < 5; ++i) {
        figures->addWidget(Label(QString::fromUtf8(labels[i]), DolTxt_[i], this));
        figures->addWidget(DolTxt_[i]);
        figures->addSpacing(8);
    }
    figures->addStretch(1);

    StemmaChk_ = new QCheckBox(QStringLiteral("L'effigie del comune NON è disponibile."), this);
    StemmaChk_->setObjectName(QStringLiteral("StemmaChk"));
    OkCmd_ = new QPushButton(QStringLiteral("Ok"), this);
    OkCmd_->setObjectName(QStringLiteral("OkCmd"));
    AbortCmd_ = new QPushButton(QStringLiteral("Abort"), this);
    AbortCmd_->setObjectName(QStringLiteral("AbortCmd"));
    connect(OkCmd_, &QPushButton::clicked, this, &MunicipalityDataDialog::confirm);
    connect(AbortCmd_, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses "Ok", which takes the focus first: the rules above run for the field left.
    DialogKit::setKeyButtons(*this, OkCmd_, AbortCmd_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StemmaChk_);
    buttons->addStretch(1);
    buttons->addWidget(OkCmd_);
    buttons->addWidget(AbortCmd_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(names);
    main->addLayout(figures);
    main->addLayout(buildDistances());
    main->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // The file names follow the municipality's name, in lower case.
    OnLeave(DolTxt_[0],
            [this] { DolTxt_[1]->setText(ChangeCase(DolTxt_[0]->text(), LetterCase::Lower)); });
    // Leaving the file-name field lower-cases what was typed there. Leaving the name field
    // overwrites any file name typed before.
    OnLeave(DolTxt_[1],
            [this] { DolTxt_[1]->setText(ChangeCase(DolTxt_[1]->text(), LetterCase::Lower)); });
    DialogKit::chainTabOrder({DolTxt_[0], DolTxt_[1], DolTxt_[2], DolTxt_[3], DolTxt_[4],
                              DolTxt_[5], DolTxt_[6], DolTxt_[7], DolTxt_[8], StemmaChk_, OkCmd_,
                              AbortCmd_});
}

QLayout* MunicipalityDataDialog::buildDistances()
{
    auto* frame = new QGroupBox(QStringLiteral("Distanze della località da:"), this);
    auto* grid = new QGridLayout(frame);
    static const char* const places[4] = {"Lecce", "Maglie", "Gallipoli", "Leuca"};
    for (int k = 0; k < 4; ++k) {
        // Two places per row, three columns each (label, field, "Km"). For example k = 3 (Leuca)
        // goes to row 1, columns 3 to 5, with field `DolTxt_[8]`.
        grid->addWidget(Label(QString::fromLatin1(places[k]), DolTxt_[5 + k], frame), k / 2,
                        (k % 2) * 3);
        grid->addWidget(DolTxt_[5 + k], k / 2, (k % 2) * 3 + 1);
        grid->addWidget(new QLabel(QStringLiteral("Km"), frame), k / 2, (k % 2) * 3 + 2);
    }
    grid->setHorizontalSpacing(6);

    // Reference distances for the author.
    auto* reference = new QVBoxLayout;
    for (const char* line : {"Distanze principali:", "Lecce-Maglie 23Km", "Maglie-Leuca 38Km",
                             "Maglie-Gallipoli 29Km"})
        reference->addWidget(new QLabel(QString::fromLatin1(line), this));
    reference->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(frame);
    row->addSpacing(12);
    row->addLayout(reference);
    row->addStretch(1);
    return row;
}

void MunicipalityDataDialog::clearFields()
{
    for (QLineEdit* field : DolTxt_)
        field->clear();
    // A checked box means the emblem is not available, so unless the author unchecks it, "1" is
    // stored.
    StemmaChk_->setChecked(true);
}

void MunicipalityDataDialog::confirm()
{
    for (int i = 0; i < 9; ++i)
        data_.municipality[i] = DolTxt_[i]->text();
    data_.municipality[Municipality::NoEmblem] = StemmaChk_->isChecked() ? QStringLiteral("1")
                                                                         : QStringLiteral("0");
    accept();
}

void MunicipalityDataDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Never shows the stored values: each activation starts empty.
    clearFields();
    DialogKit::centerOnScreen(*this);
    DolTxt_[0]->setFocus();
}
