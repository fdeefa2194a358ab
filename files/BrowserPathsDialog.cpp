/*
 * Builds the browser-paths dialog, with one read-only row per browser in a grid. Each row has a
 * "..." button that opens a file chooser and writes the chosen path straight into the settings
 * array, which the dialog holds by reference. Rows are added in order, and each returns its button
 * so that the next row's field follows it in the tab chain. The chain ends with OK and Cancel.
 * Each path is already stored when its file chooser closes, so closing the dialog changes nothing
 * further.
 */
#include "files/BrowserPathsDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "core/Settings.h"
#include "kit/EditorOps.h"
#include "files/BrowserLaunch.h"
#include "kit/FileDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One label per browser, indexed like the paths array.
const char* const Labels[] = {
    "Percorso di MS Internet Explorer:", "Persorso di Netscape navigator:",
    "Persorso di altro programma usato:"};

// Makes per-row object names from a base and the row index, so that the widgets of each row have
// distinct names.
QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}
}  // namespace

BrowserPathsDialog::BrowserPathsDialog(std::array<QString, 3>& paths, Platform& platform,
                                       QWidget* parent)
    : QDialog(parent)
    , paths_(paths)
    , platform_(platform)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Percorso Browsers usati"));

    auto* frame = new QGroupBox(
        QStringLiteral("Inserire i percorsi dei programmi di Browsing usati: "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    QWidget* previous = nullptr;
    // `previous` carries the last widget of each row into the next row, so the tab order runs
    // field, button, field, button down the rows.
    for (int i = 0; i < 3; ++i)
        previous = addPathRow(grid, i, previous);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &QDialog::accept);
    // The last row's button leads on to OK, then Cancel.
    DialogKit::chainTabOrder({previous, okCancel.ok, okCancel.cancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BrowserPathsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred after the base class has shown it.
    DialogKit::centerOnScreen(*this);
}

QWidget* BrowserPathsDialog::addPathRow(QGridLayout* grid, int i, QWidget* previous)
{
    QWidget* frame = grid->parentWidget();
    auto* label = new QLabel(QString::fromUtf8(Labels[i]), frame);
    label->setObjectName(indexed("PathLbl", i));
    auto* field = new QLineEdit(paths_[i], frame);
    field->setObjectName(indexed("PathTxt", i));
    // What the field shows is the path in force; only "..." changes it.
    field->setReadOnly(true);
    // About 48 average characters wide, so that a typical path fits without scrolling.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 48);
    DialogKit::selectAllOnFocus(field);
    label->setBuddy(field);
    auto* button = new QPushButton(QStringLiteral("..."), frame);
    button->setObjectName(indexed("BrowCmd", i));
    // The button is three times the width of its "..." text.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    // `i` is captured by value, so each button browses its own row.
    connect(button, &QPushButton::clicked, this, [this, i] { browse(i); });
    // Each browser takes three grid rows: a 6-pixel spacer at 3i-1 (for every row but the first),
    // the label at 3i, and the field and button at 3i+1. For i = 2 that gives spacer 5, label 6
    // and field 7.
    if (i > 0)
        grid->addItem(new QSpacerItem(0, 6), 3 * i - 1, 0);
    grid->addWidget(label, 3 * i, 0, 1, 2);
    grid->addWidget(field, 3 * i + 1, 0);
    grid->addWidget(button, 3 * i + 1, 1);
    pathTxt_[i] = field;
    if (previous)
        setTabOrder(previous, field);
    setTabOrder(field, button);
    return button;
}

void BrowserPathsDialog::browse(int index)
{
    // Asks for a full path, using this browser's proposed name and the platform's program filter
    // and extension.
    const QString path = ChooseFile(platform_, BrowserLaunch::ProgramFilter(),
                                    BrowserLaunch::ProgramDefaultName(index),
                                    BrowserLaunch::ProgramDefaultExtension(), ResultForm::FullPath,
                                    this, QStringLiteral("Percorso Browsers..."));
    // A cancelled dialog empties the path: the one way to take a browser off the list.
    paths_[index] = path;
    // The field is updated together with the setting, so it always shows the path in force.
    pathTxt_[index]->setText(path);
}
