#pragma once

#include "sites/SiteData.h"

#include <QObject>

struct Workbench;

// The pages of the two client sites: the municipality site ("Dravena") and the computer
// shop's price lists ("Duvessa").
void installSitesRoom(Workbench& wb);

// The room's own values, made when the room is installed and kept with the command registry
// that runs its commands.
class SitesRoom final : public QObject {
    Q_OBJECT
public:
    // The room installed on `wb`.
    static SitesRoom& of(Workbench& wb);

    SiteData data;

private:
    explicit SitesRoom(QObject* parent)
        : QObject(parent)
    {
    }
    friend void installSitesRoom(Workbench& wb);
};
