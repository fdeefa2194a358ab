#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

// The completion list: a small list over the editor's text, just below the word being typed
// (above it when there is no room below). It never takes the focus: the editor keeps every
// key and moves the list's selection itself. An item may carry a detail drawn at its right (an
// entity's character).
class CompletionPopup final : public QListWidget {
    Q_OBJECT
public:
    static inline const QString ObjectName = QStringLiteral("CompletaLst");
    static constexpr int VisibleRows = 10;

    explicit CompletionPopup(QWidget* viewport);

    // Fills the list, selects row `current` and shows it beside a word whose line is
    // `lineTop`..`lineTop + lineHeight` at `x`, in the viewport's coordinates.
    void showItems(const QStringList& labels, const QStringList& details, int current);
    void place(int x, int lineTop, int lineHeight);
    // Moves the selection by `rows`, stopping at the ends.
    void step(int rows);

Q_SIGNALS:
    // An item was double-clicked.
    void chosen();

private:
    QSize fittingSize() const;
};
