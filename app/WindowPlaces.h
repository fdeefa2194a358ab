#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QStringList>

class QMainWindow;
class QWidget;

// Keeps the places of the main window (size, position, maximised) and of its tool windows
// between runs, in EditorFinestre.ini beside Editor.ini. Read when made; the main window has it
// write them when it goes.
class WindowPlaces final : public QObject {
    Q_OBJECT
public:
    inline static const QString FileName = QStringLiteral("EditorFinestre.ini");
    // The tool windows whose places are kept, by object name: the character palette, the
    // problems window and the help window.
    static const QStringList& ToolWindows();

    // `least`: the size the main window has at the least on its first start.
    WindowPlaces(QMainWindow& window, const QSize& least);

    // Puts the main window, before it shows, where it was last time, brought onto the screens
    // there are now; the first time, at its first place.
    void placeMainWindow();
    // Writes the places now: the main window's and those of the tool windows seen so far, the
    // open ones where they are now. Only these: a place another program of ours wrote since
    // this one started stays as that program left it.
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void remember(const QWidget& toolWindow);

    QMainWindow& window_;
    QSize least_;
    QHash<QString, QRect> places_;
    QSet<QString> seen_;  // the windows this program has shown
    bool maximized_ = false;
};
