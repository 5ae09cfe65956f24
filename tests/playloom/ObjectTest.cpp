/*
 * Checks the life of engine objects from creation to release, pooling and reuse, along with class
 * lookup, the factory's report, and the number, log and name helpers. Objects are made through a
 * creator that releases them with itself; singletons are the exception, and pooled objects return
 * to a pool instead of ending. Small classes write their life cycle calls into one shared list,
 * and the tests compare its order. Several of these rules depend on a tick in between, because a
 * released object does not become available again at once.
 */
#include "support/EngineTest.h"

#include "playloom/core/IAutoRecyclable.h"
#include "playloom/core/plNameTexts.h"
#include "playloom/core/plVariant.h"
#include "playloom/tools/plTagT.h"
#include "playloom/utils/Numbers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

using testing::ElementsAre;

namespace {

// The tests compare the whole list, so nothing from an earlier test may remain in it.
plAppLocal<std::vector<std::string>> events;

class Tracked : public plElement {
    PL_CLASS(Tracked, plElement);

public:
    static Tracked& make(plObject& creator, std::string label)
    {
        return creator.create(plType<Tracked>(Class), [&](Tracked& made) { made.label_ = label; });
    }

private:
    void onPreRelease() override { events->push_back(label_ + " pre"); }
    void onRelease() override { events->push_back(label_ + " gone"); }
    void onPreRecycle() override { events->push_back("pre-recycle"); }
    void onRecycle() override { events->push_back("recycled"); }
    void onPause() override { events->push_back("paused"); }

    std::string label_;
};

// Inherits the hooks of Tracked, and the added base turns its release into a recycling: the two
// recycle hooks run and the two release hooks do not.
class Pooled : public Tracked, public IRecyclable {
    PL_CLASS(Pooled, Tracked);
};

class Only : public plElement, public ISingleton {
    PL_CLASS(Only, plElement);
};

class NoisyTool : public plTool {
    PL_CLASS(NoisyTool, plTool);

private:
    void onRelease() override { events->emplace_back(handle().text()); }
};

class SelfResetting : public plObject, public IAutoRecyclable {
    PL_CLASS(SelfResetting, plObject);

public:
    double speed = 3;
    List names;

private:
    // Pairs each name with the address of the member, through which the starting value is written
    // back on release.
    std::vector<Field> fields() override { return {{"speed", &speed}, {"names", &names}}; }
};

class Bow : public plObject {
    PL_CLASS(Bow, plObject);

public:
    struct Variant {
        std::string_view name;
        std::string_view arrow;
    };

    explicit Bow(const Variant& variant) : variant(variant) {}
    static void listAtlases(plAtlasList& atlases, const Variant& variant) { atlases.push_back(variant.arrow); }

    // Only a reference is kept, so the variant has to outlive the bow. The table below is static
    // and does.
    const Variant& variant;
};

/// Bigger than a page, and kept to cache lines.
class alignas(64) Bulky : public plObject {
    PL_CLASS(Bulky, plObject);

public:
    std::array<char, 5000> contents{};
};

constexpr Bow::Variant bows[] = {{"Bow_plain", "arrow"}, {"Bow_fiery", "flame"}};
// Makes each row of the table a class of its own, found by the row's name and built with that row
// as its variant.
const plVariants<Bow> bowClasses{bows};

using Objects = EngineTest;

TEST_F(Objects, ReleaseGoesThroughToolsByWeightThenChildrenInOrder)
{
    auto& owner = Tracked::make(plFactory::root(), "owner");
    Tracked::make(Tracked::make(owner, "a"), "a's");
    // Added in the order -1, 2, 0, so the expected order of 2, 0, -1 can only come from the
    // weights.
    owner.getTool<NoisyTool>("light", -1);
    owner.getTool<NoisyTool>("heavy", 2);
    owner.getTool<NoisyTool>("middling", 0);
    Tracked::make(owner, "b");

    owner.release();
    // A second release adds nothing to the list.
    owner.release();
    // An object announces its release first, then its tools and children go, and it is gone last;
    // each child runs through the same steps before the next one starts.
    EXPECT_THAT(*events, ElementsAre("owner pre", "heavy", "middling", "light", "a pre", "a's pre", "a's gone",
                                     "a gone", "b pre", "b gone", "owner gone"));
    EXPECT_EQ(plFactory::liveCount(), 0);
}

TEST_F(Objects, APooledObjectComesBackAfterTheTickWithItsUidButNotItsHandles)
{
    auto& first = pl::create<Pooled>();
    const int uid = first.uid();
    const plHandle<Pooled> handle = first;
    first.pause();
    // Pausing what is already paused is not reported again.
    first.pause();
    first.release();
    EXPECT_THAT(*events, ElementsAre("paused", "pre-recycle", "recycled"));
    // Before the tick the released object is not handed out, so code still running on it does not
    // share it with a new owner.
    EXPECT_NE(&pl::create<Pooled>(), &first);

    tick();
    auto& again = pl::create<Pooled>();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.uid(), uid);
    EXPECT_FALSE(again.paused());
    // Address and uid are the same as before, yet the old handle stays empty, so it cannot reach
    // the object in its new life.
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(plHandle<Pooled>(again).get(), &again);
}

TEST_F(Objects, WhatAReleasedObjectGoesOnToDoLeavesNothingBehind)
{
    static plGlobal<int> late{"late"};
    auto& zombie = pl::create<plElement>();
    zombie.release();

    // Each of these calls would normally leave something that refers to the object: a tagged
    // child, a delayed action, an activation, a global or a listener. The ticks then give the
    // delayed work its chance to run.
    zombie.create<plElement>().tag().add("orphan");
    zombie.action().delayF(1, &plElement::show);
    zombie.$activate("anything");
    zombie.globals().set(late, 1);
    zombie.listen();
    tick(2);
    EXPECT_EQ(plFactory::liveCount(), 0);
    EXPECT_FALSE(plGlobalsT::get(late));
}

TEST_F(Objects, ASingletonIsSharedAndOutlivesWhoeverAskedForIt)
{
    auto& asker = pl::create<plElement>();
    auto& only = asker.create<Only>();
    // Another creator gets the same object.
    EXPECT_EQ(&pl::create<plElement>().create<Only>(), &only);
    asker.release();
    EXPECT_FALSE(only.released());
    only.release();
    EXPECT_NE(&pl::create<Only>(), &only);
}

TEST_F(Objects, ClassesAreFoundByQualifiedRegisteredAndVariantName)
{
    EXPECT_EQ(pl::create("playloom.plElement")->classID(), "playloom::plElement");
    pl::registerType("alias", Only::Class);
    EXPECT_EQ(pl::create("alias")->className(), "Only");

    // The class name carries a package prefix only if Bow has a package, so both cases are built
    // here.
    const plClass* fiery = pl::stype(Bow::Class.package().empty() ? "Bow_fiery" : Bow::Class.package() + ".Bow_fiery");
    auto& bow = plFactory::root().create(plType<Bow>::checked(fiery));
    EXPECT_EQ(bow.className(), "Bow_fiery");
    EXPECT_EQ(bow.variant.arrow, "flame");
    plAtlasList atlases;
    fiery->listAtlases(atlases);
    EXPECT_THAT(atlases, ElementsAre("flame"));
    // The check refuses a class that is not derived from the type asked for: Bow is a plObject,
    // not a plElement.
    EXPECT_FALSE(plType<plElement>::checked(fiery));

    EXPECT_EQ(pl::create("playloom.Nothing"), nullptr);
    // Matches the whole log, so the successful lookups above must have logged nothing.
    EXPECT_THAT(logged, ElementsAre("playloom.Nothing not found using STYPE "));
}

TEST_F(Objects, TheReportListsPooledClassesLastAndSkipsLoneObjects)
{
    pl::create<plObject>();
    pl::create<plObject>();
    pl::create<NoisyTool>();
    plObject::precache(plTagT::Class, 3);
    // Live objects are two plain ones and a tool, which is counted but not named because there is
    // just one of it. Three pooled tags with none in use give [0/3], and the total is 3 live out
    // of 6.
    EXPECT_EQ(plFactory::reportString(), "playloom::plObject: 2\n(pool) playloom.tools::plTagT: [0/3]\nTotal: [3/6]\n");
    pl::gc();
    EXPECT_EQ(plFactory::reportString(), "playloom::plObject: 2\nTotal: 3\n");
}

TEST_F(Objects, AnAutoRecycledObjectGetsItsFieldsBack)
{
    auto& object = pl::create<SelfResetting>();
    object.speed = 9;
    object.names = {"x"};
    object.release();
    // Still readable after the release, and already reset by it.
    EXPECT_EQ(object.speed, 3);
    EXPECT_THAT(object.names, testing::IsEmpty());
    EXPECT_THAT(logged, testing::IsSupersetOf({"names = new Array() ", "speed - current: 9 new: 3 "}));
}

TEST_F(Objects, ASecondRootIsRefused)
{
    EXPECT_THROW(plApp second, std::logic_error);
    EXPECT_EQ(plApp::that(), &app);
}

TEST_F(Objects, AnObjectGetsTheAlignmentItAsksForAndEveryFormOfNewWorks)
{
    // A single object might be aligned by chance; two hundred in a row would hardly be.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&pl::create<Bulky>()) % alignof(Bulky), 0U) << i;

    // Made without the factory and freed by a plain delete, which has to match this form of new.
    const std::unique_ptr<Bulky> unmanaged(new (std::nothrow) Bulky);
    ASSERT_NE(unmanaged, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(unmanaged.get()) % alignof(Bulky), 0U);
    alignas(Bulky) std::byte room[sizeof(Bulky)];
    Bulky* placed = new (room) Bulky;
    EXPECT_EQ(static_cast<void*>(placed), static_cast<void*>(room));
    // The memory belongs to the array, so only the destructor is called, with no delete.
    placed->~Bulky();
}

TEST_F(Objects, RandomWholeNumbersIncludeBothBounds)
{
    platform::replaceRandom([] { return 0.0; });
    EXPECT_EQ(plObject::irand(2, 5), 2);
    EXPECT_EQ(plObject::rand2(10), -5);
    // The top of the range must be reachable: four values from 2 to 5 give 2 + floor(0.999999 * 4)
    // = 5.
    platform::replaceRandom([] { return 0.999999; });
    EXPECT_EQ(plObject::irand(2, 5), 5);
    EXPECT_EQ(plObject::irand(3), 3);
}

TEST_F(Objects, TheLogWritesEachValueInItsShortestForm)
{
    // Each value is followed by a space, and an empty list writes nothing, which leaves two spaces
    // at the end.
    EXPECT_EQ(pl::log("a", 1.0, 0.25, true, nullptr, std::optional<int>(), std::vector{1, 2}, std::vector<int>()),
              "a 1 0.25 true null null [1, 2]  ");
}

TEST(Numbers, AnyTextAndAnyRealGiveADefinedNumber)
{
    // The whole text has to be one finite number: a digit with a letter behind it, an overflow
    // such as 1e999 and a decimal comma all give 0.
    for (const char* junk : {"", " ", "x", "1x", "nan", "inf", "1e999", "+-1", "1,5"})
        EXPECT_EQ(pl::toNumber(junk), 0) << junk;
    EXPECT_EQ(pl::toNumber(" +1.5\n"), 1.5);
    EXPECT_EQ(pl::toWhole(-1.9), -1);
    EXPECT_EQ(pl::toWhole(std::nan("")), 0);
    // Values beyond the range stop at its nearest end, here the largest int and, for unsigned, 0.
    EXPECT_EQ(pl::toWhole(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(pl::toWhole<unsigned>(-3), 0U);
    // Halves go up, not away from zero: floor(-2.5 + 0.5) is -2, where std::round gives -3.
    EXPECT_EQ(pl::roundHalfUp(-2.5), -2);
}

TEST(Names, ASecondTextWithATakenHashIsRefusedAndNamesBoth)
{
    // Texts of one length share a hash here, as two texts might in the real hash.
    plNameTexts texts([](std::string_view text) { return std::uint64_t{text.size()}; });
    const std::string& walk = texts.keep("walk");
    // An equal text from another string gives back the stored one, not a new copy.
    EXPECT_EQ(&texts.keep(std::string("walk")), &walk);
    EXPECT_EQ(texts.keep("run"), "run");
    try {
        // "idle" has four letters like "walk" and so the same hash, while "run" with three did not
        // collide.
        texts.keep("idle");
        ADD_FAILURE() << "idle was taken for walk";
    } catch (const std::logic_error& refusal) {
        EXPECT_STREQ(refusal.what(), "the names walk and idle share a hash");
    }
    EXPECT_EQ(&texts.keep("walk"), &walk);

    // The string is a temporary, so the name must refer to a text kept elsewhere.
    const plName interned = plName::intern(std::string("walk"));
    EXPECT_EQ(interned, plName("walk"));
    EXPECT_EQ(plName::intern("walk").text().data(), interned.text().data());
}

} // namespace
