#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// One key pressed and released in `editor` as the keyboard sends it, then the editor drawn.
inline void TypeKeyAndDraw(QWidget& editor, const QString& text, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &release);
    editor.repaint();
}
