/*
 * Checks who hears a message, in which order, and how answers are gathered. A shout goes to those
 * who listen, a whisper to an object's children, and tell to the creator, the siblings and the
 * children. Small classes answer with a number or write a letter into a shared string, so the
 * result shows the exact order of the calls. Hooks inside the handlers release, create or whisper
 * while a walk is still going on.
 */
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace msg {
// A handler may take fewer arguments than its message carries: onRollCall below takes the offset
// and leaves out the second one.
PL_MESSAGE(RollCall, int(int offset, bool unheeded));
PL_CALLBACK(onPoke, int());
PL_CALLBACK(onNudge, void());
PL_CALLBACK(onShove, void());
} // namespace msg

namespace {

class Answerer : public plElement {
    PL_CLASS(Answerer, plElement);

public:
    static Answerer& make(plObject& creator, std::optional<int> number)
    {
        auto& made = creator.create<Answerer>();
        made.number = number;
        made.listen();
        return made;
    }

    std::optional<int> number;
    std::function<void()> whenAsked = [] {};

private:
    PL_METHOD(std::optional<int>, onRollCall)(int offset)
    {
        // Runs before the answer is worked out. If the hook releases this very object, the next
        // line still reads number from it.
        whenAsked();
        return number ? std::optional(*number + offset) : std::nullopt;
    }

    // An empty optional means no answer and is left out of the result, which keeps it apart from
    // an answer of 0.
    PL_METHOD(std::optional<int>, onPoke)() const { return number; }
    PL_METHOD(std::any, onRequest)(plObject&, const std::vector<std::any>& arguments) { return arguments.size(); }
};

class Heir : public Answerer {
    PL_CLASS(Heir, Answerer);

private:
    // Replaces the handler by name, though its return type differs from the inherited one;
    // onRollCall is still inherited.
    PL_METHOD(int, onPoke)() { return 99; }
};

/// Writes its name down in capitals on each shove.
class Shoved : public plObject {
    PL_CLASS(Shoved, plObject);

public:
    static Shoved& make(plObject& creator, std::string& heard, char name)
    {
        return named(creator.create<Shoved>(), heard, name);
    }

    std::string* heard = nullptr;
    char name = '?';

protected:
    // Returns the type it was given, so that Nudged::make can share it and still return a Nudged.
    template <class Kind>
    static Kind& named(Kind& made, std::string& heard, char name)
    {
        made.heard = &heard;
        made.name = name;
        return made;
    }

private:
    PL_METHOD(void, onShove)() { *heard += static_cast<char>(std::toupper(name)); }
};

/// Writes its name down on each nudge too.
class Nudged : public Shoved {
    PL_CLASS(Nudged, Shoved);

public:
    static Nudged& make(plObject& creator, std::string& heard, char name)
    {
        return named(creator.create<Nudged>(), heard, name);
    }

    std::function<void()> whenNudged = [] {};

private:
    PL_METHOD(void, onNudge)()
    {
        *heard += name;
        // Called after the letter is written, so whatever the hook causes appears behind it.
        whenNudged();
    }
};

class Messages : public EngineTest {
protected:
    Answerer& answerer(std::optional<int> number) { return Answerer::make(plFactory::root(), number); }
    static std::vector<int> rollCall() { return pl::shout(msg::RollCall, 0, false); }
};

TEST_F(Messages, AShoutGathersAnswersInOrderOfListeningAndZeroIsAnAnswer)
{
    EXPECT_THAT(rollCall(), ElementsAre());
    auto& first = answerer(0);
    answerer(std::nullopt);
    // make() has already called listen(), so this is a second call; it must not lead to a second
    // answer.
    answerer(2).listen();
    EXPECT_THAT(pl::shout(msg::RollCall, 10, true), ElementsAre(10, 12));

    first.stopListening();
    first.listen();
    // Listening again puts the object at the end of the order, so its 0 now follows the 2.
    EXPECT_THAT(rollCall(), ElementsAre(2, 0));
    // Counts listeners, including the one that gives no answer.
    EXPECT_EQ(plObject::ping(msg::RollCall).size(), 3);
}

TEST_F(Messages, AShoutSkipsWhoLeavesAndWhoArrivesWhileItIsUnderWay)
{
    auto& first = answerer(1);
    auto& doomed = answerer(2);
    answerer(3);
    first.whenAsked = [&] {
        first.release();
        doomed.release();
        // So many arrivals are likely to make the list of listeners move its storage during the
        // walk, which must not disturb it.
        for (int i = 0; i < 100; ++i)
            answerer(std::nullopt);
        answerer(4);
    };
    // The first still answers although it released itself, the doomed one is passed over, and the
    // 4 that arrived on the way is heard only in the next shout.
    EXPECT_THAT(rollCall(), ElementsAre(1, 3));
    EXPECT_THAT(rollCall(), ElementsAre(3, 4));
}

TEST_F(Messages, TellReachesTheCreatorTheSiblingsWithTheSenderAndTheChildren)
{
    auto& parent = answerer(1);
    auto& sender = Answerer::make(parent, 2);
    Answerer::make(sender, 4);
    Answerer::make(Answerer::make(parent, 3), 5);
    // Creator 1, then its children 2 and 3 with the sender in its place, then the sender's own
    // child 4. The 5 is a sibling's child and is not reached.
    EXPECT_THAT(sender.tell(msg::onPoke), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(parent.whisper(msg::onPoke), ElementsAre(2, 3));
}

// The fast whisper remembers who answers, so it must notice every change to the children and to the name.
TEST_F(Messages, AFastWhisperReachesTheChildrenThatAnswerAsTheyAreNow)
{
    std::string heard;
    auto& parent = pl::create<plObject>();
    auto& a = Nudged::make(parent, heard, 'a');
    // A child without handlers, which the walk has to pass over.
    parent.create<plObject>();
    Nudged::make(parent, heard, 'b');
    const auto whisper = [&](const auto& name) {
        heard.clear();
        parent.fastWhisper(name);
        return heard;
    };
    EXPECT_EQ(whisper(msg::onNudge), "ab");
    EXPECT_EQ(whisper(msg::onShove), "AB");
    auto& c = Nudged::make(parent, heard, 'c');
    // The shove was whispered before c existed, so a remembered list that was not renewed would
    // give "AB".
    EXPECT_EQ(whisper(msg::onShove), "ABC");
    a.release();
    EXPECT_EQ(whisper(msg::onNudge), "bc");
    // A grandchild of parent, so the result stays the same.
    Nudged::make(c, heard, 'x');
    EXPECT_EQ(whisper(msg::onNudge), "bc");

    // Breaking the rule is told, and the walk passes over what was released.
    auto& d = Nudged::make(parent, heard, 'd');
    // d comes after c among the children, so it is released before its turn.
    c.whenNudged = [&] { d.release(); };
    EXPECT_EQ(whisper(msg::onNudge), "bc");
    EXPECT_THAT(logged, Contains(HasSubstr("you used fastWhipser when you should have used whisper")));
}

// The inner whisper must leave the outer one its own list of those who answer: 's' hears shoves only, so a list made
// for the shove in the middle of the nudge's walk would put it where 'b' stands.
TEST_F(Messages, AFastWhisperWithinAFastWhisperToTheSameParentIsHeardAsAPlainOne)
{
    std::string heard;
    auto& parent = pl::create<plObject>();
    auto& a = Nudged::make(parent, heard, 'a');
    Shoved::make(parent, heard, 's');
    Nudged::make(parent, heard, 'b');
    Nudged::make(parent, heard, 'c');
    a.whenNudged = [&] { parent.fastWhisper(msg::onShove); };
    // The plain whisper sets the expected order: a writes its letter, its hook makes all four
    // write "ASBC", and then b and c follow.
    parent.whisper(msg::onNudge);
    EXPECT_EQ(heard, "aASBCbc");
    // Repeated, so that the order must hold again once a fast whisper has already been through.
    for (int time = 0; time < 2; ++time) {
        heard.clear();
        parent.fastWhisper(msg::onNudge);
        EXPECT_EQ(heard, "aASBCbc") << time;
    }
    EXPECT_THAT(logged, testing::Not(Contains(HasSubstr("fastWhipser"))));
}

TEST_F(Messages, ASubclassInheritsAndReplacesHandlersAndAReleasedObjectHasNone)
{
    auto& heir = pl::create<Heir>();
    heir.number = 7;
    heir.listen();
    EXPECT_THAT(rollCall(), ElementsAre(7));
    EXPECT_EQ(heir.callMethod(msg::onPoke), 99);
    heir.release();
    // A released object answers with an empty optional instead of its 99.
    EXPECT_EQ(heir.callMethod(msg::onPoke), std::nullopt);
}

TEST_F(Messages, ARequestLeavesNoObjectBehind)
{
    auto& asker = pl::create<plObject>();
    // The handler returns the size of the argument list, and any_cast throws unless the type is
    // exactly std::size_t. The Answerer made for the request must be gone afterwards.
    EXPECT_EQ(std::any_cast<std::size_t>(asker.request(Answerer::Class, {1, 2})), 2);
    EXPECT_TRUE(asker.createdObjects().empty());
}

} // namespace
