/*
 * Holds the plain rules behind the insert-text window: its two captions, the button table that
 * builds its strip, and how its file path changes after opening or saving.
 */
#include "editing/InsertTextFile.h"

#include "core/TextOps.h"

QString InsTxtCaption(const QString& path)
{
    return QStringLiteral("Inserimento testo:") + ShortFileName(path);
}

QString InsTxtFileCaption(const QString& path)
{
    return QStringLiteral("Editor Html: ") + ShortFileName(path);
}

const QList<InsTxtButton>& InsTxtButtons()
{
    // Pictures and tooltips are the editor toolbar's own.
    static const QList<InsTxtButton> buttons = {
        {1, 1200, 1201, 2201, 0, InsTxtAction::Exit},
        {3, 1202, 1203, 2203, 1, InsTxtAction::Open},
        {5, 1206, 1207, 2207, 1, InsTxtAction::Save},
        {7, 1216, 1217, 2217, 2, InsTxtAction::Cut},
        {9, 1218, 1219, 2219, 2, InsTxtAction::Copy},
        {11, 1220, 1221, 2221, 2, InsTxtAction::Paste},
        {13, 1222, 1223, 2223, 3, InsTxtAction::FontBigger},
        {15, 1224, 1225, 2225, 3, InsTxtAction::FontSmaller},
        {17, 1226, 1227, 2227, 3, InsTxtAction::FontKind},
    };
    return buttons;
}

QString PathAfterOpen(const QString& current, const QString& chosen, bool loaded)
{
    // A cancelled dialog forgets the path even if one was set before.
    if (chosen.isEmpty())
        return {};
    return loaded ? chosen : current;
}

QString PathAfterSave(const QString& current, const QString& target, bool saved)
{
    // A failed save keeps the earlier path, which may be empty.
    return saved ? target : current;
}
