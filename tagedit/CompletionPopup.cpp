#include "tagedit/CompletionPopup.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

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
        QStyledItemDelegate::paint(painter, option, index);
        const QString detail = index.data(DetailRole).toString();
        if (detail.isEmpty())
            return;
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

CompletionPopup::CompletionPopup(QWidget* viewport)
    : QListWidget(viewport)
{
    setObjectName(ObjectName);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    setItemDelegate(new DetailDelegate(this));
    setAccessibleName(QStringLiteral("Completamento"));
    connect(this, &QListWidget::itemDoubleClicked, this, &CompletionPopup::chosen);
    hide();
}

void CompletionPopup::showItems(const QStringList& labels, const QStringList& details, int current)
{
    clear();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto* item = new QListWidgetItem(labels[i], this);
        const QString detail = details.value(i);
        if (!detail.isEmpty()) {
            item->setData(DetailRole, detail);
            item->setData(Qt::AccessibleTextRole, labels[i] + u' ' + detail);
        }
    }
    setCurrentRow(std::clamp(current, 0, int(labels.size()) - 1));
    resize(fittingSize());
    scrollToItem(currentItem(), QAbstractItemView::PositionAtTop);
    show();
    raise();
}

QSize CompletionPopup::fittingSize() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString detail = item(i)->data(DetailRole).toString();
        int w = metrics.horizontalAdvance(item(i)->text());
        if (!detail.isEmpty())
            w += Gap + metrics.horizontalAdvance(detail);
        widest = std::max(widest, w);
    }
    const int rows = std::min(count(), VisibleRows);
    const int rowHeight = std::max(sizeHintForRow(0), metrics.height());
    const int frame = 2 * frameWidth();
    int width = widest + 2 * Padding + frame;
    if (count() > VisibleRows)
        width += verticalScrollBar()->sizeHint().width();
    // Never narrower than a short word, so that a list of one short name still reads as a list.
    width = std::max(width, 10 * metrics.averageCharWidth() + frame);
    return {std::min(width, MaxWidth), rows * rowHeight + frame};
}

void CompletionPopup::place(int x, int lineTop, int lineHeight)
{
    const QWidget* area = parentWidget();
    const int below = lineTop + lineHeight;
    int y = below;
    if (below + height() > area->height() && lineTop - height() >= 0)
        y = lineTop - height();
    x = std::max(0, std::min(x, area->width() - width()));
    move(x, y);
}

void CompletionPopup::step(int rows)
{
    if (count() == 0)
        return;
    setCurrentRow(std::clamp(currentRow() + rows, 0, count() - 1));
    scrollToItem(currentItem());
}
