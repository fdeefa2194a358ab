#pragma once

#include <QWidget>

// The character palette: 31 buttons, each giving one character entity. A tool window that
// never takes the keyboard, so typing goes on in the document while it is open.
class CharacterPaletteWindow final : public QWidget {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("SpecialFrm");
    explicit CharacterPaletteWindow(QWidget* owner);

    // Right edge on the owner's right edge, top on the owner's top.
    void placeAtTopRight(const QWidget& owner);

Q_SIGNALS:
    // A button was released over: its entity, in capitals when Shift alone was held.
    void entityChosen(const QString& entity);
};
