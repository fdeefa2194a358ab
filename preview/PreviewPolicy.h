#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QUrl>

// What the preview lets its page do. The page is shown at an address of a scheme of its own
// that names the document's path, so relative addresses resolve in the document's folder;
// everything the page asks for goes through DecideRequest, every navigation through
// DecideNavigation. By default nothing reaches the network, no file outside the document's
// folder tree is read, and the pane never leaves the page.
namespace PreviewPolicy {

inline constexpr QLatin1StringView Scheme{"zenfo"};
inline constexpr QLatin1StringView Host{"pagina"};

// The folder whose tree the preview of the document at `documentPath` may read, with a
// trailing "/"; "" for a page never saved, which may read nothing.
QString Folder(const QString& documentPath);
// The address the page is shown at. A page never saved gets one in no folder.
QUrl PageUrl(const QString& documentPath);
// The local scheme's address of the file at `path`.
QUrl LocalUrl(const QString& path);
// The file that `url` (of the local scheme or file:) names when it lies in the tree of
// `folder`; "" otherwise.
QString LocalFile(const QUrl& url, const QString& folder);
// The file the page may read for `url`: LocalFile with links followed, a regular file (never a
// pipe or device, which could keep the reader waiting) whose real path lies in the real path
// of `folder`; "" otherwise.
QString ReadableFile(const QUrl& url, const QString& folder);

enum class Verdict {
    Allow,
    Redirect,     // to `RequestAnswer::redirect`: a file: address of the tree, read locally
    BlockRemote,  // the network, while remote content is not allowed
    BlockLocal,   // a file outside the tree
    Block,        // anything else (the engine's own pages, unknown schemes)
};
struct RequestAnswer {
    Verdict verdict = Verdict::Block;
    QUrl redirect;
};
// Every request of the page shown at `pageUrl`: the page itself, pictures, style sheets,
// scripts, frames, fetches.
RequestAnswer DecideRequest(const QUrl& url, const QUrl& pageUrl, const QString& folder,
                            bool allowRemote);

enum class Navigation {
    Load,         // the preview showing its page
    LinkClicked,  // the author clicked a link
    Other,        // scripts, forms, redirects, history
};
struct NavigationAnswer {
    bool accept = false;
    QString outside;  // when refused: the address to open in the outside browser, or ""
};
NavigationAnswer DecideNavigation(const QUrl& url, Navigation kind, bool mainFrame,
                                  const QUrl& pageUrl, const QString& folder, bool allowRemote);

// What the outside browser is given for a link to `url`: a web or mail address as it is, a
// file of the folder's tree as a file: address; "" for anything else.
QString OutsideAddress(const QUrl& url, const QString& folder);

// The first line of the pane: which page, and from which folder its relative addresses load
// (a page never saved has none, so its relative pictures and links show nothing).
QString HeaderText(const QString& documentPath);
// What the pane says it kept from the page; "" when nothing was blocked.
QString BlockedText(int remote, int local);

enum class Sandbox {
    On,
    Off,       // as root, or switched off by the user
    Unusable,  // the system lets no process isolate itself: the engine does not start
};
Sandbox SandboxFor(bool root, bool disabledByUser, bool userNamespacesWork);

QString ModuleMissingText(const QString& reason);
QString SandboxUnusableText();
QString StoppedText();

}  // namespace PreviewPolicy
