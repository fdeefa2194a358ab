#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// Which files of the site are searched: "*.htm;*.html", names compared without case.
class SiteFileFilter {
public:
    explicit SiteFileFilter(const QString& patterns);
    bool matches(const QString& fileName) const;
    bool isEmpty() const { return patterns_.isEmpty(); }

private:
    QList<QRegularExpression> patterns_;
};

// The default of "File:".
inline constexpr const char* DefaultFilePatterns = "*.htm;*.html";

// The files under `root` whose names `filter` takes, in name order, folder by folder. Each real
// folder is visited once: a symbolic link to a folder already seen (a loop, or a second way to
// the same folder) is skipped, and so is a folder that cannot be read; each is named in
// `notes`. Stops soon after `cancel` is set.
struct SiteListing {
    QStringList files;
    QStringList notes;
};
SiteListing ListSiteFiles(const QString& root, const SiteFileFilter& filter,
                          const std::atomic_bool& cancel);
