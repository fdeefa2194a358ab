/*
 * Ties the Preview command to a PreviewController that is created on first use, and keeps the
 * pane's visibility and splitter sizes in a side INI file. Splitter moves are saved through a
 * single-shot timer that each placeChanged restarts, so a drag writes once after it stops. Hiding
 * the pane saves the sizes at once, and showing it restores them. At start a pane remembered as
 * shown is reopened from a zero-delay timer, which fires only once the event loop runs.
 */
#include "preview/PreviewRoom.h"

#include "core/CommandNames.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "preview/PreviewController.h"

#include <QSettings>
#include <QSplitter>
#include <QTimer>

namespace {

const QString ShownKey = QStringLiteral("Mostra");
const QString SizesKey = QStringLiteral("Larghezze");
// The editor's and the pane's shares of a window that has none remembered.
const QList<int> FirstSizes{600, 400};
constexpr int SaveDelayMs = 400;

void saveSizes(const QSplitter* splitter)
{
    if (!splitter)
        return;
    QVariantList sizes;
    for (int size : splitter->sizes())
        sizes << size;
    QSettings(PreviewPlace::fileName(), QSettings::IniFormat).setValue(SizesKey, sizes);
}

void restoreSizes(QSplitter* splitter)
{
    // The saved list holds two sizes, so only a two-part splitter can take it.
    if (!splitter || splitter->count() != 2)
        return;
    const QVariantList saved =
        QSettings(PreviewPlace::fileName(), QSettings::IniFormat).value(SizesKey).toList();
    QList<int> sizes;
    for (const QVariant& v : saved) {
        bool ok = false;
        const int size = v.toInt(&ok);
        // Zero, negative and non-numeric entries are dropped. If anything but exactly two sizes
        // remain, FirstSizes is used instead.
        if (ok && size > 0)
            sizes << size;
    }
    splitter->setSizes(sizes.size() == 2 ? sizes : FirstSizes);
}

PreviewController& controller(Workbench& wb)
{
    if (PreviewController* existing = PreviewController::of(wb))
        return *existing;
    auto* preview = new PreviewController(wb);
    // The splitter's place is written a moment after it stops moving.
    auto* saver = new QTimer(preview);
    saver->setSingleShot(true);
    saver->setInterval(SaveDelayMs);
    QObject::connect(saver, &QTimer::timeout, preview,
                     [preview] { saveSizes(preview->splitter()); });
    QObject::connect(preview, &PreviewController::placeChanged, saver, qOverload<>(&QTimer::start));
    return *preview;
}

void setShown(Workbench& wb, bool on)
{
    PreviewController* existing = PreviewController::of(wb);
    // Hiding a preview that was never created does nothing and creates nothing.
    if (!on && !existing)
        return;
    PreviewController& preview = existing ? *existing : controller(wb);
    // Saved before setShown(false) is called, from the layout as shown.
    if (!on && preview.isShown())
        saveSizes(preview.splitter());
    preview.setShown(on);
    if (on)
        restoreSizes(preview.splitter());
    // The tick and the stored flag follow what the controller reports and not what was asked, so
    // they stay in step if showing did not take effect.
    wb.commands.setChecked(Cmd::Preview, preview.isShown());
    QSettings(PreviewPlace::fileName(), QSettings::IniFormat).setValue(ShownKey, preview.isShown());
}

}  // namespace

namespace PreviewPlace {

QString fileName()
{
    return Settings::folder() + QStringLiteral("/EditorAnteprima.ini");
}

}  // namespace PreviewPlace

void installPreviewRoom(Workbench& wb)
{
    wb.commands.setHandler(Cmd::Preview,
                           [&wb] { setShown(wb, !wb.commands.isChecked(Cmd::Preview)); });
    if (QSettings(PreviewPlace::fileName(), QSettings::IniFormat).value(ShownKey, false).toBool())
        QTimer::singleShot(0, &wb.editor, [&wb] { setShown(wb, true); });
}
