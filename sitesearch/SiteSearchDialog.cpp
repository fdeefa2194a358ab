/*
 * Builds the dialog shared by the site search and site replace commands, filled in from a
 * SiteSearchFields, and checks its fields when OK is pressed. accept reads every widget into a
 * fresh SiteSearchFields, then tests the pattern, the file list and the folder in that order. The
 * first field that fails gets a message and the focus, and the dialog stays open. Only when all
 * three pass is the folder made absolute and stored as the result. The folder is shown with native
 * separators and stored with forward slashes.
 */
#include "sitesearch/SiteSearchDialog.h"

#include "kit/DialogKit.h"
#include "platform/Platform.h"
#include "sitesearch/SiteFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog uses this for its window title, and refuse uses it for its message boxes, so both
// always match the command.
QString SiteSearchTitle(bool replace)
{
    return replace ? QStringLiteral("Sostituisci nel sito") : QStringLiteral("Cerca nel sito");
}

namespace {

// A checkbox with an object name, a caption and a starting state.
QCheckBox* makeTick(QWidget* parent, const QString& name, const QString& caption, bool on)
{
    auto* tick = new QCheckBox(caption, parent);
    tick->setObjectName(name);
    tick->setChecked(on);
    return tick;
}

// Fields get the same 360-pixel minimum width as the pattern combo box, so the form's columns line
// up.
QLineEdit* makeField(QWidget* parent, const QString& name, const QString& text)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setMinimumWidth(360);
    return field;
}

}  // namespace

SiteSearchDialog::SiteSearchDialog(Platform& platform, bool replace, const SiteSearchFields& fields,
                                   QWidget* parent)
    : QDialog(parent)
    , platform_(platform)
    , replace_(replace)
{
    setObjectName(ObjectName);
    setWindowTitle(SiteSearchTitle(replace));
    auto* form = new QFormLayout;
    // The combo box is editable with NoInsert, so typing and pressing OK never adds an entry to
    // it; its list is only the history passed in.
    pattern_ = new QComboBox(this);
    pattern_->setObjectName(QStringLiteral("CercaCmb"));
    pattern_->setEditable(true);
    pattern_->setInsertPolicy(QComboBox::NoInsert);
    pattern_->addItems(fields.history);
    // This runs after addItems, so the edit text is the given pattern and not the first history
    // item.
    pattern_->setEditText(fields.pattern);
    pattern_->setMinimumWidth(360);
    form->addRow(QStringLiteral("&Trova:"), pattern_);
    // In search mode replacement_ stays null, which is why accept checks it before reading it.
    if (replace) {
        replacement_ = makeField(this, QStringLiteral("SostituisciTxt"), fields.replacement);
        replacement_->setToolTip(
            QStringLiteral("Il testo che prende il posto di ogni corrispondenza. Con le "
                           "espressioni regolari \\0 è la corrispondenza, \\1...\\9 i gruppi."));
        form->addRow(QStringLiteral("Sostituisci c&on:"), replacement_);
    }
    auto* ticks = new QHBoxLayout;
    matchCase_ = makeTick(this, QStringLiteral("MatchCaseChk"),
                          QStringLiteral("Maiuscole/mi&nuscole"), fields.options.matchCase);
    wholeWord_ = makeTick(this, QStringLiteral("WholeWordChk"), QStringLiteral("Parola int&era"),
                          fields.options.wholeWord);
    regex_ = makeTick(this, QStringLiteral("RegexChk"), QStringLiteral("Espressione re&golare"),
                      fields.options.regex);
    regex_->setToolTip(QStringLiteral("Espressione regolare (ECMAScript), cercata riga per riga"));
    ticks->addWidget(matchCase_);
    ticks->addWidget(wholeWord_);
    ticks->addWidget(regex_);
    ticks->addStretch(1);
    form->addRow(QString(), ticks);
    files_ = makeField(this, QStringLiteral("FileTxt"), fields.files);
    files_->setToolTip(QStringLiteral("I nomi dei file da cercare, separati da \";\""));
    form->addRow(QStringLiteral("&File:"), files_);
    auto* folderRow = new QHBoxLayout;
    // The folder is shown with native separators; accept converts them back before checking or
    // storing it.
    folder_ = makeField(this, QStringLiteral("CartellaTxt"),
                        QDir::toNativeSeparators(fields.folder));
    auto* browse = new QPushButton(QStringLiteral("&Sfoglia..."), this);
    browse->setObjectName(QStringLiteral("CartellaCmd"));
    // Browse is not auto-default, so Enter in the folder field presses OK, the default button, and
    // not Browse.
    browse->setAutoDefault(false);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);
    auto* folderLabel = new QLabel(QStringLiteral("C&artella:"), this);
    folderLabel->setBuddy(folder_);
    form->addRow(folderLabel, folderRow);
    connect(browse, &QPushButton::clicked, this, &SiteSearchDialog::chooseFolder);

    auto* buttons = new QDialogButtonBox(this);
    // In replace mode OK leads to a preview of the changes, so its caption differs from the search
    // caption.
    QPushButton* ok = buttons->addButton(replace ? QStringLiteral("Ante&prima...")
                                                 : QStringLiteral("&Cerca"),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("CercaCmd"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Annulla"),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("AnnullaCmd"));
    // accepted goes to the overridden accept, so every field is checked before the dialog can
    // close.
    connect(buttons, &QDialogButtonBox::accepted, this, &SiteSearchDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    pattern_->setFocus();
    DialogKit::centerOnParent(*this);
}

// An empty result from the folder chooser means it was cancelled, and the typed folder is kept;
// either way the focus returns to the folder field.
void SiteSearchDialog::chooseFolder()
{
    const QString chosen = platform_.chooseFolder(
        this, QStringLiteral("Scegli la cartella in cui cercare"), folder_->text());
    if (!chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
    folder_->setFocus();
}

// Always returns false. The callers ignore the value and return right after calling it.
bool SiteSearchDialog::refuse(const QString& text, QWidget* field)
{
    platform_.messageBox(this, SiteSearchTitle(replace_), text, Platform::Icon::Exclamation,
                         Platform::Buttons::Ok);
    field->setFocus();
    return false;
}

void SiteSearchDialog::accept()
{
    SiteSearchFields f;
    f.pattern = pattern_->currentText();
    f.replacement = replacement_ ? replacement_->text() : QString();
    f.options.matchCase = matchCase_->isChecked();
    f.options.wholeWord = wholeWord_->isChecked();
    f.options.regex = regex_->isChecked();
    // The file list and folder are trimmed, but the pattern is not, so leading or trailing spaces
    // in it are searched for.
    f.files = files_->text().trimmed();
    f.folder = QDir::fromNativeSeparators(folder_->text().trimmed());
    // The checks run in a fixed order: empty pattern, then the PatternProblem message (for example
    // a bad regular expression), then the file list, then the folder.
    if (f.pattern.isEmpty()) {
        refuse(QStringLiteral("Scrivere il testo da cercare."), pattern_);
        return;
    }
    if (const std::optional<QString> problem = PatternProblem(f.pattern, f.options)) {
        refuse(*problem, pattern_);
        return;
    }
    // The file list is refused when SiteFileFilter builds no filter from it.
    if (SiteFileFilter(f.files).isEmpty()) {
        refuse(QStringLiteral("Indicare quali file cercare, per esempio *.htm;*.html"), files_);
        return;
    }
    // An empty folder is refused before QFileInfo is asked. The message shows the folder as typed,
    // with its native separators.
    if (f.folder.isEmpty() || !QFileInfo(f.folder).isDir()) {
        refuse(QStringLiteral("La cartella non esiste:\n") + folder_->text(), folder_);
        return;
    }
    // A relative folder is resolved against the current directory here, so the search always gets
    // an absolute path.
    f.folder = QFileInfo(f.folder).absoluteFilePath();
    // result_ is set only here, so result() stays nullopt after Cancel or a refused OK.
    result_ = f;
    QDialog::accept();
}
