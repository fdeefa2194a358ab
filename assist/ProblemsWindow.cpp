/*
 * Shows the "Problemi" list of findings, grouped by source, and fills the tree a slice at a time
 * so that long lists do not hold up the window. setRows replaces one source's rows in the flat
 * rows_ list, recounts the summary, adds the first slice at once and leaves the rest to a
 * zero-interval timer that calls fillSlice until every row has an item. Items are appended in
 * rows_ order, so item i stands for rows_[i], which activate uses to pass the row to the jump
 * callback.
 */
#include "assist/ProblemsWindow.h"

#include "core/TextOps.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

ProblemsWindow::ProblemsWindow(Jump jump, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Tool)
    , jump_(std::move(jump))
{
    setObjectName(ObjectName);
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
    // A zero interval fires once the event queue is empty, so each further slice waits for pending
    // input and painting.
    filling_.setInterval(0);
    connect(&filling_, &QTimer::timeout, this, &ProblemsWindow::fillSlice);
    resize(640, 260);
    setRows({}, {});
}

void ProblemsWindow::setRows(const QString& source, const QList<Row>& rows, qsizetype unlisted)
{
    // Removing first and then appending moves the refreshed source to the end: rows B1, A1
    // followed by setRows(A, {A2}) become B1, A2.
    rows_.removeIf([&](const auto& r) { return r.first == source; });
    for (const Row& r : rows)
        rows_.append({source, r});
    // The count is kept per source, so a later call for another source keeps it in the total.
    unlisted_[source] = unlisted;
    // Clearing brings rowCount back to zero, which makes fillSlice start again from rows_[0].
    list_->clear();
    qsizetype problems = 0;
    qsizetype notes = 0;
    // Notes count apart from problems: 3 errors, 1 note and 50 unlisted give "Problemi trovati:
    // 53", while a note alone gives the incomplete-check text.
    for (const auto& [from, r] : std::as_const(rows_))
        ++(r.kind == u"Nota" ? notes : problems);
    for (const qsizetype n : std::as_const(unlisted_))
        problems += n;
    if (problems > 0)
        summary_->setText(QStringLiteral("Problemi trovati: %1").arg(problems));
    else if (notes > 0)
        summary_->setText(QStringLiteral("Controllo incompleto: vedere la nota."));
    else
        summary_->setText(QStringLiteral("Nessun problema trovato."));
    // The first slice at once, sized to its columns; the rest while the window is idle.
    fillSlice();
    // Columns are fitted to the first slice only; rows the timer adds later do not resize them.
    for (int c = 0; c < 4; ++c)
        list_->resizeColumnToContents(c);
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    // With 450 rows the first call shows 200, then the timer adds 200 and the last 50, and
    // fillSlice stops it.
    if (rowCount() < rows_.size())
        filling_.start();
    else
        filling_.stop();
}

QList<ProblemsWindow::Row> ProblemsWindow::rows(const QString& source) const
{
    QList<Row> out;
    for (const auto& [from, r] : rows_)
        if (from == source)
            out.append(r);
    return out;
}

bool ProblemsWindow::fillSlice()
{
    // The next row to add is the number of items already shown, so no separate cursor is kept;
    // this holds because after the clear only this method adds items.
    const int from = rowCount();
    const int to = int(qMin<qsizetype>(rows_.size(), from + RowsPerSlice));
    QList<QTreeWidgetItem*> items;
    for (int i = from; i < to; ++i) {
        const Row& r = rows_[i].second;
        auto* item = new QTreeWidgetItem(
            {r.file.isEmpty() ? QStringLiteral("(documento)") : ShortFileName(r.file),
             r.line > 0 ? QString::number(r.line) : QString(),
             r.line > 0 ? QString::number(r.column) : QString(), r.kind, r.message});
        item->setToolTip(0, r.file);
        item->setToolTip(4, r.message);
        items << item;
    }
    list_->addTopLevelItems(items);
    // Returning false once the list is complete lets a caller loop on fillSlice to fill it in one
    // go.
    if (to >= rows_.size()) {
        filling_.stop();
        return false;
    }
    return true;
}

int ProblemsWindow::rowCount() const
{
    return list_->topLevelItemCount();
}

void ProblemsWindow::activate(int index)
{
    // indexOfTopLevelItem gives -1 for an item not in the list; the bounds and empty-callback
    // checks turn that into a no-op.
    if (index >= 0 && index < rows_.size() && jump_)
        jump_(rows_[index].second);
}
