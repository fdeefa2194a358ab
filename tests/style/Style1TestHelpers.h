#pragma once

#include "QStringPrint1.h"
#include "app/ImageButton.h"

#include <QDialog>
#include <gtest/gtest.h>

// Finds a control of an open dialog by object name; fails the test when it is missing.
template <typename T> T* control(QDialog& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Presses OK (InitImg_1) or Cancel (InitImg_3) and returns the dialog's result.
inline int pressOk(QDialog& dialog)
{
    dialog.findChild<ImageButton*>(QStringLiteral("InitImg_1"))->click();
    return dialog.result();
}

inline int pressCancel(QDialog& dialog)
{
    dialog.findChild<ImageButton*>(QStringLiteral("InitImg_3"))->click();
    return dialog.result();
}
