/*
 * Checks the editor's standard context menu: its Italian captions in order, which entries are
 * enabled in an empty, a selected and a read-only editor, and that an entry acts. entries() builds
 * a fresh menu on each call, so it reflects the editor's state at that moment, and it drops
 * separators and the shortcut text.
 */
#include "kit/EditorText.h"
#include "support/QStringPrint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Entry {
    QString caption;  // without the key shown beside it
    bool enabled;
};

QList<Entry> entries(EditorText& e)
{
    // The menu is owned here and deleted on return.
    const std::unique_ptr<QMenu> menu(e.createStandardContextMenu());
    QList<Entry> out;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            out.append({a->text().section(u'\t', 0, 0), a->isEnabled()});
    }
    return out;
}

TEST(EditorContextMenu, ItalianCaptionsEnabledAsTheyApply)
{
    // With text on the clipboard, paste is enabled even in an empty editor.
    QApplication::clipboard()->setText(QStringLiteral("dagli appunti"));
    EditorText e;
    const QStringList captions{"&Annulla", "&Ripeti",  "&Taglia",         "&Copia",
                               "&Incolla", "E&limina", "&Seleziona tutto"};
    QList<Entry> menu = entries(e);
    ASSERT_EQ(menu.size(), captions.size());
    QList<bool> enabled;
    for (qsizetype i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].caption, captions[i]);
        enabled.append(menu[i].enabled);
    }
    // An empty editor: only paste.
    EXPECT_EQ(enabled, (QList<bool>{false, false, false, false, true, false, false}));

    e.setText(QStringLiteral("uno due"));
    e.setSelection(0, 0, 0, 3);
    enabled.clear();
    for (const Entry& entry : entries(e))
        enabled.append(entry.enabled);
    EXPECT_EQ(enabled, (QList<bool>{false, false, true, true, true, true, true}));

    // The items do what they say.
    const std::unique_ptr<QMenu> m(e.createStandardContextMenu());
    m->actions().at(6)->trigger();  // Elimina (after Annulla, Ripeti, a separator, 3 items)
    // Deleting the selected "uno" leaves the leading space.
    EXPECT_EQ(e.text(), QStringLiteral(" due"));
    EXPECT_TRUE(entries(e).first().enabled);  // now there is something to undo
    // Read-only disables everything except select all, including undo, even though there is a step
    // to undo.
    e.setReadOnly(true);
    enabled.clear();
    for (const Entry& entry : entries(e))
        enabled.append(entry.enabled);
    EXPECT_EQ(enabled, (QList<bool>{false, false, false, false, false, false, true}));
}

}  // namespace
