#pragma once

#include <Qsci/qsciscintilla.h>

#include <functional>

class QKeyEvent;

// The document text box: QScintilla with HTML colouring, line numbers and CR LF for new lines.
// The text is kept exactly as loaded; nothing converts line ends.
class EditorText final : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorText(QWidget* parent = nullptr);

    // Lets a feature turn a typed character into other text before it is inserted; returns
    // true when the key was handled.
    using KeyFilter = std::function<bool(QKeyEvent*)>;
    void setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

    // QScintilla claims the keys it binds before any window shortcut sees them: the editor
    // gives up these keys so the main window's menu shortcuts win.
    void releaseKeys(const QList<QKeySequence>& keys);

    // The face and size the author sees; applied to every colouring style.
    void setEditorFont(const QFont& font);
    QFont editorFont() const;

Q_SIGNALS:
    // After each key press has been handled.
    void keyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyFilter keyFilter_;
};
