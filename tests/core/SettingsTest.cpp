#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/OtherUser.h"
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Settings::setFolderOverride(dir.filePath(QStringLiteral("config/zenfo")));
    }
    void TearDown() override { Settings::setFolderOverride({}); }

    QByteArray fileBytes() const
    {
        QFile f(Settings::filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(Settings::folder());
        QFile f(Settings::filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Lets another user reach the settings folder (the temporary folder is its owner's only).
    void openToOthers()
    {
        for (QString d = Settings::folder(); d.startsWith(dir.path()); d = QFileInfo(d).path())
            QFile::setPermissions(d, QFile::permissions(d) | QFile::ReadOther | QFile::ExeOther);
    }
    Settings::ErrorSink recorder()
    {
        return [this](int n, const QString& d) { errors.append(QString::number(n) + u' ' + d); };
    }

    QTemporaryDir dir;
    QStringList errors;
};

TEST_F(SettingsFile, FirstStartWritesDefaults)
{
    EditorSettings s;
    Settings::LoadSettings(s, recorder());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(fileBytes(),
              QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\nSI\r\nSI\r\nSI\r\nSI\r\nNO\r\nSI\r\n"));
    EXPECT_TRUE(s.options.htmlToolbar.isOn());
    EXPECT_FALSE(s.options.accentConversion.isOn());
    EXPECT_TRUE(s.options.saveOnExit.isOn());
}

TEST_F(SettingsFile, RoundTrip)
{
    EditorSettings s;
    s.browserPaths = {QStringLiteral("/usr/bin/firefox"), QStringLiteral(""),
                      QString::fromUtf8("/opt/navigatore è")};
    s.docInit = {QStringLiteral("Anna"), QStringLiteral("Titolo"), QStringLiteral("50% sconto"),
                 QStringLiteral("a, b")};
    s.options.editorToolbar.set(false);
    s.options.statusBar.set(false);
    s.options.accentConversion.set(true);
    s.options.saveOnExit.set(false);
    Settings::SaveSettings(s, recorder());

    // Single-byte file: "è" is one byte.
    EXPECT_TRUE(fileBytes().contains("/opt/navigatore \xE8\r\n"));
    EditorSettings back;
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(Settings::values(back), Settings::values(s));
    EXPECT_TRUE(errors.isEmpty());

    // A value that itself begins with U+FEFF keeps it behind the file's mark.
    const QStringList marked = {QString(QChar(0xFEFF)) + QStringLiteral("a")};
    EXPECT_EQ(Settings::parseFile(Settings::fileBytes(marked)).value(0), marked[0]);
}

TEST_F(SettingsFile, ValueOutsideTheCodePageIsKept)
{
    EditorSettings s;
    s.browserPaths[0] = QString::fromUtf8("/home/李/browser");
    Settings::SaveSettings(s, recorder());
    EditorSettings back;
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(back.browserPaths[0], s.browserPaths[0]);
}

TEST_F(SettingsFile, ShortOddAndLongFiles)
{
    struct Case {
        QByteArray bytes;
        QStringList expected;  // the thirteen values
    };
    QStringList empty13;
    for (int i = 0; i < 13; ++i)
        empty13.append(QString());
    QStringList lower = empty13;
    lower[7] = QStringLiteral("si");
    QStringList twenty = empty13;
    for (int i = 0; i < 13; ++i)
        twenty[i] = QString::number(i + 1);
    QByteArray twentyBytes;
    for (int i = 1; i <= 20; ++i)
        twentyBytes += QByteArray::number(i) + "\r\n";
    QStringList lfOnly = empty13;
    lfOnly[0] = QStringLiteral("a");
    lfOnly[1] = QStringLiteral("b");

    const Case cases[] = {
        {QByteArray(), empty13},                                    // zero bytes
        {QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\nsi\r\n"), lower},  // "si" is kept as read
        {twentyBytes, twenty},                                      // lines 14 to 20 ignored
        {QByteArray("a\nb"), lfOnly},                               // no final line end
    };
    for (const Case& c : cases) {
        writeFile(c.bytes);
        EditorSettings s;
        Settings::LoadSettings(s, recorder());
        EXPECT_EQ(Settings::values(s), c.expected) << c.bytes.constData();
    }
    EXPECT_TRUE(errors.isEmpty());

    // "si" counts as off and stays as read until the option is set.
    {
        writeFile("\r\n\r\n\r\n\r\n\r\n\r\n\r\nsi\r\nsi\r\n");
        EditorSettings odd;
        Settings::LoadSettings(odd, recorder());
        EXPECT_FALSE(odd.options.htmlToolbar.isOn());
        odd.options.htmlToolbar.set(false);
        EXPECT_EQ(Settings::values(odd).mid(7, 2),
                  (QStringList{QStringLiteral("NO"), QStringLiteral("si")}));
    }

    // The twenty-line file loses its extra lines at the next write.
    EditorSettings s;
    writeFile(twentyBytes);
    Settings::LoadSettings(s, recorder());
    Settings::SaveSettings(s, recorder());
    QByteArray thirteen;
    for (int i = 1; i <= 13; ++i)
        thirteen += QByteArray::number(i) + "\r\n";
    EXPECT_EQ(fileBytes(), thirteen);
}

TEST_F(SettingsFile, UnreadableFileReportsThenUsesDefaults)
{
    writeFile("x\r\n");
    QFile::setPermissions(Settings::filePath(), QFileDevice::Permissions());
    openToOthers();
    ActAsNobody nobody;
    QFile probe(Settings::filePath());
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EditorSettings s;
    s.browserPaths[0] = QStringLiteral("kept");
    Settings::LoadSettings(s, recorder());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"70 ")) << errors[0].toStdString();
    // Toolbars, status bar and "Salva in uscita" as on a first start.
    EXPECT_EQ(s.browserPaths[0], QString());
    EXPECT_TRUE(s.options.htmlToolbar.isOn());
    EXPECT_TRUE(s.options.statusBar.isOn());
    EXPECT_TRUE(s.options.saveOnExit.isOn());

    Settings::SaveSettings(s, recorder());
    EXPECT_EQ(errors.size(), 2);
}

// A settings file that could not be read is never written over: not at exit with "Salva in
// uscita" on (the default), not by "Salva Parametri". The author's paths and lines stay in it
// for the day it can be read again; once it is gone, the settings are written as usual.
TEST_F(SettingsFile, UnreadableFileIsNeverWrittenOver)
{
    const QByteArray kept = "/opt/browser/uno\r\n\r\n\r\nAnna Bianchi\r\n";
    writeFile(kept);
    openToOthers();
    // The folder takes new files from anyone: only the file itself is closed.
    QFile::setPermissions(Settings::folder(),
                          QFile::permissions(Settings::folder()) | QFile::WriteOther |
                              QFile::ExeOther);
    QFile::setPermissions(Settings::filePath(), QFileDevice::Permissions());
    EditorSettings s;
    {
        ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold())
            GTEST_SKIP() << "running with rights that read any file";
        Settings::LoadSettings(s, recorder());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(s.options.saveOnExit.isOn());
        EXPECT_TRUE(s.unread);
        s.browserPaths[1] = QStringLiteral("/opt/browser/due");
        Settings::SaveSettings(s, recorder());
    }
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith(u"75 ")) << errors[1].toStdString();
    EXPECT_TRUE(errors[1].contains(Settings::filePath()));
    EXPECT_TRUE(errors[1].contains(u"non si è potuto leggere")) << errors[1].toStdString();
    EXPECT_EQ(fileBytes(), kept);

    // The file removed by its owner: nothing left to lose.
    ASSERT_TRUE(QFile::remove(Settings::filePath()));
    Settings::SaveSettings(s, recorder());
    EXPECT_EQ(errors.size(), 2);
    EXPECT_TRUE(fileBytes().startsWith("\r\n/opt/browser/due\r\n"));
}

// Names at the settings file's place that are not a readable file: each is reported at once
// (nothing waits on a pipe or reads a device without end) and the defaults hold.
TEST_F(SettingsFile, SpecialFilesGiveDefaultsWithoutBlocking)
{
    QDir().mkpath(Settings::folder());
    const QByteArray target = QFile::encodeName(Settings::filePath());
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"fifo", [&] { return mkfifo(target.constData(), 0600) == 0; }},
        {"link to /dev/zero",
         [&] { return QFile::link(QStringLiteral("/dev/zero"), Settings::filePath()); }},
        {"folder", [&] { return QDir().mkpath(Settings::filePath()); }},
        {"link loop", [&] { return QFile::link(Settings::filePath(), Settings::filePath()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        errors.clear();
        EditorSettings s;
        s.options.statusBar.set(false);
        Settings::LoadSettings(s, recorder());
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(s.options.statusBar.isOn());
        EXPECT_TRUE(s.options.saveOnExit.isOn());
        QDir(Settings::filePath()).removeRecursively();
        QFile::remove(Settings::filePath());
    }
}

TEST_F(SettingsFile, OnlyASaneLengthIsRead)
{
    // Thirteen lines, then a mountain of bytes that are never read.
    QByteArray bytes;
    for (int i = 1; i <= 13; ++i)
        bytes += QByteArray::number(i) + "\r\n";
    writeFile(bytes + QByteArray(4 << 20, 'x'));
    EditorSettings s;
    Settings::LoadSettings(s, recorder());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(s.browserPaths[0], QStringLiteral("1"));
    EXPECT_EQ(Settings::values(s)[12], QStringLiteral("13"));  // an odd option is kept
}

TEST_F(SettingsFile, ValueWithLineBreaksStaysOnOneLine)
{
    EditorSettings s;
    Settings::LoadSettings(s, recorder());
    s.docInit.author = QStringLiteral("Anna\r\nRossi\nBianchi\rVerdi");
    Settings::SaveSettings(s, recorder());
    EditorSettings back;
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(back.docInit.author, QStringLiteral("Anna  Rossi Bianchi Verdi"));
    EXPECT_EQ(Settings::values(back).mid(7), Settings::values(s).mid(7));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsFile, SingleByteTextThatLooksLikeUtf8)
{
    // "PERCHÉ’" is C9 92 at its end in Windows-1252, which is also the UTF-8 of "ɒ".
    const QString word = QString::fromUtf8("PERCHÉ’");
    EditorSettings s;
    s.docInit.title = word;
    Settings::SaveSettings(s, recorder());
    EXPECT_TRUE(fileBytes().contains("PERCH\xC9\x92\r\n"));
    EditorSettings back;
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(back.docInit.title, word);

    // A file written as UTF-8 carries the mark and reads back whole.
    s.docInit.description = QString::fromUtf8("Ωmega");
    Settings::SaveSettings(s, recorder());
    EXPECT_TRUE(fileBytes().startsWith("\xEF\xBB\xBF"));
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(Settings::values(back), Settings::values(s));
    EXPECT_TRUE(errors.isEmpty());

    // A value that itself begins with U+FEFF keeps it behind the file's mark.
    const QStringList marked = {QString(QChar(0xFEFF)) + QStringLiteral("a")};
    EXPECT_EQ(Settings::parseFile(Settings::fileBytes(marked)).value(0), marked[0]);
}

TEST_F(SettingsFile, FolderInPlaceOfTheFileIsNamed)
{
    ASSERT_TRUE(QDir().mkpath(Settings::filePath()));
    EditorSettings s;
    Settings::SaveSettings(s, recorder());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"75 ")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(Settings::filePath()));
}

TEST_F(SettingsFile, UnwritableFolderIsNamed)
{
    QDir().mkpath(Settings::folder());
    writeFile("vecchio\r\n");
    openToOthers();
    const QFile::Permissions open = QFile::permissions(Settings::folder());
    QFile::setPermissions(Settings::folder(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        ActAsNobody nobody;
        if (!ActAsNobody::permissionsHold()) {
            QFile::setPermissions(Settings::folder(), open);
            GTEST_SKIP() << "running with rights that write any folder";
        }
        EditorSettings s;
        Settings::SaveSettings(s, recorder());
    }
    QFile::setPermissions(Settings::folder(), open);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"70 ")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(u"cartella"));
    EXPECT_EQ(fileBytes(), QByteArray("vecchio\r\n"));
}

// A full disk: the old file stays whole and the message says the disk is full.
TEST_F(SettingsFile, FullDiskKeepsTheOldFile)
{
    const QString mount = dir.filePath(QStringLiteral("small"));
    QDir().mkpath(mount);
    const QByteArray m = QFile::encodeName(mount);
    if (::mount("tmpfs", m.constData(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    Settings::setFolderOverride(mount);
    writeFile("vecchio\r\n");
    QFile filler(mount + QStringLiteral("/filler"));
    filler.open(QIODevice::WriteOnly);
    while (filler.write(QByteArray(512, 'x')) > 0 && filler.flush()) { }
    filler.close();
    EditorSettings s;
    s.docInit.author = QString(4000, u'a');
    Settings::SaveSettings(s, recorder());
    const QByteArray after = fileBytes();
    ::umount(m.constData());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"61 Disco pieno")) << errors[0].toStdString();
    EXPECT_EQ(after, QByteArray("vecchio\r\n"));
}

TEST_F(SettingsFile, UnwritableFolderReports)
{
    // A file where the folder should be: the folder cannot be created.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EditorSettings s;
    Settings::LoadSettings(s, recorder());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"76 ")) << errors[0].toStdString();
    EXPECT_TRUE(s.options.statusBar.isOn());  // defaults still in place
}

}  // namespace
