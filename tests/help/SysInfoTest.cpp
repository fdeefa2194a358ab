/*
 * Tests of SysInfo::Find, which searches a colon-separated folder list for the programs named in
 * SysInfo::Candidates. The file check is passed in as an ExecutableCheck, so most cases run
 * against a set of pretend paths. The last test uses a real temporary folder to check
 * IsExecutableFile and the one-argument Find.
 */
#include "support/QStringPrint.h"
#include "help/SysInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A file system that holds exactly these executable files.
SysInfo::ExecutableCheck files(std::initializer_list<const char*> paths)
{
    // The lambda captures the set by value, so the check stays valid after this function returns.
    // It matches whole paths exactly, which shows that Find builds tidy paths without doubled or
    // trailing slashes.
    QSet<QString> set;
    for (const char* p : paths)
        set.insert(QString::fromLatin1(p));
    return [set](const QString& path) { return set.contains(path); };
}

struct FindCase {
    const char* name;
    const char* path;
    SysInfo::ExecutableCheck fs;
    const char* expected;  // nullptr: none found
};

TEST(SysInfoFind, FirstProgramOfTheListFoundOnPath)
{
    // The list's order comes first and the folders' order second, so a later folder holding an
    // earlier candidate beats an earlier folder holding a later one. In the relative case the
    // check accepts any relative or bare path, so finding nothing proves those entries are never
    // searched.
    const FindCase cases[] = {
        {"nothing installed", "/usr/bin:/bin", files({}), nullptr},
        {"empty PATH", "", files({"/usr/bin/hardinfo"}), nullptr},
        {"found in the second folder", "/usr/local/bin:/usr/bin", files({"/usr/bin/kinfocenter"}),
         "/usr/bin/kinfocenter"},
        {"the list's order wins over PATH order", "/usr/bin:/opt/bin",
         files({"/usr/bin/kinfocenter", "/opt/bin/hardinfo"}), "/opt/bin/hardinfo"},
        {"same program twice: first folder", "/opt/bin:/usr/bin",
         files({"/usr/bin/hardinfo", "/opt/bin/hardinfo"}), "/opt/bin/hardinfo"},
        {"trailing slash and root folder", "/usr/bin/:/", files({"/hardinfo2"}), "/hardinfo2"},
        {"folder written untidily", "/usr//bin/", files({"/usr/bin/xfce4-about"}),
         "/usr/bin/xfce4-about"},
        // The current folder, relative folders and empty entries are never searched.
        {"relative entries skipped", ".:bin::./tools",
         [](const QString& p) { return !p.startsWith(u'/') || !p.contains(u'/'); }, nullptr},
        {"relative entry before a real one", "bin:/usr/bin",
         files({"bin/hardinfo", "/usr/bin/xfce4-about"}), "/usr/bin/xfce4-about"},
    };
    for (const FindCase& c : cases) {
        const auto found = SysInfo::Find(QString::fromLatin1(c.path), c.fs);
        if (!c.expected) {
            EXPECT_FALSE(found.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_EQ(found->program, QString::fromLatin1(c.expected)) << c.name;
        // A found program comes with an empty argument list.
        EXPECT_TRUE(found->arguments.isEmpty()) << c.name;
    }
}

TEST(SysInfoFind, CandidatesAreBareNames)
{
    ASSERT_FALSE(SysInfo::Candidates().isEmpty());
    for (const SysInfo::Program& p : SysInfo::Candidates()) {
        EXPECT_FALSE(p.program.contains(u'/'));
        EXPECT_FALSE(p.program.contains(u' '));
    }
}

TEST(SysInfoFind, ExecutableFilesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file created without execute permission is rejected, both directly and by Find over its
    // folder. Once the owner's execute bit is added, the file is found even after a folder that
    // does not exist.
    const QString plain = dir.filePath(QStringLiteral("hardinfo"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(SysInfo::IsExecutableFile(plain));
    EXPECT_FALSE(SysInfo::Find(dir.path()).has_value());

    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(SysInfo::IsExecutableFile(plain));
    const auto found = SysInfo::Find(QStringLiteral("/nonexistent:") + dir.path());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->program, plain);

    // Neither a folder nor a file that does not exist counts as executable.
    EXPECT_FALSE(SysInfo::IsExecutableFile(dir.path()));  // a folder is no program
    EXPECT_FALSE(SysInfo::IsExecutableFile(dir.filePath(QStringLiteral("kinfocenter"))));
}

}  // namespace
