#pragma once

#include "kit/Commands.h"
#include "app/MainWindow.h"
#include "kit/EditorText.h"
#include "core/Settings.h"
#include "support/EditorTestSupport.h"
#include "support/ScriptedPlatform.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Checks that every control of a dialog lies inside it at its natural size, and saves the
// dialog's picture as <name>.png when ZENFO_SHOT_DIR is set (for looking at the dialogs).
inline void checkDialogLook(QDialog& dialog, const QString& name)
{
    dialog.adjustSize();
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isVisible() && w->parentWidget() == &dialog) {
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    const QString dir = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!dir.isEmpty())
        dialog.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
}

// A main window on the scripted platform, with its settings file in a temporary folder.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Settings::setFolderOverride(dir.path());
    }
    void TearDown() override
    {
        frm.reset();
        Settings::setFolderOverride({});
    }

    // Writes Editor.ini before the window starts.
    void writeSettings(const QByteArray& bytes)
    {
        QFile f(dir.filePath(QStringLiteral("Editor.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    MainWindow& start(const QStringList& arguments = {})
    {
        frm = std::make_unique<MainWindow>(platform, arguments);
        frm->resize(800, 600);
        return *frm;
    }

    bool trigger(const QString& name) { return frm->commands().trigger(name); }
    QString text() const { return frm->editor()->text(); }
    void setText(const QString& t) { frm->editor()->setText(t); }
    void select(int from, int length) { SelectChars(*frm->editor(), from, length); }
    int caret() const { return CaretChars(*frm->editor()); }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> frm;
};
