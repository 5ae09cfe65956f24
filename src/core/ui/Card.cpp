#include "core/ui/Card.h"

PL_DEFINE_CLASS(Card);

namespace {
constexpr double openSeconds = 1;
constexpr double closeSeconds = 0.5;
} // namespace

void Card::buildCard(const Layout& layout)
{
    layout_ = layout;
    card_ = layout.widthFit ? pane().at(Scene::SCENE_WIDTH / 2 + layout.centre.x, layout.centre.y)
                            : pane(Side::middle, layout.centre);
    face().setScale(0);
    tween().add(face(), "card");

    // The OK button hangs out from behind the lower edge.
    button("okay", picture("Popup", "PopUp_OK"), okaySize).at(layout.okay).attach(card_);
    picture("Popup", "PopUp_Background").center().attach(face());
    button("exit", picture("Popup", "PopUp_exit"), exitSize).at(layout.exit).attach(card_);
}

void Card::open()
{
    card_.attach(layout_.artLayer, layout_.inputLayer);
    scaleTo(face().scaleX(), 1, openSeconds, ease::backOut);
}

void Card::closeFrom(double scale)
{
    scaleTo(scale, 0, closeSeconds, ease::backIn);
}

void Card::scaleTo(double from, double to, double seconds, plEasing easing)
{
    tween().get("card")->scale(from, to, seconds, easing);
}

void Card::onTweenEnd(const plTweenEnd& end)
{
    // A change of scale is two tweens, of which this is the later.
    if (end.name == "card" && end.prop == "scaleY" && end.tween.to == 0)
        onClosed();
}
