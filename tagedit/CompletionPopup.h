#pragma once

#include <QHash>
#include <QListView>
#include <QString>
#include <QStringList>

// The completion list: a small list over the editor's text, just below the word being typed
// (above it when there is no room below). It never takes the focus: the editor keeps every
// key and moves the list's selection itself. An item may carry a detail drawn at its right (an
// entity's character). The items are handed over all at once, so that a list of hundreds costs
// one change of the list, not one per item.
class CompletionPopup final : public QListView {
    Q_OBJECT
public:
    static inline const QString ObjectName = QStringLiteral("CompletaLst");
    static constexpr int VisibleRows = 10;

    explicit CompletionPopup(QWidget* viewport);

    // Fills the list, selects row `current` and shows it.
    void showItems(const QStringList& labels, const QStringList& details, int current);
    // Puts the list below the line `lineTop`..`lineTop + lineHeight` at `x` (viewport
    // coordinates), or above it when there is no room below.
    void place(int x, int lineTop, int lineHeight);
    // Moves the selection by `rows`, stopping at the ends.
    void step(int rows);

    int count() const;
    int currentRow() const;
    QString label(int row) const;
    QString detail(int row) const;

Q_SIGNALS:
    // An item was double-clicked.
    void chosen();

private:
    class Model;

    QSize fittingSize();
    int textWidth(const QString& text);

    Model* model_;
    QHash<QString, int> widths_;  // of the texts measured in the current font
    QFont measuredFont_;
};
