#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    Settings::ErrorSink recorder()
    {
        return [this](int n, const QString& d) { errors.append(QString::number(n) + u' ' + d); };
    }

    QTemporaryDir dir;
    QStringList errors;
};

TEST_F(SettingsFile, FirstStartWritesDefaults)
{
    AppState s;
    Settings::LoadSettings(s, recorder());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(fileBytes(),
              QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\nSI\r\nSI\r\nSI\r\nSI\r\nNO\r\nSI\r\n"));
    EXPECT_TRUE(s.isOptionOn(Option::HtmlToolbar));
    EXPECT_FALSE(s.isOptionOn(Option::AccentConversion));
    EXPECT_TRUE(s.isOptionOn(Option::SaveOnExit));
}

TEST_F(SettingsFile, RoundTrip)
{
    AppState s;
    s.BrowserPaths = {QStringLiteral("/usr/bin/firefox"), QStringLiteral(""),
                      QString::fromUtf8("/opt/navigatore è")};
    s.DocInitDefaults = {QString(), QStringLiteral("Anna"), QStringLiteral("Titolo"),
                         QStringLiteral("50% sconto"), QStringLiteral("a, b")};
    const char* flags[] = {"SI", "NO", "SI", "NO", "SI", "NO"};
    for (int i = 1; i <= 6; ++i)
        s.OptionFlags[i] = QString::fromLatin1(flags[i - 1]);
    Settings::SaveSettings(s, recorder());

    // Single-byte file: "è" is one byte.
    EXPECT_TRUE(fileBytes().contains("/opt/navigatore \xE8\r\n"));
    AppState back;
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(Settings::values(back), Settings::values(s));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsFile, ValueOutsideTheCodePageIsKept)
{
    AppState s;
    s.BrowserPaths[0] = QString::fromUtf8("/home/李/browser");
    Settings::SaveSettings(s, recorder());
    AppState back;
    Settings::LoadSettings(back, recorder());
    EXPECT_EQ(back.BrowserPaths[0], s.BrowserPaths[0]);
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
        AppState s;
        Settings::LoadSettings(s, recorder());
        EXPECT_EQ(Settings::values(s), c.expected) << c.bytes.constData();
    }
    EXPECT_TRUE(errors.isEmpty());

    // "si" counts as off; the twenty-line file loses its extra lines at the next write.
    AppState s;
    writeFile(twentyBytes);
    Settings::LoadSettings(s, recorder());
    Settings::SaveSettings(s, recorder());
    QByteArray thirteen;
    for (int i = 1; i <= 13; ++i)
        thirteen += QByteArray::number(i) + "\r\n";
    EXPECT_EQ(fileBytes(), thirteen);
}

TEST_F(SettingsFile, UnreadableFileReportsAndKeepsValues)
{
    writeFile("x\r\n");
    QFile::setPermissions(Settings::filePath(), QFileDevice::Permissions());
    QFile probe(Settings::filePath());
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    AppState s;
    s.BrowserPaths[0] = QStringLiteral("kept");
    Settings::LoadSettings(s, recorder());
    EXPECT_EQ(s.BrowserPaths[0], QStringLiteral("kept"));
    ASSERT_EQ(errors.size(), 1);

    Settings::SaveSettings(s, recorder());
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(SettingsFile, UnwritableFolderReports)
{
    // A file where the folder should be: the folder cannot be created.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppState s;
    Settings::LoadSettings(s, recorder());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(u"76 ")) << errors[0].toStdString();
    EXPECT_TRUE(s.isOptionOn(Option::StatusBar));  // defaults still in place
}

}  // namespace
