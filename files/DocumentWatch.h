#pragma once

#include "files/FileFingerprint.h"

#include <QFileSystemWatcher>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;
struct Workbench;

// The bar over the top of the editor that offers to reload a changed document, or says that
// its file is gone.
class ReloadBar final : public QFrame {
    Q_OBJECT
public:
    explicit ReloadBar(QWidget* editor);
    void showFor(const QString& fileName);
    // The file was deleted or moved away: nothing to reload, saving writes it again.
    void showGone(const QString& fileName);
    bool showsGone() const { return !isHidden() && gone_; }
    QPushButton* reloadButton() const { return reload_; }
    QPushButton* ignoreButton() const { return ignore_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void present();
    void place();

    QWidget* editor_ = nullptr;
    QRect shellGeometry_;  // the editor's place as the window gave it
    bool placing_ = false;
    bool gone_ = false;
    QLabel* text_ = nullptr;
    QPushButton* reload_ = nullptr;
    QPushButton* ignore_ = nullptr;
};

// Watches the document's file for changes by other programs: the file system's notice and a
// look each time the program becomes active. An unmodified document is reloaded quietly
// (caret kept, one undo step); a modified one gets the reload bar. A file deleted or moved
// away gets the bar too, saying so, until it is back or saved again. The same knowledge makes
// a save ask before overwriting a file changed since it was opened or last saved.
class DocumentWatch final : public QObject {
    Q_OBJECT
public:
    // The watch of this workbench's editor, made on first use.
    static DocumentWatch& of(Workbench& wb);

    // Before another document may replace this one.
    void leaving() { Q_EMIT documentLeaving(); }
    void opened(const QString& path);
    // The document was written to `path`, whose file is now `written`; `unmodified` when the
    // editor still holds what was written (a key typed during the write leaves it modified).
    void saved(const QString& path, const FileFingerprint& written, bool unmodified = true);
    // False when the file at `path` changed since it was read or written and the author
    // answered No to overwriting it.
    bool mayOverwrite(const QString& path);
    // Looks at the file now.
    void check();

    ReloadBar* bar() const { return bar_; }
    QString path() const { return path_; }

Q_SIGNALS:
    void documentLeaving();
    void documentOpened(const QString& path);
    void documentSaved(const QString& path);
    void reloaded();

private:
    explicit DocumentWatch(Workbench& wb);
    void watch(const QString& path);
    void reload();
    void ignore();

    Workbench& bench_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
    FileFingerprint known_;
    FileFingerprint refused_;  // the last state of the file that could not be reloaded
    QPointer<ReloadBar> bar_;
};
