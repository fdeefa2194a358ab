/*
 * Records a regular file's owner and group with stat, and sets them again with chown once the file
 * has been replaced. On systems other than Unix nothing is recorded and restore reports success.
 */
#include "core/FileOwner.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

FileOwner FileOwner::of(const QString& path)
{
    FileOwner owner;
#ifdef Q_OS_UNIX
    struct stat st { };
    // Only a regular file is recorded; for a missing file or anything else, known stays false and
    // restore changes nothing.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        owner.known = true;
        owner.user = st.st_uid;
        owner.group = st.st_gid;
    }
#else
    (void)path;
#endif
    return owner;
}

bool FileOwner::restore(const QString& path) const
{
#ifdef Q_OS_UNIX
    if (!known)
        return true;
    const FileOwner now = of(path);
    // chown is not called when the new file already matches, so a user who may not change owners
    // does not fail for no reason.
    if (now.known && now.user == user && now.group == group)
        return true;
    // A user who is not the superuser may still hand the file to another group of theirs.
    const uid_t wantUser = ::geteuid() == 0 ? uid_t(user) : uid_t(-1);
    return ::chown(QFile::encodeName(path).constData(), wantUser, gid_t(group)) == 0;
#else
    (void)path;
    return true;
#endif
}
