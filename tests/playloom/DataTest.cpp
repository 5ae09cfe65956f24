/*
 * Checks how documents, modules and saved records get into a program: the XML reader and text
 * splitting alone, then loading through an element's tools, then stores across a restart. A load
 * only starts work; its result reaches the element's handlers on a later tick, while an embedded
 * document arrives within the call. The reader element writes what it hears into a list owned by
 * the fixture, so the list can still be read after the element's release.
 */
#include "support/EngineTest.h"

#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "playloom/core/plVariant.h"
#include "playloom/tools/plAssetT.h"
#include "playloom/tools/plDataT.h"
#include "playloom/tools/plXMLT.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

TEST(Xml, ReadsWhatIsThereAndZeroForWhatIsNot)
{
    // The squad inside the comment is a decoy that must not be found; the real one lies one level
    // deeper, in <old>. The parsed document is a temporary that ends with this statement, so squad
    // has to keep alive whatever it reads from.
    const plXml squad = (*plXml::parse("\xEF\xBB\xBF<squads><!-- <squad id='1'/> -->a stray note"
                                       "<old><squad id='1' far='1.9' tag=''><cost> -7.9 </cost><name>A &amp; B</name>"
                                       "</squad></old></squads>"))
                            .descendant("squad", "id", "1");
    // The spaces around -7.9 are ignored, and the fraction is cut toward zero.
    EXPECT_EQ(squad["cost"].whole(), -7);
    EXPECT_EQ(squad.number("far"), 1.9);
    EXPECT_EQ(squad["name"].text(), "A & B");
    EXPECT_EQ(squad["name"].whole(), 0);
    // An attribute with an empty value counts as present.
    EXPECT_TRUE(squad.has("tag"));
    EXPECT_FALSE(squad.has("near"));
    EXPECT_EQ(squad.children().size(), 2u);

    // Steps through elements that do not exist give an empty element rather than a failure, so a
    // chain needs no check in between.
    const plXml missing = squad["range"]["deeper"].child("a", "b", "");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text(), "");
    EXPECT_EQ(missing.number("max"), 0);
    EXPECT_THAT(missing.descendants(), IsEmpty());
}

TEST(Xml, SaysOnWhichLineADocumentGoesWrong)
{
    // The parser notices the open <b> only at </a>, which is on the third line.
    EXPECT_THAT(plXml::parse("<a>\n<b>\n</a>").error(), testing::StartsWith("line 3: "));
    EXPECT_FALSE(plXml::parse(""));
}

TEST(Text, SplittingKeepsEmptyParts)
{
    EXPECT_THAT(pl::split(",a, b,"), ElementsAre("", "a", " b", ""));
    // An empty text has no parts at all, not one empty part.
    EXPECT_THAT(pl::split(""), IsEmpty());
}

class Reader : public plElement {
    PL_CLASS(Reader, plElement);

public:
    // Must be set before anything is loaded, since the handlers use it unchecked.
    std::vector<std::string>* heard = nullptr;

private:
    PL_METHOD(void, onXMLLoad)(const plXml& root) { heard->emplace_back(root.name()); }
    PL_METHOD(void, onError)(std::string_view error) { heard->emplace_back(error); }
    PL_METHOD(void, onAssetsLoaded)() { heard->emplace_back("modules"); }
};

const plVariant<plXMLAsset> Motto{{"Motto", "<motto>Onward</motto>"}};

class Loading : public EngineTest {
protected:
    Loading()
    {
        reader.heard = &heard;
        folder.write("maps.xml", "<maps/>");
        folder.write("torn.xml", "<maps><map>");
    }

    platform::TemporaryFolder folder;
    std::vector<std::string> heard;
    Reader& reader = pl::create<Reader>();
};

TEST_F(Loading, AFileArrivesLaterAndABuiltInDocumentAtOnce)
{
    // With false as the second argument the address gets "?c=" and thirteen digits; the file is
    // still found, as "maps" below shows.
    EXPECT_THAT(reader.xml().load(folder / "maps.xml", false).url(), testing::ContainsRegex(R"(xml\?c=[0-9]{13}$)"));
    reader.xml().embed(Motto);
    // The embedded document comes first although the file was asked for before it.
    EXPECT_THAT(heard, ElementsAre("motto"));
    tick();
    EXPECT_THAT(heard, ElementsAre("motto", "maps"));
}

TEST_F(Loading, AMissingOrMalformedFileIsAnErrorThatNamesIt)
{
    reader.xml().load(folder / "none.xml");
    reader.xml().load(folder / "torn.xml");
    tick();
    EXPECT_THAT(heard, ElementsAre(HasSubstr("none.xml: "), HasSubstr("torn.xml: line 1")));
    EXPECT_THAT(logged, Contains(HasSubstr("xml io error")).Times(2));
}

TEST_F(Loading, NothingArrivesAfterACancelOrARelease)
{
    reader.xml().cancel(reader.xml().load(folder / "maps.xml"));
    tick();
    // A missing file would be logged as an error, so the silence shows that the release dropped
    // this load too.
    reader.xml().load(folder / "none.xml");
    reader.release();
    tick();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(logged, Contains(HasSubstr("xml io error")).Times(0));
}

TEST_F(Loading, ModulesAreReportedByTheBatchAndComeOnlyFromTheProgramsFolder)
{
    reader.asset().load(EMPTY_MODULE);
    reader.asset().load(EMPTY_MODULE);
    tick();
    // Two loads before one tick give a single report.
    EXPECT_THAT(heard, ElementsAre("modules"));

    // This is a copy of a module that loads, so its folder is the only ground for refusing it. The
    // refusal also keeps the whole batch from being reported, including the good module beside it.
    std::filesystem::copy(EMPTY_MODULE, folder / "foreign.so");
    reader.asset().load(folder / "foreign.so");
    reader.asset().load(EMPTY_MODULE);
    tick();
    EXPECT_THAT(heard, ElementsAre("modules"));
    EXPECT_THAT(logged, Contains(HasSubstr("plAssetT load error")));
}

TEST(Stores, OnlyWhatWasSavedSurvivesARestart)
{
    const platform::TemporaryFolder saves;
    {
        // This host ends with the block, and the second one then reads the same folder as a
        // restarted program would.
        const platform::HeadlessHost host({.saveFolder = saves.path()});
        // The amount does not fit in 32 bits.
        plDataT::get("kept")["purse"].set("gold", std::int64_t{5'000'000'000});
        plDataT::get("kept").set("queue", plRecord::List{"a", "b"});
        plDataT::save("kept");
        plDataT::get("kept").set("unsaved", true);
        plDataT::get("cleared").set("name", "Thimble");
        plDataT::save("cleared");
        // Clearing also undoes what was saved before, without another save.
        plDataT::clear("cleared");
    }
    const platform::HeadlessHost host({.saveFolder = saves.path()});
    const plRecord kept = plDataT::get("kept");
    EXPECT_THAT(kept.keys(), ElementsAre("purse", "queue"));
    EXPECT_EQ(kept["purse"].number("gold"), 5e9);
    EXPECT_THAT(kept.list("queue"), ElementsAre("a", "b"));
    EXPECT_TRUE(plDataT::get("cleared").empty());
}

} // namespace
