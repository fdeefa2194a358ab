/*
 * Remembers window rectangles in an INI file between runs. Construction reads the places of the
 * main window and the listed tool windows, placeMainWindow applies the main one before it shows,
 * and an event filter on the main window hooks each listed tool window as it is polished,
 * restoring its place on its first show and recording it on each hide. save writes only the
 * windows recorded in this run, so other groups in the file keep what they held.
 */
#include "app/WindowPlaces.h"

#include "app/WindowPlace.h"
#include "core/Settings.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace {

const QString X = QStringLiteral("X");
const QString Y = QStringLiteral("Y");
const QString Width = QStringLiteral("Larghezza");
const QString Height = QStringLiteral("Altezza");
const QString Maximized = QStringLiteral("Ingrandita");
// Marks a tool window whose place has been given back.
const char* const Placed = "zenfoPlaceGiven";

// Beyond these the file was not written by us: such a place is not used.
constexpr int Farthest = 100000;
// A width or height below Smallest, or any value beyond plus or minus Farthest, drops that
// window's whole place.
constexpr int Smallest = 50;

QString filePath()
{
    return Settings::folder() + u'/' + WindowPlaces::FileName;
}

// The screens' available areas, the primary first.
QList<QRect> screenAreas()
{
    // Primary first: FirstPlace uses the first area and screenFor keeps the earlier screen on a
    // tie.
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s != primary)
            areas << s->availableGeometry();
    }
    return areas;
}

bool readInt(const QSettings& file, const QString& key, int low, int high, int& value)
{
    bool ok = false;
    // A missing or non-numeric key fails here; `value` is set even when out of range, so callers
    // go by the returned flag.
    value = file.value(key).toInt(&ok);
    return ok && value >= low && value <= high;
}

}  // namespace

const QStringList& WindowPlaces::ToolWindows()
{
    static const QStringList names{QStringLiteral("SpecialFrm"), QStringLiteral("ProblemsFrm"),
                                   QStringLiteral("HelpWindow")};
    return names;
}

WindowPlaces::WindowPlaces(QMainWindow& window, const QSize& least)
    : QObject(&window)
    , window_(window)
    , least_(least)
{
    load();
    // The tool windows are the main window's children: each is seen when it is first shown.
    window_.installEventFilter(this);
}

void WindowPlaces::load()
{
    QSettings file(filePath(), QSettings::IniFormat);
    for (const QString& name : QStringList{window_.objectName()} + ToolWindows()) {
        file.beginGroup(name);
        int x = 0, y = 0, w = 0, h = 0;
        if (readInt(file, X, -Farthest, Farthest, x) && readInt(file, Y, -Farthest, Farthest, y) &&
            readInt(file, Width, Smallest, Farthest, w) &&
            readInt(file, Height, Smallest, Farthest, h))
            places_.insert(name, QRect(x, y, w, h));
        // The maximised flag is read even when the rectangle was rejected, and defaults to false.
        if (name == window_.objectName())
            maximized_ = file.value(Maximized, false).toBool();
        file.endGroup();
    }
}

void WindowPlaces::save()
{
    // The normal geometry while maximised or minimised, so the next run restores the size the
    // window had before.
    places_.insert(window_.objectName(),
                   window_.isMaximized() || window_.isMinimized() ? window_.normalGeometry()
                                                                  : window_.geometry());
    seen_.insert(window_.objectName());
    maximized_ = window_.isMaximized();
    for (const QWidget* w : window_.findChildren<QWidget*>()) {
        if (w->isWindow() && w->isVisible() && ToolWindows().contains(w->objectName()))
            remember(*w);
    }
    QSettings file(filePath(), QSettings::IniFormat);
    for (auto it = places_.cbegin(); it != places_.cend(); ++it) {
        // Places loaded but not seen in this run are skipped, leaving their groups in the file
        // untouched.
        if (!seen_.contains(it.key()))
            continue;
        file.beginGroup(it.key());
        file.setValue(X, it->x());
        file.setValue(Y, it->y());
        file.setValue(Width, it->width());
        file.setValue(Height, it->height());
        if (it.key() == window_.objectName())
            file.setValue(Maximized, maximized_);
        file.endGroup();
    }
}

void WindowPlaces::placeMainWindow()
{
    const QList<QRect> screens = screenAreas();
    const auto saved = places_.constFind(window_.objectName());
    if (saved != places_.cend())
        window_.setGeometry(WindowPlace::OnScreens(*saved, screens));
    else if (!screens.isEmpty())
        window_.setGeometry(WindowPlace::FirstPlace(screens.constFirst(), least_));
    // Geometry first, then the maximised state on top of it; with no saved place and no screens
    // the geometry is left alone.
    if (maximized_)
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

void WindowPlaces::remember(const QWidget& toolWindow)
{
    places_.insert(toolWindow.objectName(), toolWindow.geometry());
    seen_.insert(toolWindow.objectName());
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow() &&
                ToolWindows().contains(child->objectName()))
                child->installEventFilter(this);
        }
        return false;
    }
    auto* tool = qobject_cast<QWidget*>(watched);
    if (!tool)
        return false;
    if (event->type() == QEvent::Hide) {
        // Each hide records where the tool window was closed and marks it for save.
        remember(*tool);
    } else if (event->type() == QEvent::Show && !tool->property(Placed).toBool()) {
        // Set on the first show only, so later shows leave the window where it was.
        tool->setProperty(Placed, true);
        const auto saved = places_.constFind(tool->objectName());
        if (saved != places_.cend()) {
            // After the room's own placing of a window shown for the first time.
            QTimer::singleShot(0, tool, [tool, place = *saved] {
                tool->setGeometry(WindowPlace::OnScreens(place, screenAreas()));
            });
        }
    }
    return false;
}
