/*
 * A list view floated over the editor's viewport shows completion labels, each with an optional
 * detail that DetailDelegate paints at its right. The items live in a private list model that
 * showItems replaces in one reset. After that the view sizes itself to its widest text, capped at
 * VisibleRows rows and MaxWidth, and place puts it next to the caret's line. It takes no focus, so
 * the editor drives it through step, currentRow, label and detail, while a double-click only emits
 * chosen.
 */
#include "tagedit/CompletionPopup.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// A role apart from the display role, so the base painting draws only the label.
constexpr int DetailRole = Qt::UserRole + 1;
// Room between a label and its detail, and around the text.
constexpr int Gap = 24;
constexpr int Padding = 8;
constexpr int MaxWidth = 420;

// Draws the item as usual and its detail at the right.
class DetailDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The base delegate paints the label and selection first; the detail then goes
        // right-aligned in the same rect, Padding in from its right edge.
        QStyledItemDelegate::paint(painter, option, index);
        const QString detail = index.data(DetailRole).toString();
        if (detail.isEmpty())
            return;
        // Saved and restored so the pen set here does not carry over to the next row.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        painter->drawText(option.rect.adjusted(0, 0, -Padding, 0),
                          Qt::AlignRight | Qt::AlignVCenter, detail);
        painter->restore();
    }
};

}  // namespace

class CompletionPopup::Model final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void set(const QStringList& labels, const QStringList& details)
    {
        beginResetModel();
        labels_ = labels;
        details_ = details;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat list: only the root has rows.
        return parent.isValid() ? 0 : int(labels_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= labels_.size())
            return {};
        const QString& label = labels_[index.row()];
        // `details` may be shorter than `labels`; value() gives an empty detail for the rows it
        // lacks.
        const QString detail = details_.value(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return label;
        case DetailRole:
            return detail;
        case Qt::AccessibleTextRole:
            // Accessibility gets the label and detail together.
            return detail.isEmpty() ? label : label + u' ' + detail;
        default:
            return {};
        }
    }

private:
    QStringList labels_;
    QStringList details_;
};

CompletionPopup::CompletionPopup(QWidget* viewport)
    : QListView(viewport)
    , model_(new Model(this))
{
    setObjectName(ObjectName);
    setModel(model_);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Uniform sizes let the view take every row's height from one, which keeps lists of hundreds
    // quick.
    setUniformItemSizes(true);
    setItemDelegate(new DetailDelegate(this));
    setAccessibleName(QStringLiteral("Completamento"));
    connect(this, &QListView::doubleClicked, this, &CompletionPopup::chosen);
    hide();
}

void CompletionPopup::showItems(const QStringList& labels, const QStringList& details, int current)
{
    model_->set(labels, details);
    // `current` is clamped to the rows: 12 in a list of 5 selects row 4.
    const QModelIndex row = model_->index(std::clamp(current, 0, int(labels.size()) - 1));
    setCurrentIndex(row);
    // Sized before scrolling, so the scroll works within the final height.
    resize(fittingSize());
    scrollTo(row, QAbstractItemView::PositionAtTop);
    show();
    raise();
}

int CompletionPopup::textWidth(const QString& text)
{
    // Cached widths hold only for the font they were measured in, so a font change clears them.
    if (measuredFont_ != font()) {
        measuredFont_ = font();
        widths_.clear();
    }
    auto found = widths_.constFind(text);
    if (found == widths_.constEnd())
        found = widths_.insert(text, fontMetrics().horizontalAdvance(text));
    return *found;
}

QSize CompletionPopup::fittingSize()
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString d = detail(i);
        // A row needs its label, plus Gap and the detail when there is one: an 80 px label and a
        // 10 px detail need 114.
        widest = std::max(widest, textWidth(label(i)) + (d.isEmpty() ? 0 : Gap + textWidth(d)));
    }
    const int rows = std::min(count(), VisibleRows);
    // The row height is the larger of the first row's hint and the font's line height.
    const int rowHeight = std::max(sizeHintForRow(0), fontMetrics().height());
    const int frame = 2 * frameWidth();
    int width = widest + 2 * Padding + frame;
    // The scroll bar is there only past VisibleRows rows, so only then is its width added.
    if (count() > VisibleRows)
        width += verticalScrollBar()->sizeHint().width();
    // Never narrower than a short word, so that a list of one short name still reads as a list.
    width = std::max(width, 10 * fontMetrics().averageCharWidth() + frame);
    // Capped at MaxWidth; with the horizontal bar off, wider text cannot be scrolled to.
    return {std::min(width, MaxWidth), rows * rowHeight + frame};
}

void CompletionPopup::place(int x, int lineTop, int lineHeight)
{
    const QWidget* area = parentWidget();
    const int below = lineTop + lineHeight;
    int y = below;
    // It goes above only when it would run off the bottom and fits above. In a 300 px area, a 120
    // px list for a line at 250 and 16 high goes to y 130; with room on neither side it stays
    // below.
    if (below + height() > area->height() && lineTop - height() >= 0)
        y = lineTop - height();
    // Kept inside the viewport; when the list is wider than the viewport, x is 0.
    x = std::max(0, std::min(x, area->width() - width()));
    move(x, y);
}

void CompletionPopup::step(int rows)
{
    if (count() == 0)
        return;
    // Stops at the ends without wrapping; with no current row (-1), a step of 1 lands on row 0.
    const QModelIndex row = model_->index(std::clamp(currentRow() + rows, 0, count() - 1));
    setCurrentIndex(row);
    scrollTo(row);
}

int CompletionPopup::count() const
{
    return model_->rowCount();
}

int CompletionPopup::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

QString CompletionPopup::label(int row) const
{
    return model_->data(model_->index(row), Qt::DisplayRole).toString();
}

QString CompletionPopup::detail(int row) const
{
    return model_->data(model_->index(row), DetailRole).toString();
}
