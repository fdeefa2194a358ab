#include "core/Mnemonics.h"

#include <gtest/gtest.h>

namespace {

struct AssignCase {
    QStringList captions;
    QStringList expected;
};

TEST(Mnemonics, EveryCaptionGetsAKeyOfItsOwnAndKeepsItsVisibleText)
{
    using S = QStringList;
    const AssignCase cases[] = {
        // Word starts first, in the order of the captions.
        {S{"Righe:", "Colonne:"}, S{"&Righe:", "&Colonne:"}},
        {S{"Sotto", "Sopra"}, S{"&Sotto", "S&opra"}},
        // A later word's start before an inner letter.
        {S{"Larghezza", "Larghezza tabella"}, S{"&Larghezza", "Larghezza &tabella"}},
        // Keys the captions already carry are kept and taken first, whatever their place.
        {S{"Ok", "&Annulla", "Abort"}, S{"&Ok", "&Annulla", "A&bort"}},
        // Upper and lower case are one key; with nothing free a key is shared.
        {S{"a", "A", "aB"}, S{"&a", "&A", "a&B"}},
        // The captions with fewest choices choose first.
        {S{"10", "11", "12"}, S{"1&0", "&11", "1&2"}},
        // Literal ampersands stay literal; blanks and punctuation never carry a key.
        {S{"Sostituisci &&, \"", "&& ..."}, S{"&Sostituisci &&, \"", "&& ..."}},
        // Accented letters are passed over; digits come last.
        {S{"è 1 o", "è 1"}, S{"è 1 &o", "è &1"}},
        {S{"...", ""}, S{"...", ""}},
    };
    for (const AssignCase& c : cases)
        EXPECT_EQ(Mnemonics::assign(c.captions), c.expected) << c.captions.join(u'|').toStdString();
}

TEST(Mnemonics, KeyOfACaption)
{
    const std::pair<const char*, char> cases[] = {
        {"&Apri...", 'a'}, {"Salva &come...", 'c'},
        {"&&Fonts", 0},    {"Fonts && &Caratteri", 'c'},
        {"nessuno", 0},    {"fine&", 0},
    };
    for (const auto& [caption, key] : cases)
        EXPECT_EQ(Mnemonics::keyOf(QString::fromUtf8(caption)), QChar(key)) << caption;
    EXPECT_EQ(Mnemonics::escaped(QStringLiteral("b & c")), QStringLiteral("b && c"));
}

}  // namespace
