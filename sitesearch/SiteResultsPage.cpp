/*
 * Shows site-search results in a tree: one top-level item per file with its match count, one child
 * per matched line, and, after finish, a group of files that were not searched. start resets the
 * list and its columns for a query. addFiles appends each batch, and keeps the FileMatches in
 * files_ so the item roles can index back into them. setProgress and finish keep the summary and
 * progress bar current, and replaced empties everything after a replace. MarkedTextDelegate paints
 * the match spans stored in MarksRole. updateButtons works out the Cancel and Replace buttons from
 * searching_, query_.replace and the ticks.
 */
#include "sitesearch/SiteResultsPage.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// FileRole is an index into files_. LineRole is an index into that file's lines, or NoLine on a
// file row. MarksRole is a list of QPoint(start, length) spans in the cell's text.
enum Role { FileRole = Qt::UserRole + 1, LineRole, MarksRole };
// Marks a file row; activating it opens the file's first listed line.
constexpr int NoLine = -1;

// Draws a cell's text with its marked parts on a highlight.
class MarkedTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QVariantList marks = index.data(MarksRole).toList();
        // Cells without marks, such as file rows and notes, are painted by the base delegate.
        if (marks.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The background and selection are drawn with the text cleared, and the text is then drawn
        // in runs over them.
        opt.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(3, 0, -3, 0);
        painter->save();
        painter->setClipRect(area);
        const QFontMetrics metrics(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        const QColor normal = opt.palette.color(selected ? QPalette::HighlightedText
                                                         : QPalette::Text);
        int x = area.left();
        // Centres the text vertically in the cell: the baseline sits half of ascent minus descent
        // below the middle of the area.
        const int baseline = area.top() +
            (area.height() + metrics.ascent() - metrics.descent()) / 2;
        qsizetype at = 0;
        // Draws text[from, to) at x and moves x on by its width. Marked runs get a yellow fill and
        // a black pen, which stays readable on a selected row too.
        const auto draw = [&](qsizetype from, qsizetype to, bool marked) {
            if (to <= from)
                return;
            const QString part = text.mid(from, to - from);
            const int width = metrics.horizontalAdvance(part);
            if (marked) {
                painter->fillRect(QRect(x, area.top() + 1, width, area.height() - 2),
                                  QColor(255, 215, 64));
                painter->setPen(Qt::black);
            } else {
                painter->setPen(normal);
            }
            painter->drawText(x, baseline, part);
            x += width;
        };
        // Spans must be in order and must not overlap. For "abc foo bar" with the span (4,3), this
        // draws "abc " plain, then "foo" marked; the last call draws " bar".
        for (const QVariant& v : marks) {
            const QPoint span = v.toPoint();
            draw(at, span.x(), false);
            draw(span.x(), span.x() + span.y(), true);
            at = span.x() + span.y();
        }
        draw(at, text.size(), false);
        painter->restore();
    }
};

QVariantList marksOf(const QList<Span>& spans)
{
    QVariantList out;
    for (const Span& s : spans)
        out.append(QPoint(int(s.start), int(s.length)));
    return out;
}

// Tabs and line ends of a line shown as blanks, so every row keeps one line.
QString oneLine(QString text)
{
    // Each such character becomes a single space, so the text keeps its length and the mark
    // offsets still line up.
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

}  // namespace

SiteResultsPage::SiteResultsPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(ObjectName);
    setWindowTitle(QStringLiteral("Cerca nel sito"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("SommarioLbl"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("AvanzamentoBar"));
    progress_->setMaximumHeight(16);
    cancel_ = new QPushButton(QStringLiteral("Annulla"), this);
    cancel_->setObjectName(QStringLiteral("AnnullaRicercaCmd"));
    replace_ = new QPushButton(QStringLiteral("&Sostituisci nei file spuntati"), this);
    replace_->setObjectName(QStringLiteral("SostituisciCmd"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("RisultatiLst"));
    // The delegate is parented to list_, which then owns it.
    list_->setItemDelegate(new MarkedTextDelegate(list_));
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->header()->setStretchLastSection(true);

    auto* top = new QHBoxLayout;
    top->addWidget(summary_, 1);
    top->addWidget(progress_);
    top->addWidget(cancel_);
    top->addWidget(replace_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(list_, 1);

    connect(cancel_, &QPushButton::clicked, this, &SiteResultsPage::cancelRequested);
    connect(replace_, &QPushButton::clicked, this, &SiteResultsPage::replaceRequested);
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { activate(item); });
    // itemChanged fires when the author ticks or unticks a file, so the Replace button follows the
    // ticks.
    connect(list_, &QTreeWidget::itemChanged, this, [this] { updateButtons(); });
    setFocusProxy(list_);
    updateButtons();
}

void SiteResultsPage::start(const SiteQuery& query)
{
    query_ = query;
    files_.clear();
    matches_ = 0;
    searching_ = true;
    list_->clear();
    // A replace adds a third column that shows each line after the replacement.
    if (query.replace) {
        list_->setColumnCount(3);
        list_->setHeaderLabels(
            {QStringLiteral("File / riga"), QStringLiteral("Prima"), QStringLiteral("Dopo")});
    } else {
        list_->setColumnCount(2);
        list_->setHeaderLabels({QStringLiteral("File / riga"), QStringLiteral("Testo")});
    }
    list_->header()->resizeSection(0, 220);
    if (query.replace)
        list_->header()->resizeSection(1, 300);
    summary_->setText(QStringLiteral("Ricerca di \u00AB%1\u00BB in %2...")
                          .arg(query.pattern, QDir::toNativeSeparators(query.folder)));
    // A 0..0 range shows a busy indicator until the first setProgress gives real totals.
    progress_->setRange(0, 0);
    progress_->show();
    updateButtons();
}

void SiteResultsPage::addFiles(QList<FileMatches> files)
{
    // Blocking signals also stops a call to updateButtons for every new tick; the single call at
    // the end covers the whole batch.
    const QSignalBlocker quiet(list_);  // ticks set here are no author's change
    const QDir root(query_.folder);
    for (FileMatches& file : files) {
        // This is the position that the append at the end of the loop gives the file. FileRole
        // stays valid because files_ only grows until start or replaced clear it together with the
        // list.
        const qsizetype index = files_.size();
        auto* fileItem = new QTreeWidgetItem(list_);
        QString name = QDir::toNativeSeparators(root.relativeFilePath(file.path));
        if (file.openDocument)
            name += QStringLiteral(" (aperto nell'editor)");
        fileItem->setText(0, name);
        fileItem->setToolTip(0, QDir::toNativeSeparators(file.path));
        fileItem->setText(1,
                          file.matches.size() == 1
                              ? QStringLiteral("1 corrispondenza")
                              : QStringLiteral("%1 corrispondenze").arg(file.matches.size()));
        fileItem->setFirstColumnSpanned(false);
        fileItem->setData(0, FileRole, qlonglong(index));
        fileItem->setData(0, LineRole, NoLine);
        if (query_.replace) {
            fileItem->setFlags(fileItem->flags() | Qt::ItemIsUserCheckable);
            // In a replace, every file starts ticked.
            fileItem->setCheckState(0, Qt::Checked);
        }
        for (qsizetype l = 0; l < file.lines.size(); ++l) {
            const LineMatches& line = file.lines[l];
            auto* row = new QTreeWidgetItem(fileItem);
            row->setText(0, QString::number(line.line));
            row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
            row->setText(1, oneLine(line.text));
            row->setData(1, MarksRole, marksOf(line.marks));
            if (query_.replace) {
                row->setText(2, oneLine(line.after));
                row->setData(2, MarksRole, marksOf(line.afterMarks));
            }
            row->setData(0, FileRole, qlonglong(index));
            // LineRole stores the index into file.lines, not the line number shown in column 0.
            row->setData(0, LineRole, int(l));
        }
        fileItem->setExpanded(true);
        matches_ += file.matches.size();
        files_.append(std::move(file));
    }
    // Only the first batch sets the current row, so later batches do not move the author's
    // selection.
    if (!list_->currentItem() && list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    updateButtons();
}

void SiteResultsPage::setProgress(qsizetype done, qsizetype total)
{
    // Late progress reports that arrive after finish are ignored.
    if (!searching_)
        return;
    // QProgressBar takes int, so larger counts are clamped.
    progress_->setRange(0, int(std::min<qsizetype>(total, INT_MAX)));
    progress_->setValue(int(std::min<qsizetype>(done, INT_MAX)));
    summary_->setText(QStringLiteral("Ricerca di \u00AB%1\u00BB: %2 (%3 di %4 file)")
                          .arg(query_.pattern, MatchesInFilesText(matches_, files_.size()))
                          .arg(done)
                          .arg(total));
}

void SiteResultsPage::finish(const SiteSearchSummary& summary)
{
    searching_ = false;
    progress_->hide();
    QString text = QStringLiteral("\u00AB%1\u00BB in %2: %3, %4 file cercati")
                       .arg(query_.pattern, QDir::toNativeSeparators(query_.folder),
                            MatchesInFilesText(matches_, files_.size()))
                       .arg(summary.filesSearched);
    if (summary.binarySkipped > 0)
        text += QStringLiteral(", %1 binari saltati").arg(summary.binarySkipped);
    if (summary.cancelled)
        text += QStringLiteral(" (ricerca annullata)");
    if (summary.truncated)
        text += QStringLiteral(" (fermata alle prime %1 corrispondenze)").arg(MostMatches);
    // The hint about unticking files appears only when a replace can actually go ahead.
    if (query_.replace && !summary.cancelled && matches_ > 0)
        text += QStringLiteral(". Togliere la spunta ai file da lasciare come sono.");
    summary_->setText(text);
    if (!summary.notes.isEmpty()) {
        // The notes group has no FileRole, so tickedFiles and activate skip it.
        auto* notes = new QTreeWidgetItem(list_);
        notes->setText(0, QStringLiteral("Non cercati (%1)").arg(summary.notes.size()));
        notes->setFirstColumnSpanned(true);
        for (const QString& note : summary.notes) {
            auto* row = new QTreeWidgetItem(notes);
            row->setText(0, note);
            row->setFirstColumnSpanned(true);
        }
    }
    if (!list_->currentItem() && list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    updateButtons();
}

void SiteResultsPage::replaced(const QString& summary)
{
    list_->clear();
    files_.clear();
    matches_ = 0;
    // Turning replace off hides the Replace button and stops tickedFiles results from enabling it.
    query_.replace = false;
    summary_->setText(summary);
    updateButtons();
}

QList<qsizetype> SiteResultsPage::tickedFiles() const
{
    QList<qsizetype> out;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        // FileRole tells a file row from a notes row.
        if (item->data(0, FileRole).isValid() && item->checkState(0) == Qt::Checked)
            out.append(item->data(0, FileRole).toLongLong());
    }
    return out;
}

void SiteResultsPage::activate(QTreeWidgetItem* item)
{
    if (!item || !item->data(0, FileRole).isValid())
        return;
    // A file row (LineRole NoLine) opens at its first listed line.
    const FileMatches& file = files_.at(item->data(0, FileRole).toLongLong());
    const int l = item->data(0, LineRole).toInt();
    const LineMatches& line = file.lines.at(l == NoLine ? 0 : l);
    // The column and length are given in UTF-8 bytes, as MatchLines computed them.
    Q_EMIT openRequested(file.path, line.line, line.byteColumn, line.byteLength);
}

void SiteResultsPage::updateButtons()
{
    cancel_->setVisible(searching_);
    replace_->setVisible(query_.replace);
    // Replace is enabled only when replacing, with the search finished and at least one file
    // ticked.
    replace_->setEnabled(query_.replace && !searching_ && !tickedFiles().isEmpty());
}
