#pragma once

#include "preview/PreviewEngine.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

class QWebEngineProfile;

// The browser engine of the preview, in the module loaded when the pane is first shown. Every
// decision (which requests and navigations pass, which files may be read) is the preview's,
// asked through PreviewHost; these classes only carry them out.

// Asks the preview about every request of the page: blocks, lets through, or reads a file:
// address of the document's folder through the page's own scheme.
class PreviewRequestFilter final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    PreviewRequestFilter(const PreviewHost& host, QObject* parent);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    const PreviewHost& host_;
};

// The page's own scheme: the page itself from memory, the files of its folder's tree from
// disk, nothing else.
class PreviewSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    PreviewSchemeHandler(const PreviewHost& host, QObject* parent);
    void setPage(const QUrl& url, const QByteArray& page);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    const PreviewHost& host_;
    QUrl pageUrl_;
    QByteArray page_;
};

// The page: navigations by the preview's rules; no dialogs, windows, file choosers or
// permissions; the messages of its own script in the page's own world reach the preview.
class PreviewPage final : public QWebEnginePage {
    Q_OBJECT
public:
    PreviewPage(QWebEngineProfile* profile, const PreviewHost& host, const QString& token,
                QObject* parent);
    // Called when the preview's script has run in a new copy of the page.
    void setReady(std::function<void()> ready) { ready_ = std::move(ready); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;
    void javaScriptAlert(const QUrl&, const QString&) override { }
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override
    {
        return false;
    }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override
    {
        return {};
    }

private:
    const PreviewHost& host_;
    QString token_;
    std::function<void()> ready_;
};

class WebPreview final : public QObject, public PreviewEngine {
    Q_OBJECT
public:
    WebPreview(QWidget* parent, const PreviewHost& host);
    ~WebPreview() override;

    QWidget* widget() override;
    void show(const QUrl& url, const QByteArray& page) override;
    void showElementAt(qint64 offset) override;
    qint64 pageProcess() const override;
    void runScript(const QString& script,
                   const std::function<void(const QVariant&)>& done) override;

private:
    void setScript(const QPointF& scroll);
    void ready();
    void finished(bool ok);

    PreviewHost host_;
    QString token_;
    QWebEngineProfile* profile_ = nullptr;
    PreviewRequestFilter* filter_ = nullptr;
    PreviewSchemeHandler* scheme_ = nullptr;
    PreviewPage* page_ = nullptr;
    QPointer<QWebEngineView> view_;
    QUrl shownUrl_;
    // A copy given to show() that has not been reported loaded yet: it is, as soon as its
    // document is parsed (its pictures may still be coming) or its load ends.
    bool awaiting_ = false;
    QPointF scroll_;
};
