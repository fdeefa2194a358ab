#pragma once

#include "core/DocumentEncoding.h"

#include <QWidget>

class EditorText;
class Platform;

// "Inserimento testo...": a second, plain editor beside the main window. Its text reaches the
// document only through the clipboard; it never touches the document or its modified flag.
class InsertTextWindow final : public QWidget {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("InsTxtFrm");
    explicit InsertTextWindow(Platform& platform, QWidget* parent = nullptr);

    EditorText* textBox() const { return InsTxt_; }
    const QString& filePath() const { return path_; }

    void openFile();
    void saveFile();

    // True when the text was changed since it was opened or saved.
    bool isModified() const { return modified_; }

protected:
    void changeEvent(QEvent* event) override;
    // "Uscita" and the close box ask first when typed text would be lost.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildStrip();
    void run(int buttonIndex);

    Platform& platform_;
    EditorText* InsTxt_ = nullptr;
    QString path_;
    DocumentEncoding encoding_;
    bool modified_ = false;
};
