#pragma once

#include "preview/PreviewEngine.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewUpdates.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSplitter>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>

class QsciScintillaBase;
struct Workbench;

// The live preview of the editor's text. After the author pauses, one copy of the text is
// taken (nothing more on the editor's thread), marked with the source positions on a thread of
// its own and shown by the engine; a copy that a newer one overtakes is dropped. A caret moved
// in the source shows its element in the preview; a click in the preview puts the caret at its
// element. The engine is loaded the first time the pane is shown, never before.
class PreviewController final : public QObject {
    Q_OBJECT
public:
    static constexpr int PauseMs = 300;
    static constexpr int CaretPauseMs = 150;
    // How often the document's name is compared, to follow a "Salva come...".
    static constexpr int NameCheckMs = 1000;

    explicit PreviewController(Workbench& wb);
    ~PreviewController() override;

    // The preview of this workbench's editor; null before the pane was first shown.
    static PreviewController* of(Workbench& wb);

    void setShown(bool shown);
    bool isShown() const;
    PreviewPane* pane() const { return pane_; }
    QSplitter* splitter() const { return splitter_; }
    // The engine; null until the pane is shown, and where it could not start.
    PreviewEngine* engine() const { return engine_.get(); }
    // Takes the text now instead of after the pause.
    void updateNow();
    // Pages the engine has finished loading.
    int pagesShown() const { return pagesShown_; }
    // What an update takes on the editor's thread: one copy of the text's bytes, read around
    // the editor's gap without moving it.
    static QByteArray copyOfText(QsciScintillaBase& editor);

Q_SIGNALS:
    // The engine finished loading a copy of the text.
    void pageShown();
    // The splitter between the editor and the pane was moved.
    void placeChanged();

private:
    struct Page {
        QUrl url;
        QString folder;
        QString fileName;
    };

    void placePane();
    void startEngine();
    void connectEditor();
    void changed(int updated);
    void textChanged();
    void takeCopy();
    void prepared(quint64 number, const QByteArray& marked, const QString& fileName);
    void give(const QByteArray& marked, const QString& fileName);
    void loaded(bool ok);
    void stopped();
    void clicked(qint64 offset, bool inField);
    void showCaret();
    void showBlocked();
    void checkName();
    Page page() const;
    PreviewHost makeHost();

    Workbench& wb_;
    QPointer<PreviewPane> pane_;
    QPointer<QSplitter> splitter_;
    std::unique_ptr<PreviewEngine> engine_;
    PreviewHost host_;
    PreviewUpdates updates_;
    QByteArray waitingPage_;
    QString waitingName_;
    QString shownName_;
    bool editorConnected_ = false;
    bool edited_ = false;  // the text changed since the editor last said what it updated
    long ownCaretAt_ = -1;
    int pagesShown_ = 0;
    QTimer textTimer_;
    QTimer caretTimer_;
    QTimer nameTimer_;

    // Read by the engine's request filter, which may run on another thread.
    mutable QMutex pageLock_;
    Page page_;
    std::atomic<bool> allowRemote_{false};
    std::atomic<int> blockedRemote_{0};
    std::atomic<int> blockedLocal_{0};
    std::atomic<bool> blockedShowPending_{false};

    QThreadPool marker_;  // last: gone, its work done, before the rest
};
