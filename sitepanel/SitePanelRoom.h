#pragma once

#include "sitepanel/SitePanel.h"

#include <QObject>
#include <QPointer>
#include <QSplitter>
#include <QString>
#include <QTimer>

struct Workbench;

// The "Sito" tick and "Scegli cartella del sito..." of Visualizza; the workbench's site area
// (`showInSiteArea`, `siteFolder`); the editor taking files dragged out of the panel.
void installSitePanelRoom(Workbench& wb);

// The site panel of one workbench: where it is, which folder it shows and what it remembers.
class SitePanelController final : public QObject {
    Q_OBJECT
public:
    static constexpr int FirstWidth = 270;
    static constexpr int SaveDelayMs = 400;

    explicit SitePanelController(Workbench& wb);
    // The controller of this workbench's editor.
    static SitePanelController* of(Workbench& wb);

    // The folder shown: the one the author picked, else the open page's; "" for neither.
    QString folder() const;
    void setShown(bool shown);
    bool isShown() const;
    // Made the first time it is shown.
    SitePanel* panel() const { return panel_; }
    QSplitter* splitter() const { return splitter_; }
    void chooseFolder();
    // Opens a file of the panel: a page, style sheet, script or text as "Apri..." opens it, a
    // picture with the browser.
    void open(const QString& path);
    void showPage(QWidget* page, const QString& title);
    // What the editor writes at byte `position` for the files dragged out of the panel.
    void dropFiles(const QStringList& paths, long position);
    // Shows the folder() again, after another page came or this one was saved.
    void follow();

private:
    SitePanel& makePanel();
    void saveWidth();
    void restoreWidth();

    Workbench& wb_;
    QPointer<SitePanel> panel_;
    QPointer<QSplitter> splitter_;
    QString picked_;
    QTimer widthSaver_;
};
