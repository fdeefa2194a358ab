/*
 * Finds the names of the running account, from the password database on Unix and otherwise from
 * the environment. It then picks the name signed on a page from the saved author and those names.
 */
#include "sites/SiteUser.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

AccountNames CurrentAccountNames()
{
    AccountNames names;
#if defined(Q_OS_UNIX)
    if (const passwd* entry = getpwuid(getuid())) {
        // The comment field holds "Full Name,room,phone,...".
        names.fullName = QString::fromLocal8Bit(entry->pw_gecos ? entry->pw_gecos : "")
                             .section(u',', 0, 0)
                             .trimmed();
        names.loginName = QString::fromLocal8Bit(entry->pw_name ? entry->pw_name : "");
    }
#endif
    if (names.loginName.isEmpty())
        names.loginName = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return names;
}

QString PageUserName(const QString& savedAuthor, const AccountNames& account)
{
    // The first name that is not blank wins and is returned trimmed, so "  Ann " gives "Ann". When
    // all three are blank the result is "".
    for (const QString& name : {savedAuthor, account.fullName, account.loginName}) {
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    }
    return {};
}
