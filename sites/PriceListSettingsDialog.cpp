/*
 * Edits the five picture paths in SiteData.priceIcons through a modal dialog. The constructor
 * builds the grid and fills each field from the data, and each "..." button fills its own field
 * from a file chooser. "Ok" writes the trimmed fields back and accepts. Nothing reaches the data
 * before confirm runs, so "Annulla" leaves the stored paths as they were.
 */
#include "sites/PriceListSettingsDialog.h"

#include "kit/FileDialogs.h"
#include "sites/SiteData.h"
#include "kit/DialogKit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PriceListSettingsDialog::PriceListSettingsDialog(SiteData& site, Platform& platform,
                                                 QWidget* parent)
    : QDialog(parent)
    , data_(site)
    , platform_(platform)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Parametri listino"));
    build();
    // build must come first because it creates the fields; field i shows priceIcons[i], in the
    // PriceIcon order.
    for (int i = 0; i < 5; ++i)
        ListTxt_[i]->setText(data_.priceIcons[i]);
}

void PriceListSettingsDialog::build()
{
    static const char* const labels[5] = {
        "Immagine per telefono - @tele@", "Immagine Disponib. OK - @ok@",
        "Immagine per NO dispon.- @no@", "Immagine per informaz. - @info@",
        "Immagine novità - @new@"};
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // Each picture takes two grid rows. Row 2i holds its label across both columns, and row 2i+1
    // holds the field and its button; picture 3, for example, has its label on row 6 and its field
    // on row 7.
    for (int i = 0; i < 5; ++i) {
        ListTxt_[i] = new QLineEdit(this);
        ListTxt_[i]->setObjectName(QStringLiteral("ListTxt_%1").arg(i));
        ListTxt_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        auto* label = new QLabel(QString::fromUtf8(labels[i]), this);
        label->setBuddy(ListTxt_[i]);
        // Every label but the first gets 6 pixels above it, which sets each picture's group apart
        // from the one before.
        label->setContentsMargins(0, i > 0 ? 6 : 0, 0, 0);
        SfogliaImg_[i] = new QPushButton(QStringLiteral("..."), this);
        SfogliaImg_[i]->setObjectName(QStringLiteral("SfogliaImg_%1").arg(i));
        // With auto-default off, a "..." button never becomes the dialog's default button for
        // Enter when it takes focus.
        SfogliaImg_[i]->setAutoDefault(false);
        SfogliaImg_[i]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
        // i is captured by value, so each button opens the chooser for its own field.
        connect(SfogliaImg_[i], &QPushButton::clicked, this, [this, i] { browse(i); });
        grid->addWidget(label, 2 * i, 0, 1, 2);
        grid->addWidget(ListTxt_[i], 2 * i + 1, 0);
        grid->addWidget(SfogliaImg_[i], 2 * i + 1, 1);
    }

    OkCmd_ = new QPushButton(QStringLiteral("Ok"), this);
    OkCmd_->setObjectName(QStringLiteral("OkCmd"));
    AbortCmd_ = new QPushButton(QStringLiteral("Annulla"), this);
    AbortCmd_->setObjectName(QStringLiteral("AbortCmd"));
    connect(OkCmd_, &QPushButton::clicked, this, &PriceListSettingsDialog::confirm);
    connect(AbortCmd_, &QPushButton::clicked, this, &QDialog::reject);
    DialogKit::setKeyButtons(*this, OkCmd_, AbortCmd_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkCmd_);
    buttons->addWidget(AbortCmd_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(6);
    main->addLayout(buttons);
    // The dialog is fixed to its layout's size hint and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    QList<QWidget*> order;
    for (int i = 0; i < 5; ++i)
        order << ListTxt_[i] << SfogliaImg_[i];
    order << OkCmd_ << AbortCmd_;
    // Tab moves from each field to its button and then to the next field, ending with Ok and
    // Annulla; each widget is chained to the one before it.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

void PriceListSettingsDialog::browse(int index)
{
    const FileFilters filters{{QStringLiteral("immagini GIF"), QStringLiteral("*.gif")},
                              {QStringLiteral("immagini JPEG"), QStringLiteral("*.jpg")},
                              {QStringLiteral("All Files"), QStringLiteral("*.*")}};
    const QString name = ChooseFile(platform_, filters, QString(), QStringLiteral("*.gif"),
                                    ResultForm::NameAlone, this, QString());
    // A cancelled file dialog keeps the path the field holds.
    if (!name.isEmpty())
        ListTxt_[index]->setText(name);
}

void PriceListSettingsDialog::confirm()
{
    // Each field is stored trimmed, and a blank field stores an empty path.
    for (int i = 0; i < 5; ++i)
        data_.priceIcons[i] = ListTxt_[i]->text().trimmed();
    accept();
}

void PriceListSettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DialogKit::centerOnScreen(*this);
    // The first field gets focus each time the dialog is shown, after the base handling and the
    // centring.
    ListTxt_[0]->setFocus();
}
