// The one place that lists the rooms. Adding a room: its folder, its CMake lines, one line here.
#include "app/Rooms.h"

#include "app/ProgramWindows.h"
#include "assist/AssistRoom.h"
#include "editing/EditingCommands.h"
#include "elements/ElementsRoom.h"
#include "files/DocumentWatch.h"
#include "files/FileCommands.h"
#include "forms/FormsRoom.h"
#include "help/HelpRoom.h"
#include "kit/Workbench.h"
#include "preview/PreviewRoom.h"
#include "sitepanel/SitePanelRoom.h"
#include "sites/SitesRoom.h"
#include "sitesearch/SiteSearchRoom.h"
#include "style/StyleRoom.h"
#include "tagedit/TagEditRoom.h"

void ProvideShellServices(Workbench& bench)
{
    bench.openDocument = [&bench](const QString& path) { OpenDocumentFile(bench, path); };
    bench.whenDocumentReplaced = [&bench](QObject* receiver, const std::function<void()>& call) {
        DocumentWatch& watch = DocumentWatch::of(bench);
        QObject::connect(&watch, &DocumentWatch::documentOpened, receiver, [call] { call(); });
        QObject::connect(&watch, &DocumentWatch::reloaded, receiver, call);
    };
    bench.openInBrowser = [&bench](const QString& address) {
        OpenAddressInBrowser(bench, address);
    };
}

void InstallRooms(Workbench& bench)
{
    ProvideShellServices(bench);
    installEditingRoom(bench);
    installFilesRoom(bench);
    installStyleRoom(bench);
    installFormsRoom(bench);
    installElementsRoom(bench);
    installHelpRoom(bench);
    installSitesRoom(bench);
    // Before the assistants: the context-menu hook installed last sees the event first, so
    // the spelling menu on a marked word goes ahead of the tag commands' menu.
    installTagEditRoom(bench);
    installAssistRoom(bench);
    installPreviewRoom(bench);
    installSitePanelRoom(bench);
    installSiteSearchRoom(bench);
}

void OpenStartDocument(Workbench& bench, const QStringList& arguments)
{
    OfferRecoveredWork(bench);
    OpenCommandLineDocuments(bench, arguments);
}
