#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

// The pane beside the editor: a header line (which page, from which folder; what was blocked),
// the "Consenti contenuti remoti" tick, and the engine's view or, where the engine cannot
// start, why not.
class PreviewPane final : public QWidget {
    Q_OBJECT
public:
    static inline const QString ObjectName = QStringLiteral("AnteprimaPane");

    explicit PreviewPane(QWidget* parent = nullptr);

    void setHeader(const QString& text);
    void setBlocked(const QString& text);
    // Shows `text` in place of the page.
    void showMessage(const QString& text);
    // The engine's view takes the body of the pane.
    void setView(QWidget* view);
    QWidget* body() const { return body_; }
    QCheckBox* remoteTick() const { return remote_; }
    QString header() const { return header_; }
    QString message() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideHeader();

    QString header_;
    QLabel* headerLabel_ = nullptr;
    QLabel* blocked_ = nullptr;
    QCheckBox* remote_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    QLabel* message_ = nullptr;
    QPointer<QWidget> view_;  // the engine's, which goes with the engine
};
