#pragma once

#include <Qsci/qsciscintilla.h>

#include <memory>
#include <vector>

class EditorBehaviour;
class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;

// The document text box: QScintilla with HTML colouring, line numbers and CR LF for new lines.
// The text is kept exactly as loaded; nothing converts line ends.
class EditorText final : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorText(QWidget* parent = nullptr);
    ~EditorText() override;

    // Attaches a behaviour after those already attached; the editor owns it.
    void addBehaviour(std::unique_ptr<EditorBehaviour> behaviour);

    // QScintilla claims the keys it binds before any window shortcut sees them: the editor
    // gives up these keys so the main window's menu shortcuts win.
    void releaseKeys(const QList<QKeySequence>& keys);

    // The face and size the author sees; applied to every colouring style.
    void setEditorFont(const QFont& font);
    QFont editorFont() const;

    // Makes the line number margin as wide as the largest line number. It follows the text by
    // itself, a moment after a change; a new document calls it at once, because a change of
    // width makes the component lay out every line on screen again (costly for one long line).
    void fitLineNumbers();

    // The right-click menu, in Italian: Annulla, Ripeti, Taglia, Copia, Incolla, Elimina,
    // Seleziona tutto, each enabled as it applies. It takes the place of QScintilla's own
    // (English) menu; the caller owns it and may add its commands.
    QMenu* createStandardContextMenu();

Q_SIGNALS:
    // After each key press has been handled.
    void keyPressed();

    // textChanged (inherited) comes just before each change of the text, not after it: its
    // listeners only mark the document or schedule work.

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void changing(int position, int type, const char* text, int length);
    void selectEverything();
    int lineNumberDigits() const;

    int marginDigits_ = 0;

    std::vector<std::unique_ptr<EditorBehaviour>> behaviours_;
};
