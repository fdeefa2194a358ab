#pragma once

#include "app/Rooms.h"
#include "core/AppState.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "support/EditorTestSupport.h"
#include "support/ScriptedPlatform.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

// A room on its own: a workbench with a real document editor and command registry, the
// scripted platform, and no main window. The shell's services are recorded.
class RoomFixture : public ::testing::Test {
protected:
    RoomFixture() { ProvideShellServices(bench); }

    // Installs a room: RoomFixture::install(installStyleRoom).
    void install(void (*installer)(Workbench&)) { installer(bench); }

    bool trigger(const QString& name) { return commands->trigger(name); }
    QString text() const { return editor->text(); }
    void setText(const QString& t) { editor->setText(t); }
    void select(int from, int length) { SelectChars(*editor, from, length); }
    int caret() const { return CaretChars(*editor); }
    bool canUndo() const { return editor->isUndoAvailable(); }

    QWidget window;
    AppState state;
    Document openDoc;
    ScriptedPlatform platform;
    EditorText* editor = new EditorText(&window);
    Commands* commands = new Commands(&window);
    QString caption;  // the last caption set
    QList<std::pair<int, QString>> settingsErrors;
    QList<std::pair<QString, QString>> buttonMenus;  // (menu, button) opened
    Workbench bench{state,
                    openDoc,
                    platform,
                    *editor,
                    *commands,
                    &window,
                    [this](const QString& suffix) { caption = suffix; },
                    [this](int n, const QString& d) {
                        settingsErrors.append({n, d});
                    },
                    [this](const QString& menu, const QString& button) {
                        buttonMenus.append({menu, button});
                    },
                    {}};
};
