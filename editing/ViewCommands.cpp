/*
 * Installs the view ticks, fold-all and unfold-all, zoom and bookmark commands on the workbench's
 * command table, and keeps the ticks and the zoom in a settings file of their own. Each tick is a
 * row of a table: at install its stored state is read, put on the command's check mark and applied
 * to the editor, and each later toggle flips the mark, applies it and writes it back. The zoom is
 * read once, clamped, and written again on every zoom change the editor reports. The settings file
 * is opened afresh for each read and each write.
 */
#include "editing/ViewCommands.h"

#include "core/CommandNames.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/EditorView.h"
#include "kit/Workbench.h"

#include <QSettings>

namespace {

const QString ZoomKey = QStringLiteral("Zoom");

// One row per view tick: its command, its key in the file, the state used when the file has no
// usable value, and the editor setter that applies it.
struct ViewTick {
    Cmd::Name command;
    const char* key;  // in EditorVista.ini
    bool byDefault;
    void (*apply)(QsciScintilla*, bool);
};

// The tick handlers keep references into this array, which lives as long as the program.
const ViewTick ViewTicks[] = {
    {Cmd::WrapLines, "ACapoAutomatico", false, SetWrapLines},
    {Cmd::ShowWhitespace, "MostraSpazi", false, SetShowWhitespace},
    {Cmd::ShowLineEnds, "MostraFineRiga", false, SetShowLineEnds},
    {Cmd::IndentGuides, "GuideRientro", false, SetIndentGuides},
    {Cmd::Folding, "Piegatura", true, ShowFolding},
};

// A tick as the file has it: "true" or "false"; anything else is the default.
bool readTick(const ViewTick& t)
{
    const QString value = QSettings(ViewOptions::filePath(), QSettings::IniFormat)
                              .value(QLatin1String(t.key))
                              .toString();
    // Only these exact texts count, so a missing key or a value such as "1" or "TRUE" gives the
    // row's default.
    if (value == u"true")
        return true;
    if (value == u"false")
        return false;
    return t.byDefault;
}

void writeValue(const QString& key, const QVariant& value)
{
    QSettings settings(ViewOptions::filePath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

int readZoom()
{
    // A missing or non-numeric value gives 0, the unzoomed size; a stored number beyond either
    // limit comes back as that limit.
    bool ok = false;
    const int zoom = QSettings(ViewOptions::filePath(), QSettings::IniFormat)
                         .value(ZoomKey)
                         .toString()
                         .toInt(&ok);
    return ok ? std::clamp(zoom, SmallestZoom, LargestZoom) : 0;
}

void setTick(Workbench& wb, const ViewTick& t, bool on)
{
    // The check mark is set before the editor changes, so the menu and the view agree even if
    // applying has side effects.
    wb.commands.setChecked(t.command, on);
    t.apply(&wb.editor, on);
}

void installTicks(Workbench& wb)
{
    for (const ViewTick& t : ViewTicks) {
        setTick(wb, t, readTick(t));
        // The new state is the opposite of the check mark, not of the file, so a file edited by
        // hand meanwhile does not matter.
        wb.commands.setHandler(t.command, [&wb, &t] {
            const bool on = !wb.commands.isChecked(t.command);
            setTick(wb, t, on);
            // A bool written in INI format is stored as the text "true" or "false", which is what
            // readTick reads back.
            writeValue(QLatin1String(t.key), on);
        });
    }
}

void installFolding(Workbench& wb)
{
    // Triggering the Folding command runs its tick handler, so the margin shows and its tick is
    // saved before the fold.
    wb.commands.setHandler(Cmd::FoldAll, [&wb] {
        // Folds need their margin, to be opened again one by one.
        if (!wb.commands.isChecked(Cmd::Folding))
            wb.commands.trigger(Cmd::Folding);
        FoldAll(&wb.editor);
    });
    wb.commands.setHandler(Cmd::UnfoldAll, [&wb] { UnfoldAll(&wb.editor); });
    UnfoldWhereTheCaretGoes(&wb.editor);
}

void installZoom(Workbench& wb)
{
    EditorText& e = wb.editor;
    SetZoom(&e, readZoom());
    // Ctrl+wheel zooms too; whatever changed it, the file follows.
    QObject::connect(&e, &QsciScintillaBase::SCN_ZOOM, &e, [&e] { writeValue(ZoomKey, Zoom(&e)); });
    wb.commands.setHandler(Cmd::ZoomIn, [&e] { SetZoom(&e, Zoom(&e) + 1); });
    wb.commands.setHandler(Cmd::ZoomOut, [&e] { SetZoom(&e, Zoom(&e) - 1); });
    wb.commands.setHandler(Cmd::ZoomReset, [&e] { SetZoom(&e, 0); });
}

void installBookmarks(Workbench& wb)
{
    EditorText& e = wb.editor;
    ShowBookmarkMargin(&e);
    wb.commands.setHandler(Cmd::ToggleBookmark, [&e] { ToggleBookmarkAtCaret(&e); });
    wb.commands.setHandler(Cmd::NextBookmark, [&e] { GoToNextBookmark(&e); });
    wb.commands.setHandler(Cmd::PreviousBookmark, [&e] { GoToPreviousBookmark(&e); });
    wb.commands.setHandler(Cmd::ClearBookmarks, [&e] { ClearBookmarks(&e); });
}

}  // namespace

// The folder from Settings, a forward slash, then FileName; Qt accepts the forward slash on every
// platform.
QString ViewOptions::filePath()
{
    return Settings::folder() + u'/' + FileName;
}

void installViewCommands(Workbench& wb)
{
    // Ticks go first: the fold-all handler reads the Folding check mark that installTicks sets.
    installTicks(wb);
    installFolding(wb);
    installZoom(wb);
    installBookmarks(wb);
}
