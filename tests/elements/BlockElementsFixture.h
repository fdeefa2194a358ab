#pragma once

#include "elements/BlockElementCommands.h"
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The table, frameset, list and rule commands on a workbench of their own, with a document
// whose middle word is selected.
class BlockElements : public RoomFixture {
protected:
    void SetUp() override
    {
        install(installBlockElementCommands);
        setText(QStringLiteral("uno due tre"));
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        select(4, 3);
        state.PresetColor = QStringLiteral("\"#FF0000\"");
    }

    // The document with `inserted` in place of the selected word.
    static QString replaced(const QString& inserted)
    {
        return QStringLiteral("uno ") + inserted + QStringLiteral(" tre");
    }

    void expectUntouched()
    {
        EXPECT_EQ(text(), QStringLiteral("uno due tre"));
        EXPECT_EQ(editor->selectedText(), QStringLiteral("due"));
        EXPECT_FALSE(canUndo());
    }
};

// Gives `widget` the keyboard focus in its active window, so focus hooks run.
inline void focus(QWidget* widget)
{
    QWidget* window = widget->window();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Types `text` into a field as the author would: focus in, new text, focus out.
inline void typeInto(QLineEdit* field, const QString& text, QWidget* next)
{
    focus(field);
    field->setText(text);
    focus(next);
}
