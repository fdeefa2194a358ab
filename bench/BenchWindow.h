#pragma once

#include "app/MainWindow.h"
#include "core/Settings.h"
#include "kit/EditorText.h"
#include "support/ScriptedPlatform.h"

#include <QSize>
#include <QTemporaryDir>
#include <memory>

// The real main window, shown, with a settings folder of its own and a scripted platform: what
// the benchmarks that drive the program build their pages on.
struct BenchMainWindow {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> frm;

    explicit BenchMainWindow(QSize size = {1000, 700})
    {
        Settings::setFolderOverride(dir.path());
        frm = std::make_unique<MainWindow>(platform, QStringList());
        frm->resize(size);
        frm->show();
    }
    EditorText& editor() { return *frm->editor(); }
};
