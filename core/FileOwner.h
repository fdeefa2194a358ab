#pragma once

#include <QString>

// The owner and group of an existing file, so that a file written anew in its place (an
// atomic save makes a new file) keeps them. Only the superuser may give a file away; for
// anyone else restore() leaves the new file as the system made it.
struct FileOwner {
    bool known = false;
    unsigned int user = 0;
    unsigned int group = 0;

    static FileOwner of(const QString& path);
    // True when nothing needed changing or the change was made.
    bool restore(const QString& path) const;
};
