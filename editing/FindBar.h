#pragma once

#include "core/FindPattern.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

// The find bar under the editor: the pattern and the replacement, each with the session's last
// ones in its drop-down, the buttons, the ticks and one line of messages (the number of
// matches, a search going on, an invalid pattern). It only shows and asks; what the buttons
// do is the find controller's. The ticks take two rows when one is too narrow for them.
class FindBar final : public QWidget {
    Q_OBJECT
public:
    // The object name tests find the bar by.
    static inline const QString ObjectName = QStringLiteral("FindBar");
    explicit FindBar(QWidget* parent = nullptr);

    QString pattern() const;
    void setPattern(const QString& pattern);
    QString replacement() const;
    FindOptions options() const;
    void setOptions(const FindOptions& options);
    // The drop-downs: the last patterns and replacements, most recent first. The typed texts
    // stay as they are.
    void setHistory(const QStringList& patterns, const QStringList& replacements);

    // The message line; a problem (an invalid pattern, nothing found) is shown in dark red.
    void setMessage(const QString& text, bool problem = false);
    QString message() const { return message_; }

    // Puts the keyboard in the pattern, its text selected.
    void focusPattern();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void findNext();
    void findPrevious();
    void replaceOne();
    void replaceAll();
    // Escape anywhere in the bar.
    void escapePressed();
    // The pattern was edited, or a tick changed.
    void patternEdited();
    void optionsChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    QComboBox* makeCombo(const QString& name);
    QPushButton* makeButton(const QString& name, const QString& caption, const QString& tip);
    QCheckBox* makeTick(const QString& name, const QString& caption, const QString& tip);
    bool ticksFitOneRow(int width) const;
    void arrangeTicks(int width);
    void showMessage();

    QComboBox* pattern_ = nullptr;
    QComboBox* replacement_ = nullptr;
    QList<QCheckBox*> ticks_;  // case, word, regex, wrap, selection
    QLabel* messageLabel_ = nullptr;
    QHBoxLayout* tickRows_[2] = {};
    bool oneRow_ = true;
    QString message_;
    bool problem_ = false;
};
