#pragma once

#include "kit/ImageButton.h"
#include "support/QStringPrint.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

// Finds a control by object name. A missing control fails the running test and ends it with an
// exception (which the test framework reports), so no caller goes on with a null pointer.
template <typename T> T* control(QObject& parent, const QString& name)
{
    T* w = parent.findChild<T*>(name);
    if (!w) {
        ADD_FAILURE() << "missing control " << name.toStdString();
        throw std::runtime_error("missing control " + name.toStdString());
    }
    return w;
}

template <typename T> T* control(QObject& parent, const char* name)
{
    return control<T>(parent, QString::fromLatin1(name));
}

// Presses OK (InitImg_1) or Cancel (InitImg_3) and returns the dialog's result.
inline int pressOk(QDialog& dialog, const char* name = "InitImg_1")
{
    control<ImageButton>(dialog, name)->click();
    return dialog.result();
}

inline int pressCancel(QDialog& dialog, const char* name = "InitImg_3")
{
    control<ImageButton>(dialog, name)->click();
    return dialog.result();
}

// Moves through the whole dialog with Tab, once round, as a keyboard user does, typing
// `typed[name]` into the control of that object name when it has the focus. Returns the
// object names of the controls the focus passed through, in order.
inline QStringList tabThrough(QDialog& dialog, const QMap<QString, QString>& typed = {})
{
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    if (!QApplication::focusWidget())
        QTest::keyClick(&dialog, Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    EXPECT_NE(first, nullptr);
    QStringList visited;
    for (QWidget* w = first; w && visited.size() < 100;) {
        visited << w->objectName();
        if (typed.contains(w->objectName()))
            QTest::keyClicks(w, typed.value(w->objectName()));
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
        w = QApplication::focusWidget();
        if (w == first)
            break;
    }
    for (auto it = typed.begin(); it != typed.end(); ++it)
        EXPECT_TRUE(visited.contains(it.key())) << "never reached " << it.key().toStdString();
    return visited;
}
