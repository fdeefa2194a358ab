#pragma once

#include "files/RecentFiles.h"

#include <QObject>

struct Workbench;

// The last ten documents at the foot of the File menu, and the caret place of each: the
// caret goes back where it was when a listed document is opened again.
class RecentMenu final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ItemArray = "mnuRecent";

    explicit RecentMenu(Workbench& wb);
    ~RecentMenu() override;

    const RecentFiles& list() const { return list_; }
    // Drops missing files and shows the list in the menu.
    void refresh();
    void open(int index);

private:
    void opened(const QString& path);
    void saved(const QString& path);
    void rememberCaret();
    // Writes the list: the file as another program may have left it, with this one's changes.
    void store();

    Workbench& bench_;
    RecentFiles list_;
    RecentChanges changes_;  // since the list was last written
    bool caretMoved_ = false;
    bool tracking_ = true;
};

// Installs the recent-files items of the File menu.
void installRecentFiles(Workbench& wb);
