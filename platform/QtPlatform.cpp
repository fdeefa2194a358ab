#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>

#include "platform/X11LockKeys.h"

namespace {

QMessageBox::Icon toQt(Platform::Icon icon)
{
    switch (icon) {
    case Platform::Icon::Information: return QMessageBox::Information;
    case Platform::Icon::Exclamation: return QMessageBox::Warning;
    case Platform::Icon::Critical: return QMessageBox::Critical;
    case Platform::Icon::Question: return QMessageBox::Question;
    case Platform::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Platform::Buttons buttons)
{
    switch (buttons) {
    case Platform::Buttons::Ok: return QMessageBox::Ok;
    case Platform::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Platform::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Platform::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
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
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
}

} // namespace

Platform::Answer QtPlatform::messageBox(QWidget* parent, const QString& title,
                                        const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok
                                                                           : Answer::Cancel;
    }
}

std::optional<QString> QtPlatform::inputBox(QWidget* parent, const QString& prompt,
                                            const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtPlatform::openFileName(QWidget* parent, const FileRequest& request)
{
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
        if (!request.defaultSuffix.isEmpty() && !QFileInfo(path).fileName().contains(u'.'))
            path += u'.' + request.defaultSuffix;
        if (QFileInfo::exists(path))
            return path;
        const Answer create = messageBox(
            parent, request.title,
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

QString QtPlatform::lastFolder() const
{
    // The folder of the last file dialog, at first the folder the program started in.
    return lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_;
}

int QtPlatform::runDialog(QDialog& dialog)
{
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
        return 53;
    if (info.isAbsolute() && (!info.isExecutable() || info.isDir()))
        return 70;
    return QProcess::startDetached(program, arguments) ? 0 : 75;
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
        if (QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isPrivateFamily(family))
            names.append(family);
    }
    return names;
}

std::optional<QFont> QtPlatform::chooseFont(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

void QtPlatform::showHelp(QWidget* parent, const QString& topic)
{
    if (!helpWindow_) {
        helpWindow_ = new QTextBrowser(parent);
        helpWindow_->setWindowFlag(Qt::Window);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
        helpWindow_->setWindowTitle(QStringLiteral("Guida di Zenfo!Edit"));
        helpWindow_->resize(640, 480);
        helpWindow_->setSearchPaths({QStringLiteral(":/help")});
    }
    helpWindow_->setSource(QUrl(topic.isEmpty() ? QStringLiteral("index.html") : topic));
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}
