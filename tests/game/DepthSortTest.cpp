// The depth sort that follows every spawn: sprites lower on the field and in later lanes are drawn in front.
#include "support/BattleTest.h"

#include "core/Scene.h"
#include "game/level/DepthOrder.h"

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace {

struct Lane {
    double depthOffset = 0;
    double y = Scene::groundY;
};

/// An enemy with a sprite on the level's layer, in the lane that `next` names when it is spawned.
class Stacked : public LevelEnemy {
    PL_CLASS(Stacked, LevelEnemy);

public:
    static inline Lane next;

    void moveToLayer(plName layer) { scene().get("actor")->attach(layer); }

    void moveToLane(Lane lane)
    {
        setDepthOffset(lane.depthOffset);
        moveTo({x, lane.y});
        updatePosition();
    }

protected:
    void onCreate() override
    {
        enemy();
        setDepthOffset(next.depthOffset);
        moveTo({x, next.y});
    }
    void onStart() override { createActor(layer::gpuLevel); }
};

/// Bobs about the ground line in a state of its own, whose update comes after the tick has moved it, as an airship's
/// does.
class Bobber : public Stacked {
    PL_CLASS(Bobber, Stacked);

    void onStart() override
    {
        Stacked::onStart();
        $activate("bob");
    }

    PL_METHOD(void, $bob_onUpdate)() { moveTo({x, Scene::groundY + 30 * std::sin(++bobs_ * 0.4)}); }

    int bobs_ = 0;
};

/// A sprite that is not sorted, as an effect's is, on the layer that `next` names when it is spawned.
class Mote : public LevelElement {
    PL_CLASS(Mote, LevelElement);

public:
    static inline plName next = layer::gpuLevel;

private:
    void onStart() override { createActor(next); }
};

class DepthSort : public BattleTest {
protected:
    DepthSort()
    {
        start();
        halt();
    }
    ~DepthSort() override { DepthOrder::checking = checkedBefore_; }

    Stacked& spawnIn(Lane lane, plType<Stacked> type = Stacked::Class)
    {
        Stacked::next = lane;
        auto& stacked = static_cast<Stacked&>(spawn(plType<LevelElement>::checked(&*type), 600));
        stacked_[sprite(stacked)] = {&stacked, spawns_++};
        return stacked;
    }

    void spawnMote(plName layer = layer::gpuLevel)
    {
        Mote::next = layer;
        motes_.push_back(&spawn(Mote::Class, 600));
    }

    /// Puts a sprite on top between sorts, as an effect or a hit might.
    void raise(LevelElement& element)
    {
        element.scene().get("actor")->bringToFront();
        if (std::erase(motes_, &element) > 0)
            motes_.push_back(&element);
    }

    void release(LevelElement& element)
    {
        stacked_.erase(sprite(element));
        std::erase(motes_, &element);
        element.release();
    }

    Stacked& anyStacked(std::mt19937& random)
    {
        auto entry = stacked_.begin();
        std::advance(entry, random() % stacked_.size());
        return *entry->second.element;
    }

    std::pair<double, double> frontKey() const
    {
        std::pair<double, double> front{-1000, 0};
        for (const auto& entry : stacked_)
            front = std::max(front, entry.second.element->depthKey());
        return front;
    }

    static const platform::DisplayObject* sprite(LevelElement& element)
    {
        return element.scene().get("actor")->content();
    }

    /// What every sort leaves on each layer: the sorted sprites on top in the order of their keys, equal keys in the
    /// order of their spawns, and the others under them in the order in which they last went on top.
    void expectSorted(int step) const
    {
        std::set<const platform::Container*> layers;
        for (const auto& entry : stacked_)
            layers.insert(entry.first->parent());
        std::size_t sortedSeen = 0;
        for (const platform::Container* layer : layers) {
            std::vector<const platform::DisplayObject*> expectedMotes;
            for (LevelElement* mote : motes_)
                if (sprite(*mote)->parent() == layer)
                    expectedMotes.push_back(sprite(*mote));
            std::vector<std::tuple<double, double, int>> keys;
            std::vector<const platform::DisplayObject*> motes;
            bool otherAboveSorted = false;
            for (const platform::DisplayObject* child : layer->children()) {
                if (const auto found = stacked_.find(child); found != stacked_.end()) {
                    const Stacked& element = *found->second.element;
                    keys.emplace_back(element.depthOffset(), element.y(), found->second.spawn);
                    continue;
                }
                otherAboveSorted |= !keys.empty();
                if (std::ranges::find(expectedMotes, child) != expectedMotes.end())
                    motes.push_back(child);
            }
            EXPECT_FALSE(otherAboveSorted) << "step " << step;
            EXPECT_TRUE(std::ranges::is_sorted(keys)) << "step " << step;
            EXPECT_EQ(motes, expectedMotes) << "step " << step;
            sortedSeen += keys.size();
        }
        EXPECT_EQ(sortedSeen, stacked_.size()) << "step " << step;
    }

    struct Sorted {
        Stacked* element;
        int spawn;
    };
    std::map<const platform::DisplayObject*, Sorted> stacked_;
    std::vector<LevelElement*> motes_;
    int spawns_ = 0;
    bool checkedBefore_ = std::exchange(DepthOrder::checking, true);
};

TEST_F(DepthSort, DrawsLaterLanesAndLowerSpritesInFrontWhateverTheOrderOfSpawnsAndLayers)
{
    spawnIn({10, Scene::groundY});
    spawnMote();
    spawnIn({0, Scene::groundY});
    spawnIn({0, 1000});
    spawnIn({10, Scene::groundY});
    spawnMote();
    Stacked& mover = spawnIn({-5, 1100});
    expectSorted(0);
    // To a layer where nothing was sorted, and something else goes on top of it there.
    mover.moveToLayer(layer::gpuLevel2);
    spawnMote(layer::gpuLevel2);
    expectSorted(1);
}

// Each tick's spawn in front may take the short way, which must see that the bobber has moved since the last sort.
// The layers are held against the rule as they ship, without the check that would mend them.
TEST_F(DepthSort, StaysTrueForAnElementThatMovesItselfAfterTheTicksMotion)
{
    DepthOrder::checking = false;
    for (int i = 0; i < 3; ++i)
        spawnIn({0, Scene::groundY});
    spawnIn({0, Scene::groundY}, Bobber::Class);
    for (int step = 0; step < 30; ++step) {
        tick();
        spawnIn({0, Scene::groundY + step % 3 * 10});
        expectSorted(step);
    }
}

// A change of lane with no move after it is all that tells the next spawn in front not to take the short way.
TEST_F(DepthSort, StaysTrueForAnElementThatOnlyChangesItsLane)
{
    DepthOrder::checking = false;
    Stacked& changer = spawnIn({0, Scene::groundY});
    spawnIn({10, Scene::groundY});
    changer.setDepthOffset(30);
    spawnIn({20, Scene::groundY});
    expectSorted(0);
}

/// Spawns in front of the rest and behind it, moves on the field and to another layer, releases and sprites put on
/// top between the sorts, each sort checked against the rule here and, where it takes the short way, against the whole
/// sort.
TEST_F(DepthSort, StaysTrueThroughTheChurnOfABattle)
{
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const auto lane = [&] { return Lane{pick(4) * 10.0, Scene::groundY - pick(3) * 20.0}; };
    spawnIn(lane());
    const std::uint64_t shortcutsBefore = DepthOrder::shortcuts();
    for (int step = 1; step <= 400; ++step) {
        const int roll = pick(100);
        if (roll < 40) {
            // In front of all, or level with the frontmost.
            const auto [depthOffset, y] = frontKey();
            spawnIn(pick(2) == 0 ? Lane{depthOffset, y} : Lane{depthOffset + pick(2) * 10.0, y + 5});
        } else if (roll < 55) {
            spawnIn(lane());
        } else if (roll < 60) {
            spawnMote(pick(3) == 0 ? layer::gpuLevel2 : layer::gpuLevel);
        } else if (roll < 68) {
            if (!motes_.empty())
                raise(*motes_[pick(static_cast<int>(motes_.size()))]);
            continue;
        } else if (roll < 72) {
            raise(anyStacked(random));
            continue;
        } else if (roll < 74) {
            anyStacked(random).moveToLayer(pick(2) == 0 ? layer::gpuLevel : layer::gpuLevel2);
            continue;
        } else if (roll < 82) {
            anyStacked(random).moveToLane(lane());
            continue;
        } else if (roll < 88) {
            Stacked& drifter = anyStacked(random);
            drifter.velY = pick(2) == 0 ? 30 : -30;
            tick(2);
            drifter.velY = 0;
            continue;
        } else if (roll < 95) {
            if (stacked_.size() > 1)
                release(anyStacked(random));
            continue;
        } else {
            if (!motes_.empty())
                release(*motes_.front());
            continue;
        }
        expectSorted(step);
    }
    EXPECT_GT(DepthOrder::shortcuts() - shortcutsBefore, 50u);
}

} // namespace
