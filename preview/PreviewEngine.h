#pragma once

#include "preview/PreviewPolicy.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

// The browser engine behind the preview pane. It lives in a module of its own, loaded the first
// time the pane is shown: an engine linked into the program would be loaded, with a graphics
// context, at every start (some 85 MB before a window shows). The module sees this header and
// the preview's rules (PreviewPolicy.h), nothing else of the program.
namespace PreviewEngineModule {
// Raised whenever the interface below changes, so that a stale module is refused.
inline constexpr int Version = 2;
inline constexpr char FileName[] = "zenfo-preview-engine.so";
inline constexpr char VersionSymbol[] = "zenfo_preview_engine_version";
inline constexpr char CreateSymbol[] = "zenfo_preview_engine_create";
}  // namespace PreviewEngineModule

// What the engine asks the preview and tells it, always on the program's own thread.
struct PreviewHost {
    // Every request of the page.
    std::function<PreviewPolicy::RequestAnswer(const QUrl&)> request;
    // Every navigation, of the page and of its frames.
    std::function<PreviewPolicy::NavigationAnswer(const QUrl&, PreviewPolicy::Navigation,
                                                  bool mainFrame)>
        navigation;
    // The file an address of the local scheme may read; "" when it may not.
    std::function<QString(const QUrl&)> localFile;
    // The author clicked the element whose start tag is at byte `offset` of the source;
    // `inField`: on a form field, which keeps the keyboard.
    std::function<void(qint64 offset, bool inField)> clicked;
    // The author clicked a link to `url`: in a frame of a frameset (`inFrame`), which may go
    // there, or in the page or for a new window, which may not.
    std::function<void(const QUrl& url, bool inFrame)> linkClicked;
    // A page given to show() has been loaded (or has failed to).
    std::function<void(bool ok)> loaded;
    // The engine's page process ended; the pane shows nothing more.
    std::function<void()> stopped;
    // False: no OpenGL context could be made, the engine draws in software.
    bool openGl = true;
};

class PreviewEngine {
public:
    virtual ~PreviewEngine() = default;
    virtual QWidget* widget() = 0;
    // Shows `page` (UTF-8) as the document at `url`. The same address as the page shown keeps
    // the scroll position.
    virtual void show(const QUrl& url, const QByteArray& page) = 0;
    // Scrolls the element whose source holds byte `offset` into view and marks it a moment.
    virtual void showElementAt(qint64 offset) = 0;
    // The process that runs the page, 0 while there is none.
    virtual qint64 pageProcess() const = 0;
    // Runs `script` in the page's own world; `done` gets its result.
    virtual void runScript(const QString& script,
                           const std::function<void(const QVariant&)>& done) = 0;
};

using PreviewEngineVersionFunction = int (*)();
using PreviewEngineCreateFunction = PreviewEngine* (*)(QWidget* parent, const PreviewHost& host);
