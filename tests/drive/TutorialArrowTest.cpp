#include "core/tutorial/TutorialArrow.h"
#include "core/tutorial/TutorialPop.h"
#include "drive/Newcomer.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace testing;

namespace {

/// Keeps the name of the tutorial step on show: the tutorial's id, a colon and the step's id or number.
class StepWatch : public plObject {
    PL_CLASS(StepWatch, plObject);

public:
    std::string step;

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onTutorialStepTrigger)(std::string_view, std::string_view tutorial, std::string_view stepName)
    {
        step = fmt::format("{}:{}", tutorial, stepName);
    }
};

struct Shape {
    int width;
    int height;
};

/// A new player who does what the arrows say, in windows of several shapes.
class TutorialArrows : public GameTest, public WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        launch({.width = GetParam().width, .height = GetParam().height});
        watch_ = pl::create<StepWatch>();
        player().startNewGame();
    }

    drive::Newcomer player() { return drive::Newcomer(*game); }

    static const TutorialArrow* grownArrow()
    {
        for (plObject* object : plFactory::lookupType(TutorialArrow::Class)) {
            const auto* arrow = static_cast<const TutorialArrow*>(object);
            if (!arrow->released() && arrow->scene().get("transform")->scaleX() == 1)
                return arrow;
        }
        return nullptr;
    }

    /// The control under the point of the arrow, as "owner.name index", or nothing when no arrow has grown.
    std::optional<std::string> pointedAt()
    {
        const TutorialArrow* arrow = grownArrow();
        if (!arrow)
            return std::nullopt;
        for (const drive::Control& control : game->controls())
            if (control.area.contains(arrow->point()))
                return fmt::format("{}.{} {}", control.owner, control.name, control.index);
        return "";
    }

    /// Notes what the arrow of the step on show points at, the first time it has grown.
    void look()
    {
        if (const std::optional<std::string> target = pointedAt(); target && !pointed.contains(watch_->step))
            pointed[watch_->step] = *target;
    }

    /// Waits for the arrow of the next step and taps where it points.
    void followArrow()
    {
        for (int ticks = 0; ticks < 100 && !grownArrow(); ++ticks)
            game->wait(100);
        ASSERT_TRUE(grownArrow()) << "no arrow after " << watch_->step;
        look();
        game->tap(grownArrow()->point());
        game->wait(1500);
    }

    void pressOkay()
    {
        press("okay");
        game->wait(1500);
    }

    std::map<std::string, std::string> pointed;

private:
    plHandle<StepWatch> watch_;
};

TEST_P(TutorialArrows, PointAtTheControlsThatTheirCardsName)
{
    player().playUntil(
        [&] {
            look();
            return game->timesShouted("GameWin") > 0;
        },
        "GameWin");
    player().reach("Victory");
    while (game->press("UnlockPop.okay"))
        game->wait(1500);
    press("next");
    player().reach("MapRoom");
    pressOkay();
    pressOkay();
    look();
    pressOkay();
    press("next");
    player().reach("WarRoom");
    pressOkay();
    followArrow(); // the spear throwers' card
    followArrow(); // recruit
    game->wait(2000);
    look();
    const drive::Control card = game->controls("WarRoomUnitNode.unitTouch", 2).at(0);
    const drive::Control socket = game->controls("SquadSocket.socketTouch", 2).at(0);
    game->down(card.position);
    for (int step = 1; step <= 10; ++step) {
        game->wait(50);
        game->move({card.position.x + (socket.position.x - card.position.x) * step / 10,
                    card.position.y + (socket.position.y - card.position.y) * step / 10});
    }
    game->up(socket.position);
    game->wait(2000);
    look();

    const std::map<std::string, std::string> expected{
        {"onboardPlay:selectAutoSpear", "HUDSquad.button 1"},
        {"onboardPlay:activateAutoSpearUnit", "HUDUnit.button 0"},
        {"onboardPlay:deactivateAutoSpear", "HUDUnit.button 0"},
        {"onboardPlay:selectArcher", "HUDSquad.button 0"},
        {"onboardPlay:activateArcher", "HUDUnit.button 0"},
        {"onboardPlay:secondArcher", "HUDUnit.button 1"},
        {"onboardMap:3", "Navigation.next 0"},
        {"onboardOutpost:selectSpear", "WarRoomUnitNode.unitTouch 2"},
        {"onboardOutpost:purchaseSpear", "SquadInfoPane.purchaseNodeTouch 0"},
        {"onboardOutpost:positionSpear", "SquadSocket.socketTouch 2"},
        {"onboardOutpost:enterBattle", "Navigation.next 0"},
    };
    for (const auto& [step, control] : expected)
        EXPECT_EQ(pointed[step], control) << step;

    // The last card waits for the battle, but it need not stand in the way until then.
    pressOkay();
    EXPECT_EQ(plFactory::lookupType(TutorialPop::Class).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, TutorialArrows, Values(Shape{1024, 768}, Shape{1920, 1080}, Shape{2560, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

} // namespace
