/*
 * Tests the reading of SGML DTDs by ReadDtd: parameter entities, marked sections, element groups,
 * attribute lists, character entities, and external entities fetched through a DtdResolver.
 * Further tests cover its error messages and its bound on expansion, as well as ReadSgmlCatalog
 * and ReadHtmlData. ReadHtmlData builds the same Dtd shape from JSON. inMemory builds a resolver
 * from a hash of texts, and namesOf and find read attribute lists by element name.
 */
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"
#include "tagedit/schema/DtdReader.h"
#include "tagedit/schema/HtmlData.h"

#include <gtest/gtest.h>

namespace {

// Entities held in memory, found by public identifier or else by system identifier.
DtdResolver inMemory(const QHash<QString, QString>& files)
{
    // The lambda holds its own copy of files. The public identifier is tried before the system
    // one, the third argument is not used, and the source is returned with an empty second field.
    return [files](const QString& publicId, const QString& systemId,
                   const QString&) -> std::optional<DtdSource> {
        for (const QString& id : {publicId, systemId}) {
            if (files.contains(id))
                return DtdSource{files.value(id), QString()};
        }
        return std::nullopt;
    };
}

// Keeps the declared order, so the checks also cover order.
QStringList namesOf(const QList<DtdAttribute>& list)
{
    QStringList names;
    for (const DtdAttribute& a : list)
        names.append(a.name);
    return names;
}

// Returns the first attribute of that name declared on the element, or nullptr.
const DtdAttribute* find(const Dtd& dtd, const char* element, const char* attribute)
{
    for (const DtdAttribute& a : dtd.attributes[S(element)]) {
        if (a.name == S(attribute))
            return &a;
    }
    return nullptr;
}

// The constructs of the HTML DTDs, each where it changes what is declared.
const char* const Sample = R"DTD(
<!-- a comment holding <!ELEMENT FAKE - - EMPTY> -->
<!ENTITY % Switch "INCLUDE">
<!ENTITY % Switch "IGNORE" -- the first declaration counts -->
<!ENTITY % Off "IGNORE">
<!ENTITY % heading "H1|H2">
<!ENTITY % coreattrs
 "id          ID             #IMPLIED  -- document-wide unique id --
  class       CDATA          #IMPLIED  -- space-separated list of classes --">
<!ENTITY % Align "(left|center|right)" -- horizontal alignment -->
<![ %Switch; [
<!ELEMENT FRAMESET - - (FRAME)+ -- only with the switch on -->
]]>
<![ %Off; [
<!ELEMENT SECRET - - EMPTY>
<![ INCLUDE [ <!ELEMENT NESTED - O EMPTY> ]]>
]]>
<!ELEMENT (%heading;) - - (#PCDATA)* -- a group of elements -->
<!ATTLIST (%heading;)
  %coreattrs;                          -- %coreattrs, %i18n --
  align       %Align;        #IMPLIED
  >
<!ELEMENT INPUT - O EMPTY>
<!ATTLIST INPUT
  type    (TEXT | PASSWORD |
           CHECKBOX)         TEXT      -- what kind of widget --
  checked (checked)          #IMPLIED
  version CDATA              #FIXED '4.01'
  value   CDATA              "a > b"
  >
<!ENTITY % Set PUBLIC "-//EXAMPLE//ENTITIES Set//EN" "set.ent">
%Set;
)DTD";

// Switch keeps its first value, INCLUDE, so FRAMESET is read. The Off section is skipped along
// with the INCLUDE section nested in it, and FAKE is only inside a comment. The heading group
// declares H1 and H2 and gives both the same list. Names are made upper case while values keep
// their case. The ">" inside "a > b" does not end the ATTLIST. %Set; is found by its system
// identifier "set.ent".
TEST(DtdReader, ReadsEntitiesSectionsGroupsAndAttributeLists)
{
    const Dtd dtd = ReadDtd(
        {S(Sample), QString()},
        inMemory({{S("set.ent"),
                   S("<!ENTITY egrave CDATA \"&#232;\" -- e, grave accent -->\n"
                     "<!ENTITY euro   CDATA \"&#x20AC;\" -- euro sign -->\n"
                     "<!ENTITY egrave CDATA \"&#233;\" -- not the first -->")}}));
    EXPECT_TRUE(dtd.errors.isEmpty()) << dtd.errors.join(u'\n').toStdString();
    EXPECT_EQ(dtd.elements, (QStringList{"FRAMESET", "H1", "H2", "INPUT"}));
    EXPECT_EQ(namesOf(dtd.attributes[S("H2")]), (QStringList{"ID", "CLASS", "ALIGN"}));
    ASSERT_NE(find(dtd, "H1", "ALIGN"), nullptr);
    EXPECT_EQ(find(dtd, "H1", "ALIGN")->values, (QStringList{"left", "center", "right"}));
    EXPECT_TRUE(find(dtd, "H1", "CLASS")->values.isEmpty());
    EXPECT_EQ(namesOf(dtd.attributes[S("INPUT")]),
              (QStringList{"TYPE", "CHECKED", "VERSION", "VALUE"}));
    EXPECT_EQ(find(dtd, "INPUT", "TYPE")->values, (QStringList{"TEXT", "PASSWORD", "CHECKBOX"}));
    EXPECT_FALSE(find(dtd, "INPUT", "TYPE")->boolean);
    EXPECT_TRUE(find(dtd, "INPUT", "CHECKED")->boolean);
    // egrave keeps its first declaration. Both the decimal and the hex character references are
    // read, and the duplicate does not add a third entry.
    EXPECT_EQ(dtd.entities.value(S("egrave")), char32_t(0xE8));
    EXPECT_EQ(dtd.entities.value(S("euro")), char32_t(0x20AC));
    EXPECT_EQ(dtd.entities.size(), 2);
}

// A DTD that turns a switch on and then reads another by its public identifier alone, as the
// Frameset DTD does with the Transitional one.
TEST(DtdReader, ASwitchSetBeforeAnIncludedDtdWins)
{
    // Base's IGNORE is a second declaration of Frames, so the INCLUDE from outer holds and FRAME
    // is read. Base is resolved by its public identifier alone.
    const QString outer = S("<!ENTITY % Frames \"INCLUDE\">\n"
                            "<!ENTITY % Base PUBLIC \"-//EXAMPLE//DTD Base//EN\">\n%Base;");
    const QString base = S("<!ENTITY % Frames \"IGNORE\">\n"
                           "<![ %Frames; [ <!ELEMENT FRAME - O EMPTY> ]]>\n"
                           "<!ELEMENT BODY O O (#PCDATA)>");
    const DtdResolver resolve = inMemory({{S("-//EXAMPLE//DTD Base//EN"), base}});
    const Dtd frames = ReadDtd({outer, QString()}, resolve);
    EXPECT_TRUE(frames.errors.isEmpty()) << frames.errors.join(u'\n').toStdString();
    EXPECT_EQ(frames.elements, (QStringList{"FRAME", "BODY"}));
    // Read alone, base's own IGNORE holds and FRAME is left out.
    EXPECT_EQ(ReadDtd({base, QString()}, resolve).elements, QStringList{"BODY"});
}

TEST(DtdReader, FaultsAreReported)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<!ENTITY % Missing PUBLIC \"-//EXAMPLE//Nowhere//EN\">\n%Missing;",
         "external entity not found"},
        {"<!ELEMENT (%unknown;) - - EMPTY>", "cannot expand %unknown"},
        {"%undeclared;", "unknown parameter entity %undeclared"},
        {"<!ELEMENT P - O (#PCDATA)", "unterminated declaration"},
        {"<!ENTITY % Loop \"%Loop;\">\n<!ELEMENT (%Loop;) - - EMPTY>", "cannot expand %Loop"},
    };
    // Only the start of the first error is checked. A self-referencing entity is reported as one
    // that cannot be expanded, and the reading goes no deeper.
    for (const auto& c : cases) {
        const Dtd dtd = ReadDtd({S(c.text), QString()}, inMemory({}));
        ASSERT_FALSE(dtd.errors.isEmpty()) << c.text;
        EXPECT_TRUE(dtd.errors.first().startsWith(S(c.error))) << dtd.errors.first().toStdString();
    }
}

// Entities that refer to each other ten times over, ten levels deep, stand for 10^10
// characters: the reader stops putting them in place once they pass a bound, says so, and keeps
// what it read.
TEST(DtdReader, EntitiesThatMultiplyAreCutShort)
{
    // The blow-up is tried both inside an element group and as a bare reference.
    for (const char* use : {"<!ELEMENT (%L9;) - - EMPTY>", "%L9;"}) {
        QString text = S("<!ELEMENT P - O EMPTY>\n<!ENTITY % L0 \"<!ELEMENT X - - EMPTY> \">\n");
        // Each level refers to the one below ten times, so L9 holds 10^9 copies of L0's text.
        for (int level = 1; level < 10; ++level) {
            text += QStringLiteral("<!ENTITY % L%1 \"").arg(level) +
                QStringLiteral("%L%1;").arg(level - 1).repeated(10) + QStringLiteral("\">\n");
        }
        const Dtd dtd = ReadDtd({text + S(use), QString()}, inMemory({}));
        EXPECT_TRUE(dtd.errors.contains(S("entities expand to too much text"))) << use;
        // P, declared before the blow-up, is still the first element.
        EXPECT_EQ(dtd.elements.first(), S("P"));
    }
}

TEST(DtdReader, CatalogNamesFilesByPublicAndSystemIdentifier)
{
    // The catalog's comment and OVERRIDE line are skipped, and an entry may run over several
    // lines. Relative file names are joined to the base folder. A second PUBLIC entry for the same
    // identifier is ignored.
    const SgmlCatalog catalog = ReadSgmlCatalog(
        S("-- a catalog -- OVERRIDE YES\n"
          "PUBLIC \"-//EXAMPLE//DTD One//EN\"\n       \"dtd/one.dtd\"\n"
          "SYSTEM \"http://example.org/one.dtd\" \"dtd/one.dtd\"\n"
          "PUBLIC \"-//EXAMPLE//DTD One//EN\" \"other/one.dtd\" -- the first entry counts --"),
        S("/usr/share/example"));
    EXPECT_EQ(catalog.publicIds.value(S("-//EXAMPLE//DTD One//EN")),
              S("/usr/share/example/dtd/one.dtd"));
    EXPECT_EQ(catalog.systemIds.value(S("http://example.org/one.dtd")),
              S("/usr/share/example/dtd/one.dtd"));
    EXPECT_EQ(catalog.publicIds.size(), 1);
}

TEST(HtmlData, ElementsAttributesAndValueSets)
{
    // Element and attribute names come out in upper case while values keep their case. CHECKED
    // names the set "v", which is not listed, and comes out boolean with no values. The global
    // attributes are kept apart from the elements.
    const Dtd data = ReadHtmlData(R"({
      "version": 1.1,
      "tags": [
        {"name": "input", "attributes": [{"name": "type", "valueSet": "t"},
                                         {"name": "checked", "valueSet": "v"},
                                         {"name": "value"}]},
        {"name": "article", "attributes": []}
      ],
      "globalAttributes": [{"name": "class"}, {"name": "dir", "valueSet": "d"}],
      "valueSets": [{"name": "t", "values": [{"name": "text"}, {"name": "email"}]},
                    {"name": "d", "values": [{"name": "ltr"}, {"name": "rtl"}]}]
    })");
    EXPECT_TRUE(data.errors.isEmpty()) << data.errors.join(u'\n').toStdString();
    EXPECT_EQ(data.elements, (QStringList{"INPUT", "ARTICLE"}));
    EXPECT_EQ(namesOf(data.attributes[S("INPUT")]), (QStringList{"TYPE", "CHECKED", "VALUE"}));
    EXPECT_EQ(find(data, "INPUT", "TYPE")->values, (QStringList{"text", "email"}));
    EXPECT_TRUE(find(data, "INPUT", "CHECKED")->boolean);
    EXPECT_TRUE(find(data, "INPUT", "CHECKED")->values.isEmpty());
    EXPECT_EQ(namesOf(data.globals), (QStringList{"CLASS", "DIR"}));
    EXPECT_EQ(data.globals[1].values, (QStringList{"ltr", "rtl"}));

    // Broken JSON and a tag name holding a space are both reported as errors.
    EXPECT_FALSE(ReadHtmlData("{\"tags\": [").errors.isEmpty());
    EXPECT_FALSE(ReadHtmlData("{\"tags\": [{\"name\": \"a b\"}]}").errors.isEmpty());
}

}  // namespace
