#include "assist/LinkCheck.h"
#include "support/QStringPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SiteFixture : public ::testing::Test {
protected:
    void write(const QString& name, const QString& text)
    {
        const QString p = dir.filePath(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

QStringList describe(const QList<LinkProblem>& problems)
{
    QStringList out;
    for (const LinkProblem& p : problems)
        out << QString::number(p.line) + u' ' + p.value + QStringLiteral(": ") + p.message;
    return out;
}

TEST_F(SiteFixture, FindsBrokenLinksAnchorsCaseMismatchesAndFrames)
{
    write(QStringLiteral("img/Logo.gif"), QStringLiteral("GIF89a"));
    write(QStringLiteral("storia.htm"), QStringLiteral("<A NAME=\"inizio\"></A><H2 ID=\"fine\">"));
    write(QStringLiteral("sfondo.gif"), QStringLiteral("GIF89a"));
    write(QStringLiteral("cornici.htm"),
          QStringLiteral("<FRAMESET><FRAME NAME=\"main\" "
                         "SRC=\"index.htm\"></FRAMESET>"));
    const QString page = QStringLiteral(
        "<BODY BACKGROUND=\"sfondo.gif\">\r\n"
        "<A HREF=\"storia.htm#inizio\">ok</A> <A HREF=\"storia.htm#fine\">ok</A>\r\n"
        "<A HREF=\"storia.htm#manca\">ancora rotta</A>\r\n"
        "<IMG SRC=\"img/logo.gif\">\r\n"
        "<A HREF=\"perso.htm\" TARGET=\"main\">rotto</A>\r\n"
        "<A HREF=\"#qui\">ok</A><A NAME=\"qui\"></A> <A HREF=\"#altrove\">x</A>\r\n"
        "<A HREF=\"http://www.example.com/x.htm\" TARGET=\"_blank\">esterno</A>\r\n"
        "<A HREF=\"mailto:info@example.com\">posta</A> <A HREF=\"storia.htm?a=1&amp;b=2\">q</A>\r\n"
        "<DIV STYLE=\"background: url('img/Logo.gif')\"></DIV><A HREF=\"/storia.htm\" "
        "TARGET=\"destra\">cornice</A>\r\n"
        "<STYLE>P { background: url(manca.png) }</STYLE>\r\n");
    write(QStringLiteral("index.htm"), page);

    LinkChecker checker(dir.path());
    checker.setFrameNames(checker.frameNamesIn(dir.path()));
    EXPECT_EQ(describe(checker.checkPage(path(QStringLiteral("index.htm")), page)),
              (QStringList{
                  QStringLiteral("3 storia.htm#manca: Ancora inesistente: #manca"),
                  QStringLiteral("4 img/logo.gif: Maiuscole e minuscole diverse: sul disco è "
                                 "\"Logo.gif\""),
                  QStringLiteral("5 perso.htm: File inesistente: perso.htm"),
                  QStringLiteral("6 #altrove: Ancora inesistente: #altrove"),
                  QStringLiteral("9 destra: Cornice inesistente: destra"),
                  QStringLiteral("10 manca.png: File inesistente: manca.png"),
              }));
}

TEST_F(SiteFixture, PlacesPointAtTheValues)
{
    const QString page = QStringLiteral("<A HREF=\"niente.htm\">x</A>");
    write(QStringLiteral("p.htm"), page);
    LinkChecker checker(dir.path());
    const QList<LinkProblem> problems = checker.checkPage(path(QStringLiteral("p.htm")), page);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(page.mid(problems[0].start, problems[0].length), QStringLiteral("niente.htm"));
}

TEST_F(SiteFixture, SitePagesAreFoundInSubfolders)
{
    write(QStringLiteral("a.htm"), {});
    write(QStringLiteral("sotto/b.html"), {});
    write(QStringLiteral("sotto/c.gif"), {});
    EXPECT_EQ(LinkChecker::sitePages(dir.path()),
              (QStringList{path(QStringLiteral("a.htm")), path(QStringLiteral("sotto/b.html"))}));
}

}  // namespace
