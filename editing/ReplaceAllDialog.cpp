/*
 * Builds the replace-all dialog over the document text it is given at construction. When OK is
 * clicked, the replacement is computed on that text from the two fields and stored as the dialog's
 * result before the dialog is accepted. Only the OK button is connected here. Cancel comes from
 * the pair DialogKit adds. The fields are read only at the moment OK is clicked.
 */
#include "editing/ReplaceAllDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "editing/ReplaceText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ReplaceAllDialog::ReplaceAllDialog(QString document, QWidget* parent)
    : ResultDialog(parent)
    , document_(std::move(document))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Sostituisci testo"));
    build();
    // Centering comes after build(), once the widgets and the fixed-size layout are in place.
    DialogKit::centerOnScreen(*this);
}

namespace {

QLabel* addLabel(QWidget* parent, QBoxLayout* layout, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    layout->addWidget(label);
    return label;
}

QLineEdit* addField(QWidget* parent, QBoxLayout* layout, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumWidth(320);
    // Each field selects its whole text on focus. The 320-pixel minimum keeps it wide in a window
    // of fixed size.
    DialogKit::selectAllOnFocus(field);
    layout->addWidget(field);
    return field;
}

QGroupBox* buildNote(QWidget* parent)
{
    auto* frame = new QGroupBox(QStringLiteral("Attenzione: "), parent);
    frame->setObjectName(QStringLiteral("NotaFra"));
    // The style sheets are scoped to the frame's object name. The note label sets the weight back
    // to normal, so only the title stays bold, in dark red.
    frame->setStyleSheet(QStringLiteral("QGroupBox#NotaFra { font-weight: bold; }"
                                        "QGroupBox#NotaFra::title { color: #8B0000; }"));
    auto* note = new QLabel(
        QString::fromUtf8("Una volta effettuata la sostituzione non sarà più possibile il "
                          "ripristino in automatico del testo precedente."),
        frame);
    note->setObjectName(QStringLiteral("NoteLbl"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("font-weight: normal;"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(note);
    return frame;
}

}  // namespace

void ReplaceAllDialog::build()
{
    auto* layout = new QVBoxLayout(this);
    QLabel* findLabel = addLabel(this, layout, QStringLiteral("StringsLbl_0"),
                                 QStringLiteral("Testo da trovare nel documento..."));
    TxtToFind_ = addField(this, layout, QStringLiteral("TxtToFind"));
    // With a buddy set, the label's access key moves focus to its field.
    findLabel->setBuddy(TxtToFind_);
    QLabel* replaceLabel = addLabel(this, layout, QStringLiteral("StringsLbl_1"),
                                    QString::fromUtf8("...che sarà sostituito con il seguente:"));
    TxtToSost_ = addField(this, layout, QStringLiteral("TxtToSost"));
    replaceLabel->setBuddy(TxtToSost_);
    layout->addSpacing(4);
    auto* row = new QHBoxLayout;
    // The note takes the stretch of the row, and the OK/Cancel pair sits at the bottom of its
    // column on the right.
    row->addWidget(buildNote(this), 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    auto* pair = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, pair);
    buttons->addLayout(pair);
    row->addLayout(buttons);
    layout->addLayout(row);
    // SetFixedSize makes the window take its layout's size hint and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(okCancel.ok, &ImageButton::clicked, this, &ReplaceAllDialog::replaceAndClose);
    DialogKit::chainTabOrder({TxtToFind_, TxtToSost_, okCancel.ok, okCancel.cancel});
}

void ReplaceAllDialog::replaceAndClose()
{
    // The result is set only here, so a dialog closed without OK never has one.
    setResultText(ReplaceEveryOccurrence(document_, {TxtToFind_->text(), TxtToSost_->text()}));
    accept();
}
