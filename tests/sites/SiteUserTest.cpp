/*
 * Checks how PageUserName picks the signing name: a saved author wins after trimming, a blank
 * author falls back to the account's full name and then its login, and with nothing set the name
 * is empty.
 */
#include "SitesTestSupport.h"
#include "sites/SiteUser.h"

namespace {

TEST(SiteUser, SavedAuthorThenFullNameThenLogin)
{
    struct Case {
        const char* author;
        AccountNames account;
        const char* expected;
    };
    const Case cases[] = {
        {"Anna Ferri", {QStringLiteral("Marco Delvino"), QStringLiteral("marco")}, "Anna Ferri"},
        {"", {QStringLiteral("Marco Delvino"), QStringLiteral("marco")}, "Marco Delvino"},
        {"   ", {QString(), QStringLiteral("marco")}, "marco"},
        {" Anna ", {}, "Anna"},
        {"", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageUserName(QString::fromLatin1(c.author), c.account),
                  QString::fromLatin1(c.expected))
            << c.author;
}

}  // namespace
