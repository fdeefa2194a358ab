#pragma once

#include "core/DocumentEncoding.h"

#include <QWidget>

class EditorText;
class Platform;

// "Inserimento testo...": a second, plain editor beside the main window. Its text reaches the
// document only through the clipboard; it never touches the document or its modified flag.
class InsTxtFrm final : public QWidget {
    Q_OBJECT
public:
    explicit InsTxtFrm(Platform& platform, QWidget* parent = nullptr);

    EditorText* textBox() const { return InsTxt_; }
    const QString& filePath() const { return path_; }

    void openFile();
    void saveFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildStrip();
    void run(int buttonIndex);

    Platform& platform_;
    EditorText* InsTxt_ = nullptr;
    QString path_;
    DocumentEncoding encoding_;
};
