/*
 * Builds the "Problemi" tool window: a five-column tree list above a summary label, filled from
 * rows grouped by source. setRows keeps one flat list of (source, row) pairs, replaces only the
 * given source's pairs and rebuilds every item from that list, so item i stands for rows_[i].
 * activate relies on that match to hand the activated row to the jump callback.
 */
#include "assist/ProblemsFrm.h"

#include "core/TextOps.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

ProblemsFrm::ProblemsFrm(Jump jump, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Tool)
    , jump_(std::move(jump))
{
    setObjectName(QStringLiteral("ProblemsFrm"));
    setWindowTitle(QStringLiteral("Problemi"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Riga"), QStringLiteral("Col."),
                            QStringLiteral("Tipo"), QStringLiteral("Messaggio")});
    list_->header()->setStretchLastSection(true);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ProblemsLbl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(list_);
    layout->addWidget(summary_);
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { activate(list_->indexOfTopLevelItem(item)); });
    resize(640, 260);
    // An empty source with no rows leaves rows_ empty but sets the summary to the no-problems
    // text, so the label is never blank.
    setRows({}, {});
}

void ProblemsFrm::setRows(const QString& source, const QList<Row>& rows)
{
    // Removing before appending moves the refreshed source to the end: rows B1, A1 followed by
    // setRows(A, {A2}) become B1, A2.
    rows_.removeIf([&](const auto& r) { return r.first == source; });
    for (const Row& r : rows)
        rows_.append({source, r});
    // The whole list is rebuilt rather than patched, so item indexes follow rows_ after the
    // reorder above.
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& [from, r] : rows_) {
        auto* item = new QTreeWidgetItem(
            {r.file.isEmpty() ? QStringLiteral("(documento)") : NomeBreveFile(r.file),
             QString::number(r.line), QString::number(r.column), r.kind, r.message});
        item->setToolTip(0, r.file);
        item->setToolTip(4, r.message);
        items << item;
    }
    list_->addTopLevelItems(items);
    // Only the first four columns are fitted; the message column takes the remaining width through
    // the stretched last section.
    for (int c = 0; c < 4; ++c)
        list_->resizeColumnToContents(c);
    summary_->setText(rows_.isEmpty() ? QStringLiteral("Nessun problema trovato.")
                                      : QStringLiteral("Problemi trovati: %1").arg(rows_.size()));
    if (!items.isEmpty())
        list_->setCurrentItem(items.first());
}

int ProblemsFrm::rowCount() const
{
    return list_->topLevelItemCount();
}

void ProblemsFrm::activate(int index)
{
    // indexOfTopLevelItem gives -1 for an item not in the list; this check and the empty-callback
    // check make such activations do nothing.
    if (index >= 0 && index < rows_.size() && jump_)
        jump_(rows_[index].second);
}
