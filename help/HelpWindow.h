#pragma once

#include <QTextBrowser>
#include <QWidget>

class Platform;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The page side of the help window: pages come from the help resources; a page that does not
// exist is replaced by a clear page that says so, never by an empty view.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

// The help window: contents on the left, the page on the right, back and forward, a start
// button and a search in the page. It stays open beside the main window.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    HelpWindow(Platform& platform, QWidget* parent = nullptr);

    // Shows a topic: "page.html" or "page.html#anchor"; "" for the start page.
    void openTopic(const QString& topic);
    // The topic on show, as "page.html#anchor".
    QString currentTopic() const;
    // Finds the next occurrence of the search field's text in the page, wrapping once to the
    // top; false when the page does not hold it.
    bool findNext();

    HelpBrowser* page() const { return page_; }

private:
    void buildContents();
    void followLink(const QUrl& url);
    void pageChanged(const QUrl& url);
    void selectContentsFor(const QString& topic);
    int contentsWidth() const;

    Platform& platform_;
    QTreeWidget* contents_;
    HelpBrowser* page_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
    QLineEdit* find_;
    QLabel* findStatus_;
};

// Opens the help window of `parent` on `topic`, creating it the first time; the one window is
// reused and brought to the front. It closes with its parent.
HelpWindow* ShowHelpWindow(QWidget* parent, const QString& topic, Platform& platform);

class QtPlatform;
// Makes the real platform's help open this window.
void UseHelpWindow(QtPlatform& platform);
