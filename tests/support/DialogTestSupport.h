#pragma once

#include "kit/ImageButton.h"
#include "support/QStringPrint.h"

#include <QDialog>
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
