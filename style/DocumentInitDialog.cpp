/*
 * Collects author, title, description and keywords in a modal dialog and, on OK, turns them into
 * the page skeleton through DocInitSkeleton, which becomes the dialog's result text. The
 * constructor builds the widgets first and only then fills them from the saved defaults in
 * settings_.docInit. Enter walks through the four fields and confirms in the last one, as OK does.
 * confirm can also store the values as new defaults and save the settings through the error sink
 * passed in. Each time the window is shown it is centred and the first field takes the focus.
 */
#include "style/DocumentInitDialog.h"

#include "kit/ImageButton.h"
#include "kit/EditorOps.h"
#include "kit/DialogKit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DocumentInitDialog::DocumentInitDialog(EditorSettings& settings,
                                       Settings::ErrorSink onSettingsError, QWidget* parent)
    : ResultDialog(parent)
    , settings_(settings)
    , onSettingsError_(std::move(onSettingsError))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Inizializza Documento"));
    build();
    // The fields are filled only here, after build(), because InitTxt_ holds null pointers until
    // build() creates the line edits; the order of `shown` matches the order of the captions.
    const DocInitDefaults& d = settings_.docInit;
    const QString shown[4] = {d.author, d.title, d.description, d.keywords};
    for (int i = 0; i < 4; ++i)
        InitTxt_[i]->setText(shown[i]);
}

void DocumentInitDialog::build()
{
    static const char* const captions[4] = {"Autore del Documento", "Titolo",
                                            "Descrizione del contenuto",
                                            "Keywords (per i motori di ricerca)"};
    auto* form = new QVBoxLayout;
    form->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setObjectName(QStringLiteral("InitLbl_%1").arg(i));
        InitTxt_[i] = new QLineEdit(this);
        InitTxt_[i]->setObjectName(QStringLiteral("InitTxt_%1").arg(i));
        // Each field is at least about 60 average characters wide.
        InitTxt_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
        label->setBuddy(InitTxt_[i]);
        DialogKit::selectAllOnFocus(InitTxt_[i]);
        // Six pixels separate each caption/field pair from the one above it; nothing goes before
        // the first.
        if (i > 0)
            form->addSpacing(6);
        form->addWidget(label);
        form->addWidget(InitTxt_[i]);
        // Enter moves on to the next field; in the last one it confirms.
        DialogKit::onEnter(InitTxt_[i], [this, i] {
            // Fields 0 to 2 hand the focus to the next field, and field 3 runs the same confirm()
            // as the OK button.
            if (i < 3)
                InitTxt_[i + 1]->setFocus();
            else
                confirm();
            return true;
        });
    }

    SalvaChk_ = new QCheckBox(QStringLiteral("Conserva impostazioni per altri documenti"), this);
    SalvaChk_->setObjectName(QStringLiteral("SalvaChk"));
    // OK and Cancel on a row of their own, as in the other dialogs.
    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &DocumentInitDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addSpacing(6);
    main->addWidget(SalvaChk_);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the fields top to bottom, then the checkbox, OK and Cancel.
    setTabOrder(InitTxt_[0], InitTxt_[1]);
    setTabOrder(InitTxt_[1], InitTxt_[2]);
    setTabOrder(InitTxt_[2], InitTxt_[3]);
    setTabOrder(InitTxt_[3], SalvaChk_);
    setTabOrder(SalvaChk_, okCancel.ok);
    setTabOrder(okCancel.ok, okCancel.cancel);
}

DocInitFields DocumentInitDialog::fields() const
{
    return {InitTxt_[0]->text(), InitTxt_[1]->text(), InitTxt_[2]->text(), InitTxt_[3]->text()};
}

void DocumentInitDialog::confirm()
{
    const DocInitFields values = fields();
    // Only with the checkbox ticked are the four values copied into the settings and saved;
    // otherwise the stored defaults stay as they were and only this page gets the values.
    if (SalvaChk_->isChecked()) {
        settings_.docInit = {values.author, values.title, values.description, values.keywords};
        Settings::SaveSettings(settings_, onSettingsError_);
    }
    // The result text is set before accept(), so it is already in place when the dialog closes.
    setResultText(DocInitSkeleton(values));
    accept();
}

void DocumentInitDialog::showEvent(QShowEvent* event)
{
    // The base handler runs first; after it the window is centred, and focus goes to the author
    // field on every show.
    QDialog::showEvent(event);
    DialogKit::centerOnScreen(*this);
    InitTxt_[0]->setFocus();
}
