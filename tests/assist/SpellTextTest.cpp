/*
 * Tests the spell-checking helpers over HTML source. SpellWords splits a page into words, decodes
 * entities and numeric references, and reads only text outside tags plus ALT and TITLE values.
 * Each word records its start and length in the raw source. SpellScanStart moves a scan position
 * back to the '<' of the tag around it, so a tag is never scanned from its middle. MisspeltWords
 * keeps the words a check callback rejects, Speller checks against a dictionary plus a personal
 * word file, and SpellReplacement can write accented letters as named references.
 */
#include "assist/HtmlEntities.h"
#include "assist/SpellText.h"
#include "assist/Speller.h"
#include "support/QStringPrint.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps only the decoded text of each word, so a result compares directly with a list of expected
// strings; positions are checked in their own test.
QStringList texts(const QList<SpellWord>& words)
{
    QStringList out;
    for (const SpellWord& w : words)
        out << w.text;
    return out;
}

TEST(SpellWords, TextOutsideTagsAltAndTitleDecoded)
{
    struct Case {
        const char* name;
        QString html;
        QStringList words;
    };
    // An elision keeps its apostrophe on the first piece, and U+2019 becomes a plain apostrophe
    // ("l’acqua" gives "l'" and "acqua"). Tokens holding '@', inner dots, digits or underscores
    // are dropped whole, while a closing full stop only ends a word ("fine." gives "fine").
    const Case cases[] = {
        {"entities",
         QStringLiteral("La citt&agrave; &egrave; bella"),
         {QStringLiteral("La"), QString::fromUtf8("città"), QString::fromUtf8("è"),
          QStringLiteral("bella")}},
        {"numeric references",
         QStringLiteral("perch&#233; caff&#xE8;"),
         {QString::fromUtf8("perché"), QString::fromUtf8("caffè")}},
        {"tags and other attributes skipped",
         QStringLiteral("<P ALIGN=center><A HREF=\"storia.htm\" CLASS=grosso>chiese</A></P>"),
         {QStringLiteral("chiese")}},
        {"alt and title values",
         QStringLiteral("<IMG SRC=\"foto.gif\" ALT=\"Il duomo\" TITLE='vista dall&#39;alto'>"),
         {QStringLiteral("Il"), QStringLiteral("duomo"), QStringLiteral("vista"),
          QStringLiteral("dall'"), QStringLiteral("alto")}},
        {"elisions",
         QStringLiteral("dell'arte e un po' l\u2019acqua"),
         {QStringLiteral("dell'"), QStringLiteral("arte"), QStringLiteral("e"),
          QStringLiteral("un"), QStringLiteral("po'"), QStringLiteral("l'"),
          QStringLiteral("acqua")}},
        {"comments, script and style skipped",
         QStringLiteral("uno<!-- nascosto --><SCRIPT>var x = 'parola';</SCRIPT>"
                        "<STYLE>P { color: red }</STYLE>due"),
         {QStringLiteral("uno"), QStringLiteral("due")}},
        {"addresses and codes skipped",
         QStringLiteral("scrivi a info@example.com o www.example.org, codice A12 e file_uno fine."),
         {QStringLiteral("scrivi"), QStringLiteral("a"), QStringLiteral("o"),
          QStringLiteral("codice"), QStringLiteral("e"), QStringLiteral("fine")}},
    };
    // The case name is printed on failure so the failing row can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(texts(SpellWords(c.html)), c.words) << c.name;
}

TEST(SpellWords, PlacesCoverTheSourceReferences)
{
    const QString html = QStringLiteral("<B>citt&agrave;</B> dell'arte");
    const QList<SpellWord> words = SpellWords(html);
    ASSERT_EQ(words.size(), 3);
    // Positions index the raw HTML, not the decoded text: "città" starts at 3, after "<B>", and
    // spans the 12 characters of "citt&agrave;".
    EXPECT_EQ(html.mid(words[0].start, words[0].length), QStringLiteral("citt&agrave;"));
    EXPECT_EQ(html.mid(words[1].start, words[1].length), QStringLiteral("dell'"));
    // The elided flag marks the piece that ends at the apostrophe.
    EXPECT_TRUE(words[1].elided);
    EXPECT_EQ(html.mid(words[2].start, words[2].length), QStringLiteral("arte"));
}

TEST(SpellWords, ScanStartsAtTheTagAroundThePlace)
{
    const QString html = QStringLiteral("testo <IMG ALT=\"una foto\"\r\n SRC=x.gif> altro");
    const qsizetype lineTwo = html.indexOf(u'\n') + 1;
    // A position on the tag's second line maps back to its '<', so a rescan reads ALT as an
    // attribute rather than as page text.
    EXPECT_EQ(SpellScanStart(html, lineTwo), html.indexOf(u'<'));
    const qsizetype afterTag = html.indexOf(QStringLiteral("altro"));
    // A position outside any tag is returned unchanged, and so is the start of the text.
    EXPECT_EQ(SpellScanStart(html, afterTag), afterTag);
    EXPECT_EQ(SpellScanStart(html, 0), 0);
}

// Members are initialized in declaration order: the temporary folder exists before the
// personal-list path is taken from it, and both exist before the Speller is built, so added words
// never reach a real list.
class ItalianSpeller : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips rather than fails when no Italian dictionary can be loaded.
        if (!speller.isValid())
            GTEST_SKIP() << "the Italian dictionary is not installed";
    }
    QTemporaryDir dir;
    QString personal = dir.filePath(QStringLiteral("parole.txt"));
    Speller speller{Speller::defaultDictionary(), personal};
};

TEST_F(ItalianSpeller, FlagsOnlyMisspeltWordsAndPieces)
{
    const QString html = QStringLiteral(
        "<P TITLE=\"una prova\">La citt&agrave; dell'arte &egrave; un po' bellla, "
        "l'artte no.</P><IMG ALT=\"caza\">");
    // Adapts the speller to the callback that MisspeltWords takes.
    const auto check = [this](const QString& w) { return speller.check(w); };
    // TITLE and correct elided forms such as "dell'" and "po'" pass; only "bellla", the "artte"
    // piece after "l'", and "caza" from ALT are flagged.
    EXPECT_EQ(
        texts(MisspeltWords(SpellWords(html), check)),
        (QStringList{QStringLiteral("bellla"), QStringLiteral("artte"), QStringLiteral("caza")}));
}

TEST_F(ItalianSpeller, AddedWordsAreKeptInThePersonalList)
{
    EXPECT_FALSE(speller.check(QStringLiteral("Dravena")));
    EXPECT_TRUE(speller.addWord(QStringLiteral("Dravena")));
    EXPECT_TRUE(speller.check(QStringLiteral("Dravena")));

    // A second Speller on the same file must accept the word, which shows that addWord wrote it to
    // disk and did not only keep it in memory.
    Speller again(Speller::defaultDictionary(), personal);
    EXPECT_TRUE(again.check(QStringLiteral("Dravena")));
    // Suggestions still come from the main dictionary once a personal list is loaded.
    EXPECT_TRUE(again.suggest(QStringLiteral("citta")).contains(QString::fromUtf8("città")));
}

TEST(SpellReplacement, AccentsAsReferencesOnlyWhenAsked)
{
    // With true, accented letters become named references and other letters, including capitals,
    // are kept: "Perché" gives "Perch&eacute;".
    EXPECT_EQ(SpellReplacement(QString::fromUtf8("città"), true), QStringLiteral("citt&agrave;"));
    EXPECT_EQ(SpellReplacement(QString::fromUtf8("Perché"), true), QStringLiteral("Perch&eacute;"));
    EXPECT_EQ(SpellReplacement(QString::fromUtf8("città"), false), QString::fromUtf8("città"));
}

}  // namespace
