/*
 * Builds the pane's widgets once in the constructor and afterwards only changes what the body
 * shows. showMessage puts a centred text in place of the engine's view, and setView reparents a
 * view into the body and hides that text. The full header is kept in header_, and the label shows
 * a copy elided to fit its width. That copy is recomputed by elideHeader on each setHeader and
 * each resize. message() returns the text only while it is visible.
 */
#include "preview/PreviewPane.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(ObjectName);
    headerLabel_ = new QLabel(this);
    headerLabel_->setObjectName(QStringLiteral("AnteprimaLbl"));
    // Long paths are shortened in the middle; the whole path is the tooltip.
    headerLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    remote_ = new QCheckBox(QStringLiteral("Consenti contenuti &remoti"), this);
    remote_->setObjectName(QStringLiteral("RemotiChk"));
    remote_->setToolTip(QString::fromUtf8(
        "Lascia che l'anteprima scarichi dalla rete immagini, fogli di stile e script remoti"));
    blocked_ = new QLabel(this);
    blocked_->setObjectName(QStringLiteral("BloccatiLbl"));
    // Ignored horizontally, so a long list of blocked items never widens the pane; setBlocked puts
    // the whole text in the tooltip.
    blocked_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette warn = blocked_->palette();
    // Only WindowText changes, so the warning colour touches the text and not the background.
    warn.setColor(QPalette::WindowText, QColor(0x9A, 0x4A, 0x00));
    blocked_->setPalette(warn);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(remote_);
    row->addSpacing(8);
    // Stretch 1 gives the blocked label the row's spare width, and the tick keeps its natural
    // size.
    row->addWidget(blocked_, 1);

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("AnteprimaCorpo"));
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    message_ = new QLabel(body_);
    message_->setObjectName(QStringLiteral("AnteprimaMsg"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setMargin(16);
    // Hidden until showMessage; a hidden widget takes no room in the layout, so a view added later
    // gets the whole body.
    message_->hide();
    bodyLayout_->addWidget(message_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 0, 0);
    column->setSpacing(2);
    column->addWidget(headerLabel_);
    column->addLayout(row);
    column->addWidget(body_, 1);
    setMinimumWidth(160);
}

void PreviewPane::setHeader(const QString& text)
{
    header_ = text;
    headerLabel_->setToolTip(text);
    elideHeader();
}

void PreviewPane::setBlocked(const QString& text)
{
    blocked_->setText(text);
    blocked_->setToolTip(text);
}

void PreviewPane::showMessage(const QString& text)
{
    message_->setText(text);
    message_->show();
    // view_ is a QPointer, so a view already destroyed with its engine reads as null here and is
    // skipped.
    if (view_)
        view_->hide();
}

void PreviewPane::setView(QWidget* view)
{
    view_ = view;
    // A null view only clears view_; a message already shown stays shown.
    if (!view)
        return;
    view->setParent(body_);
    bodyLayout_->addWidget(view, 1);
    message_->hide();
    view->show();
}

QString PreviewPane::message() const
{
    return message_->isHidden() ? QString() : message_->text();
}

void PreviewPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    elideHeader();
}

void PreviewPane::elideHeader()
{
    // The floor of 40 pixels keeps some elided text even while the label is narrower, for example
    // before it has been laid out.
    const int width = std::max(headerLabel_->width(), 40);
    headerLabel_->setText(headerLabel_->fontMetrics().elidedText(header_, Qt::ElideMiddle, width));
}
