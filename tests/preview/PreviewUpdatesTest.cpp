#include "preview/PreviewUpdates.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewUpdates, OneLoadAtATimeAndOnlyTheNewestCopy)
{
    PreviewUpdates u;
    // The first copy goes straight to the engine.
    const quint64 first = u.taken();
    EXPECT_TRUE(u.prepared(first));
    EXPECT_TRUE(u.loading());
    // Two more are taken while it loads; the older one is stale when it is ready.
    const quint64 second = u.taken();
    const quint64 third = u.taken();
    EXPECT_FALSE(u.prepared(second));
    EXPECT_EQ(u.waiting(), 0u);
    EXPECT_FALSE(u.prepared(third));
    EXPECT_EQ(u.waiting(), third);
    // The load ends: the waiting copy goes next.
    EXPECT_EQ(u.loaded(), third);
    EXPECT_TRUE(u.loading());
    EXPECT_EQ(u.loaded(), 0u);
    EXPECT_FALSE(u.loading());
}

TEST(PreviewUpdates, AWaitingCopyOvertakenBeforeTheLoadEndsIsDropped)
{
    PreviewUpdates u;
    EXPECT_TRUE(u.prepared(u.taken()));
    const quint64 waiting = u.taken();
    EXPECT_FALSE(u.prepared(waiting));
    EXPECT_EQ(u.waiting(), waiting);
    const quint64 newer = u.taken();  // still being prepared when the load ends
    EXPECT_EQ(u.loaded(), 0u);
    EXPECT_FALSE(u.loading());
    EXPECT_TRUE(u.prepared(newer));
}

TEST(PreviewUpdates, AStaleCopyNeverReachesTheEngine)
{
    PreviewUpdates u;
    const quint64 old = u.taken();
    const quint64 fresh = u.taken();
    EXPECT_FALSE(u.prepared(old));
    EXPECT_FALSE(u.loading());
    EXPECT_TRUE(u.prepared(fresh));
}

}  // namespace
