#include "platform/QtPlatform.h"

#include "core/ErrorCodes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

#include "platform/X11LockKeys.h"

#include <algorithm>

namespace {

QMessageBox::Icon toQt(Platform::Icon icon)
{
    switch (icon) {
    case Platform::Icon::Information:
        return QMessageBox::Information;
    case Platform::Icon::Exclamation:
        return QMessageBox::Warning;
    case Platform::Icon::Critical:
        return QMessageBox::Critical;
    case Platform::Icon::Question:
        return QMessageBox::Question;
    case Platform::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Platform::Buttons buttons)
{
    switch (buttons) {
    case Platform::Buttons::Ok:
        return QMessageBox::Ok;
    case Platform::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Platform::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Platform::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The suffix a typed name gets under `filter`: the filter's own extension when it names one
// ("Documenti internet .HTML (*.html)" gives "html"), otherwise the request's default. No
// default means the caller wants no suffix added at all.
QString suffixFor(const QString& filter, const QString& defaultSuffix)
{
    if (defaultSuffix.isEmpty())
        return {};
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch m = single.match(filter);
    return m.hasMatch() ? m.captured(1) : defaultSuffix;
}

// Qt's detail columns start narrower than their Italian headings and their usual contents
// ("Dimensione", "HTML document", the date and time); the dialog grows by what they gain.
void widenDetailColumns(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree || tree->header()->count() < 4)
        return;
    QHeaderView* header = tree->header();
    const QFontMetrics fm = tree->fontMetrics();
    const QString samples[] = {QStringLiteral("Dimensione"), QStringLiteral("HTML document"),
                               QStringLiteral("00 Dec 0000 00:00:00")};
    int details = 0;
    for (int i = 1; i <= 3; ++i) {
        const int wanted = std::max(header->sectionSizeHint(i),
                                    fm.horizontalAdvance(samples[i - 1]) +
                                        3 * fm.averageCharWidth());
        header->resizeSection(i, std::max(header->sectionSize(i), wanted));
        details += header->sectionSize(i);
    }
    // Room for the details, a name column and the side bar, within the screen.
    int width = std::max(dialog.width(), details + 66 * fm.averageCharWidth());
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, dialog.height());
}

// `folder`: where the dialog opens when the request names no folder.
void prepare(QFileDialog& dialog, const Platform::FileRequest& request, const QString& folder)
{
    dialog.setWindowTitle(request.title);
    dialog.setNameFilters(request.filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters[request.selectedFilter]);
    dialog.setDirectory(request.directory.isEmpty() ? folder : request.directory);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter(), request.defaultSuffix));
    // Choosing "Documenti internet .HTML" makes a typed "pagina" into "pagina.html".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffix = request.defaultSuffix](const QString& filter) {
                         dialog.setDefaultSuffix(suffixFor(filter, suffix));
                     });
    widenDetailColumns(dialog);
}

// When a modal window closes, hands the keyboard back to the window that opened it, so that
// window's shortcuts work at once even where no window manager does it.
class ReturnFocus {
public:
    explicit ReturnFocus(QWidget* owner)
        : owner_(owner ? owner->window() : nullptr)
    {
    }
    ~ReturnFocus()
    {
        if (owner_ && owner_->isVisible()) {
            owner_->raise();
            owner_->activateWindow();
        }
    }
    ReturnFocus(const ReturnFocus&) = delete;
    ReturnFocus& operator=(const ReturnFocus&) = delete;

private:
    QPointer<QWidget> owner_;
};

}  // namespace

Platform::Answer QtPlatform::messageBox(QWidget* parent, const QString& title, const QString& text,
                                        Icon icon, Buttons buttons)
{
    const ReturnFocus back(parent);
    QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Cancel;
    }
}

int QtPlatform::choice(QWidget* parent, const QString& title, const QString& text, Icon icon,
                       const QStringList& buttons)
{
    const ReturnFocus back(parent);
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    // One role for all, so they stay in the order given.
    for (const QString& label : buttons)
        added.append(box.addButton(label, QMessageBox::ActionRole));
    if (added.isEmpty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton*>(added.constFirst()));
    box.setEscapeButton(added.constLast());
    box.exec();
    const int chosen = int(added.indexOf(box.clickedButton()));
    return chosen < 0 ? int(added.size()) - 1 : chosen;
}

std::optional<QString> QtPlatform::inputBox(QWidget* parent, const QString& prompt,
                                            const QString& title, const QString& defaultText)
{
    const ReturnFocus back(parent);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtPlatform::openFileName(QWidget* parent, const FileRequest& request)
{
    const ReturnFocus back(parent);
    FileRequest current = request;
    // A typed name that does not exist is checked here, so the dialog keeps the suffix to
    // itself: an existing file without one must open as it is.
    current.defaultSuffix.clear();
    for (;;) {
        QFileDialog dialog(parent);
        prepare(dialog, current, lastFolder());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.allowNewFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontResolveSymlinks, true);  // a link is returned as itself
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        QString path = dialog.selectedFiles().constFirst();
        lastFolder_ = QFileInfo(path).absolutePath();
        if (!request.allowNewFile || QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            return path;
        const QString suffix = suffixFor(dialog.selectedNameFilter(), request.defaultSuffix);
        if (!suffix.isEmpty() && !QFileInfo(path).fileName().contains(u'.'))
            path += u'.' + suffix;
        if (QFileInfo::exists(path))
            return path;
        const Answer create = messageBox(parent, request.title,
                                         QStringLiteral("%1\nIl file non esiste.\nCreare il file?")
                                             .arg(QDir::toNativeSeparators(path)),
                                         Icon::Exclamation, Buttons::YesNo);
        if (create == Answer::Yes)
            return path;  // the name only: nothing is created
        // "No" returns to the dialog, on the name the author typed.
        current.directory = QFileInfo(path).absolutePath();
        current.proposedName = QFileInfo(path).fileName();
    }
}

QString QtPlatform::saveFileName(QWidget* parent, const FileRequest& request)
{
    const ReturnFocus back(parent);
    QFileDialog dialog(parent);
    prepare(dialog, request, lastFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks before replacing a file, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString QtPlatform::chooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    const ReturnFocus back(parent);
    const QString folder = QFileDialog::getExistingDirectory(
        parent, title, start.isEmpty() ? lastFolder() : start, QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        lastFolder_ = folder;
    return folder;
}

QString QtPlatform::lastFolder() const
{
    // The folder of the last file dialog, at first the folder the program started in.
    return lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_;
}

int QtPlatform::runDialog(QDialog& dialog)
{
    const ReturnFocus back(dialog.parentWidget());
    return dialog.exec();
}

void QtPlatform::popupMenu(QMenu& menu, const QPoint& globalPos)
{
    menu.exec(globalPos);
}

int QtPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    const bool found = info.isAbsolute() ? info.exists()
                                         : !QStandardPaths::findExecutable(program).isEmpty();
    if (!found)
        return ErrorCodes::FileNotFound;
    if (info.isAbsolute() && (!info.isExecutable() || info.isDir()))
        return ErrorCodes::PermissionDenied;
    return QProcess::startDetached(program, arguments) ? 0 : ErrorCodes::PathFileAccess;
}

bool QtPlatform::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

Platform::LockKeys QtPlatform::lockKeys()
{
    return readX11LockKeys();
}

QStringList QtPlatform::scalableFontFamilies()
{
    QStringList names;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (!QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        // An alias of the font system ("Sans Serif", "Monospace") stands for another family
        // and means nothing in a page's style rules.
        if (QFontInfo(QFont(family)).family() != family)
            continue;
        names.append(family);
    }
    return names;
}

std::optional<QFont> QtPlatform::chooseFont(QWidget* parent, const QFont& initial)
{
    const ReturnFocus back(parent);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

void QtPlatform::showHelp(QWidget* parent, const QString& topic)
{
    if (helpViewer_)
        helpViewer_(parent, topic);
}

void QtPlatform::showWindow(QWidget& window)
{
    window.show();
    window.raise();
}

bool QtPlatform::printDialog(QWidget* parent, QPrinter& printer)
{
    const ReturnFocus back(parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::startNewWindow(const QStringList& arguments)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}
