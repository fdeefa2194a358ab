#pragma once

#include "core/ProgramTitle.h"

#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class ShellWindow;
class QSizeGrip;

// The program's title, for message boxes that name no title of their own.

// The bar along the bottom of the main window: parts with right edges in pixels, each drawn
// with a sunken border (or none, or raised) and a size grip at the right end.
class StatusBarWidget final : public QWidget {
    Q_OBJECT
public:
    enum DrawingType { Sunken = 0, NoBorders = 256, Raised = 512 };
    static constexpr int BarHeight = 20;

    // `part0Text`: the text of the first part, shown from creation on.
    explicit StatusBarWidget(const QString& part0Text, QWidget* parent = nullptr);

    // The right edges of the parts, left to right; false (nothing changes) for an empty or
    // unordered list.
    bool setParts(const QList<int>& rightEdges);
    int partCount() const { return int(edges_.size()); }
    QRect partRect(int part) const;

    QString text(int part) const;
    int drawingType(int part) const;
    // Writes a part's text with its drawing type; false for a part that does not exist.
    bool setPartText(int part, int drawingType, const QString& text);

    // One text across the whole bar instead of the parts (the help of the menu item under the
    // pointer, such as a recent document's full path); "" shows the parts again.
    void setSimpleText(const QString& text);
    QString simpleText() const { return simple_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> edges_;  // -1: the part runs to the right end
    QStringList texts_;
    QList<int> types_;
    QString simple_;
    QSizeGrip* grip_ = nullptr;
};

// The key-indicator text: "Caps ", "Num " and "Scroll" for the keys that are on.
QString KeyIndicatorText(const Platform::LockKeys& keys);

// The status bar of the main window, with panels 210, 430 and 1000 pixels wide and the
// key indicators in the second panel. Creating while a bar exists replaces it.
void CreateStatusBar(ShellWindow& frm);
void DestroyStatusBar(ShellWindow& frm);
// Reads the lock keys into the window's key indicators and shows it while the bar is wanted.
void UpdateKeyIndicators(ShellWindow& frm);
// Writes a part; the bar is repainted at once.
void SetStatusText(StatusBarWidget* bar, int part, int drawingType, const QString& text);
StatusBarWidget* StatusBarOf(ShellWindow& frm);
// A short note across the status bar until the next key in the editor; while the bar is
// hidden, a tip beside the caret.
void ShowStatusNote(ShellWindow& frm, const QString& note);

// The "Barra di Stato" command and the bar's life: created at a resize while the item is
// ticked, refreshed at each key in the editor and at activation, destroyed when unticked.
void installStatusBar(ShellWindow& frm);
