#include "files/DocumentWatch.h"

#include "core/ProgramTitle.h"
#include "core/TextOps.h"
#include "core/DocumentCodec.h"
#include "core/DocumentRead.h"
#include "files/DocumentSaver.h"
#include "kit/DialogFlows.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <utility>

ReloadBar::ReloadBar(QWidget* editor)
    : QFrame(editor->parentWidget())
    , editor_(editor)
{
    setObjectName(QStringLiteral("ReloadBar"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC8));
    p.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    setPalette(p);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("ReloadLbl"));
    reload_ = new QPushButton(QStringLiteral("&Ricarica"), this);
    reload_->setObjectName(QStringLiteral("ReloadBtn"));
    ignore_ = new QPushButton(QStringLiteral("&Ignora"), this);
    ignore_->setObjectName(QStringLiteral("IgnoreBtn"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->addWidget(text_, 1);
    row->addWidget(reload_);
    row->addWidget(ignore_);
    editor->installEventFilter(this);
    hide();
}

void ReloadBar::showFor(const QString& fileName)
{
    gone_ = false;
    reload_->show();
    text_->setText(fileName + QStringLiteral(" è stato modificato da un altro programma."));
    present();
}

void ReloadBar::showGone(const QString& fileName)
{
    gone_ = true;
    reload_->hide();
    text_->setText(fileName +
                   QStringLiteral(" non esiste più sul disco: salvando lo si scrive "
                                  "di nuovo."));
    present();
}

void ReloadBar::present()
{
    if (!isVisible())
        shellGeometry_ = editor_->geometry();
    show();
    place();
    raise();
}

// The bar takes the top of the editor's place; the editor moves down below it.
void ReloadBar::place()
{
    const int height = sizeHint().height();
    const QRect g = shellGeometry_;
    placing_ = true;
    setGeometry(g.x(), g.y(), g.width(), height);
    editor_->setGeometry(g.adjusted(0, height, 0, 0));
    placing_ = false;
}

void ReloadBar::hideEvent(QHideEvent* event)
{
    if (editor_ && !shellGeometry_.isNull()) {
        placing_ = true;
        editor_->setGeometry(shellGeometry_);
        placing_ = false;
    }
    QFrame::hideEvent(event);
}

bool ReloadBar::eventFilter(QObject* watched, QEvent* event)
{
    // The window lays the editor out anew: take that place and share it again.
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (watched == editor_ && moved && !placing_ && isVisible() &&
        editor_->geometry() != shellGeometry_.adjusted(0, height(), 0, 0)) {
        shellGeometry_ = editor_->geometry();
        place();
    }
    return QFrame::eventFilter(watched, event);
}

DocumentWatch& DocumentWatch::of(Workbench& wb)
{
    if (auto* existing = wb.editor.findChild<DocumentWatch*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new DocumentWatch(wb);
}

DocumentWatch::DocumentWatch(Workbench& wb)
    : QObject(&wb.editor)
    , bench_(wb)
{
    bar_ = new ReloadBar(&wb.editor);
    connect(bar_->reloadButton(), &QPushButton::clicked, this, &DocumentWatch::reload);
    connect(bar_->ignoreButton(), &QPushButton::clicked, this, &DocumentWatch::ignore);
    // A save by another program often comes as several notices: look once they settle.
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &DocumentWatch::check);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& p) {
        // A file replaced by rename drops out of the watch: take the new one.
        if (p == path_ && !watcher_.files().contains(p) && QFileInfo::exists(p))
            watcher_.addPath(p);
        settle_.start();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            check();
    });
}

void DocumentWatch::watch(const QString& path)
{
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    path_ = path;
    refused_ = {};
    if (!path.isEmpty() && QFileInfo::exists(path))
        watcher_.addPath(path);
    bar_->hide();
}

void DocumentWatch::opened(const QString& path)
{
    known_ = FileFingerprint::of(path);
    watch(path);
    Q_EMIT documentOpened(path);
}

void DocumentWatch::saved(const QString& path, const FileFingerprint& written, bool unmodified)
{
    known_ = written;
    watch(path);
    // A save point: the editor's own modified state follows the file.
    if (unmodified)
        bench_.editor.setModified(false);
    Q_EMIT documentSaved(path);
}

bool DocumentWatch::mayOverwrite(const QString& path)
{
    FileFingerprint now;
    if (path.isEmpty() || path != path_ || !ChangedOnDisk(known_, path, &now) || !now.exists)
        return true;
    const auto answer = bench_.platform.messageBox(
        bench_.dialogParent, ProgramTitle,
        ShortFileName(path) +
            QStringLiteral(" è stato modificato da un altro programma.\nSovrascriverlo?"),
        Platform::Icon::Exclamation, Platform::Buttons::YesNo);
    return answer == Platform::Answer::Yes;
}

void DocumentWatch::check()
{
    // Our own write in flight is no change by another program; its end looks again.
    if (path_.isEmpty() || DocumentSaver::of(bench_).busy())
        return;
    if (path_ != bench_.document.fileName) {
        watch({});  // the document has left its file ("Nuovo")
        return;
    }
    FileFingerprint now;
    const bool changed = ChangedOnDisk(known_, path_, &now);
    if (!now.exists) {
        // Deleted or moved away: the editor holds the only copy now. Say so once.
        if (known_.exists && !bar_->showsGone())
            bar_->showGone(ShortFileName(path_));
        return;
    }
    if (bar_->showsGone()) {
        // Back again: watched anew, and looked at like any other change.
        bar_->hide();
        if (!watcher_.files().contains(path_))
            watcher_.addPath(path_);
    }
    if (!changed)
        return;
    // A state of the file already refused is not offered again.
    if (now.size == refused_.size && now.modified == refused_.modified)
        return;
    if (!bench_.document.modified)
        reload();
    else if (!bar_->isVisible())
        bar_->showFor(ShortFileName(path_));
}

void DocumentWatch::reload()
{
    bar_->hide();
    FileFingerprint seen = FileFingerprint::stat(path_);
    if (!seen.exists)
        return;
    // Read as opening reads it: a file grown past the limit, or no longer a regular file, is
    // refused with the same message, once for that state of the file.
    DocumentRead file = ReadDocumentFile(path_);
    if (file.status != DocumentRead::Status::Ok) {
        refused_ = seen;
        if (file.status == DocumentRead::Status::Refused)
            bench_.platform.messageBox(bench_.dialogParent, QStringLiteral("HTML Editor"),
                                       file.error, Platform::Icon::Exclamation,
                                       Platform::Buttons::Ok);
        return;
    }
    const QByteArray bytes = std::exchange(file.bytes, QByteArray());
    seen.size = bytes.size();
    QBuffer read(const_cast<QByteArray*>(&bytes));
    read.open(QIODevice::ReadOnly);
    seen.hash = FileFingerprint::hashOf(read, seen.size);
    known_ = seen;
    if (!watcher_.files().contains(path_))
        watcher_.addPath(path_);
    DecodedDocument doc = DecodeDocument(bytes);

    EditorText& e = bench_.editor;
    int line = 0;
    int index = 0;
    e.getCursorPosition(&line, &index);
    const int firstVisible = e.firstVisibleLine();
    // One undo step, so the author can take the reload back.
    RewriteDocument(bench_, doc.text);
    FollowDocumentLineEnds(&e);
    e.setFirstVisibleLine(firstVisible);
    const int lastLine = qMax(0, e.lines() - 1);
    e.setCursorPosition(qMin(line, lastLine), index);
    bench_.document.encoding = doc.encoding;
    bench_.document.modified = false;
    e.setModified(false);
    Q_EMIT reloaded();
}

void DocumentWatch::ignore()
{
    // The author keeps the text in the editor: the file as it is now is the known one.
    known_ = FileFingerprint::of(path_);
    bar_->hide();
    bench_.editor.setFocus();
}
