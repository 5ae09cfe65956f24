/*
 * Checks what happens to links, globals, tag lists and groups when an element on either side is
 * released. The fixture offers two plain elements and a Leader, which counts the calls that say
 * its group is empty and, if told to, releases itself inside that call. Two tests also call tick()
 * after a release: one before asking for another group, the other as its last step.
 */
#include "support/EngineTest.h"

#include "playloom/tools/plGroupT.h"
#include "playloom/tools/plTagT.h"

namespace {

plGlobal<bool> flag{"flag"};
plGlobal<plElement*> chosen{"chosen"};

class Leader : public plElement {
    PL_CLASS(Leader, plElement);

public:
    int emptyings = 0;
    bool leavesWithTheLast = false;

private:
    PL_METHOD(void, onGroupEmpty)()
    {
        ++emptyings;
        if (leavesWithTheLast)
            release();
    }
};

class References : public EngineTest {
protected:
    plElement& a = pl::create<plElement>();
    plElement& b = pl::create<plElement>();
    Leader& leader = pl::create<Leader>();
};

TEST_F(References, ALinkKeepsItsFirstTargetUntilThatGoesOrIsChanged)
{
    leader.link().add(&a, "friend");
    // The name is already taken by a, so this add changes nothing; change() on the same name does
    // replace the target.
    leader.link().add(&b, "friend");
    EXPECT_EQ(leader.link().get("friend"), &a);
    leader.link().change(&b, "friend");
    a.release();
    EXPECT_EQ(leader.link().get("friend"), &b);
    b.release();
    EXPECT_EQ(leader.link().get("friend"), nullptr);

    auto& part = leader.gob<plElement>("part");
    EXPECT_EQ(&leader.gob<plElement>("part"), &part);
    part.release();
    EXPECT_NE(&leader.gob<plElement>("part"), &part);
}

TEST_F(References, AGlobalGoesWithItsLastSetterAndFalseIsAValue)
{
    a.globals().set(flag, true);
    b.globals().set(flag, false);
    a.release();
    // The false of b still stands and must not be confused with a global that nobody sets, which
    // reads as nullopt.
    EXPECT_EQ(plGlobalsT::get(flag), false);
    b.release();
    EXPECT_EQ(plGlobalsT::get(flag), std::nullopt);
}

TEST_F(References, AGlobalObjectReadsAsNullOnceReleased)
{
    leader.globals().set(chosen, &a);
    EXPECT_EQ(plGlobalsT::get(chosen), &a);
    a.release();
    EXPECT_EQ(plGlobalsT::get(chosen), nullptr);
}

TEST_F(References, ATagListIsLive)
{
    const auto& tagged = plTagT::getObjects("enemy");
    a.tag().add("enemy");
    a.tag().add("enemy");
    b.tag().add("enemy");
    // Tagging a twice counts once, so a and b make 2.
    EXPECT_EQ(tagged.size(), 2);
    a.release();
    plTagT::announce("enemy", msg::show);
    EXPECT_EQ(tagged.size(), 1);
    EXPECT_TRUE(b.shown());
}

TEST_F(References, AGroupMayReleaseItsOwnerFromInsideTheLastMembersRelease)
{
    auto& first = leader.create<plElement>();
    auto& last = leader.create<plElement>();
    leader.group().add(first);
    leader.group().add(last);
    leader.leavesWithTheLast = true;
    leader.group().remove(first);
    EXPECT_EQ(leader.group().count(), 1);
    last.release();
    EXPECT_EQ(leader.emptyings, 1);
    EXPECT_TRUE(leader.released());
    tick();
}

TEST_F(References, AnOldMemberDoesNotReportToTheNextUserOfAPooledGroup)
{
    a.group().add(b);
    const plGroupT* tool = &a.group();
    a.release();
    tick();
    // The last check means something only if leader was handed the very group that a had, hence
    // the assert.
    ASSERT_EQ(&leader.group(), tool);
    b.release();
    EXPECT_EQ(leader.emptyings, 0);
}

} // namespace
