/*
 * A dialog that lets the author type an anchor name while it lists, sorted and ignoring case, the
 * anchor names the document already has. OK or Enter turns the typed name into an anchor tag,
 * which becomes the dialog's result text. The dialog is centred on its parent each time it is
 * shown.
 */
#include "elements/AnchorDialog.h"

#include "elements/AnchorScan.h"
#include "elements/LinkMarkup.h"
#include "kit/DialogKit.h"
#include "kit/EditorOps.h"
#include "kit/ImageButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

// The returned function keeps only the editor pointer and rescans the current text at each call,
// so the editor must outlive it.
std::function<QStringList()> DocumentAnchorNames(const QsciScintilla* editor)
{
    return [editor] { return ListAnchors(DocumentText(editor)); };
}

AnchorDialog::AnchorDialog(const QStringList& anchorNames, QWidget* parent)
    : ResultDialog(parent)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Ancore su documento"));
    build();
    // The list is filled once, from the names passed in; later changes to the document are not
    // reflected.
    AncoreLst_->addItems(SortedAnchorNames(anchorNames));
    AncoraTxt_->setFocus();
}

void AnchorDialog::build()
{
    auto* ancoraFra = new QGroupBox(QStringLiteral("Digitare il nome dell'ancora: "), this);
    ancoraFra->setObjectName(QStringLiteral("AncoraFra"));
    AncoraTxt_ = new QLineEdit(ancoraFra);
    AncoraTxt_->setObjectName(QStringLiteral("AncoraTxt"));
    AncoraTxt_->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    DialogKit::selectAllOnFocus(AncoraTxt_);
    // Enter in the name field confirms, as OK does.
    DialogKit::onEnter(AncoraTxt_, [this] {
        confirm();
        return true;
    });
    (new QVBoxLayout(ancoraFra))->addWidget(AncoraTxt_);

    auto* ancoreFra = new QGroupBox(QStringLiteral("Ancore già presenti sul documento: "), this);
    ancoreFra->setObjectName(QStringLiteral("AncoreFra"));
    AncoreLst_ = new QListWidget(ancoreFra);
    AncoreLst_->setObjectName(QStringLiteral("AncoreLst"));
    AncoreLst_->setMinimumHeight(fontMetrics().height() * 8);
    (new QVBoxLayout(ancoreFra))->addWidget(AncoreLst_);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &AnchorDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addWidget(ancoraFra);
    main->addWidget(ancoreFra);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({AncoraTxt_, AncoreLst_, okCancel.ok, okCancel.cancel});
}

void AnchorDialog::setName(const QString& name)
{
    AncoraTxt_->setText(name);
}

void AnchorDialog::confirm()
{
    // With an empty name no result text is set, but the dialog is still accepted.
    if (!AncoraTxt_->text().isEmpty())
        setResultText(AnchorTag(AncoraTxt_->text()));
    accept();
}

void AnchorDialog::showEvent(QShowEvent* event)
{
    // The base handler runs first, then the dialog is centred on every show, not only the first
    // one.
    QDialog::showEvent(event);
    DialogKit::centerOnParent(*this);
}
