#pragma once

#include <QPointer>
#include <QWidget>

#include <Qsci/qsciscintilla.h>

class Platform;
class QLineEdit;

// "Cerca nel testo": a tool window beside the main one. "Cerca..." (or Enter in the field)
// selects the next occurrence in the document and marks the others on screen; the window
// stays open for the next search. Cancel, Escape and the close box close it.
class SearchWindow final : public QWidget {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("CercaFrm");
    SearchWindow(QsciScintilla* editor, Platform& platform, QWidget* owner);
    ~SearchWindow() override;

    // Searches for the text of CercaTxt.
    void search();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();

    QPointer<QsciScintilla> editor_;  // the main window may go first
    Platform& platform_;
    QLineEdit* CercaTxt_ = nullptr;
};
