#pragma once

#include "core/AppState.h"
#include "core/Document.h"
#include "kit/TagEditors.h"

#include <QString>
#include <functional>

class Commands;
class EditorText;
class Platform;
class QObject;
class QSplitter;
class QWidget;

// What a room is given to work with, instead of the main window: the program state, the
// open document, the platform layer, the document editor, the command registry, the parent for its
// dialogs and the few services of the shell a command may need.
struct Workbench {
    AppState& state;
    // The page open in the editor.
    Document& document;
    Platform& platform;
    EditorText& editor;
    Commands& commands;
    QWidget* dialogParent = nullptr;

    // The caption: "Editor Html: " followed by the text given.
    std::function<void(const QString&)> setCaption;
    // Shows a settings error: "Errore Parametri: " + number + " " + description.
    std::function<void(int, const QString&)> reportSettingsError;
    // Opens popup menu `menuName` beside toolbar button `button` ("Image2(7)").
    std::function<void(const QString& menuName, const QString& button)> showButtonMenu;
    // The editors of the elements whose tags the rooms' dialogs write.
    TagEditors tagEditors;
    // Opens the document at `path` as "Apri..." would after its dialog.
    std::function<void(const QString& path)> openDocument;
    // Calls `call` each time another page takes the editor (opened, or reloaded from its file)
    // for as long as `receiver` lives.
    std::function<void(QObject* receiver, const std::function<void()>& call)> whenDocumentReplaced;
    // Places `bar` under the document editor, as wide as the editor and as tall as the bar's
    // heightForWidth; the editor gives up that height. The shell lays the two out again each
    // time the bar is shown, hidden or asks for another size.
    std::function<void(QWidget* bar)> placeUnderEditor;
    // A short note in the status bar (beside the caret while the bar is hidden), until the next
    // key in the editor.
    std::function<void(const QString& note)> showStatusNote;
    // Puts `side` beside the document editor, in a splitter with it, and returns the splitter.
    // The editor keeps its place among the window's widgets; the splitter holds a stand-in.
    std::function<QSplitter*(QWidget* side)> placeBesideEditor;
    // Puts `side` on the left of the editor and of whatever sits beside it, in a splitter of its
    // own, and returns that splitter.
    std::function<QSplitter*(QWidget* side)> placeLeftOfEditor;
    // Opens a web, mail or file address with the browser of "Vedi con altro Browser".
    std::function<void(const QString& address)> openInBrowser;
    // The site panel's area beside the editor shows `page` as a tab named `title` and brings it
    // forward; empty until the site panel is installed.
    std::function<void(QWidget* page, const QString& title)> showInSiteArea;
    // The folder the site panel shows: the open page's folder until the author picks another.
    std::function<QString()> siteFolder;
};
