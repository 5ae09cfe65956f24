/*
 * Shows two arrow buttons and passes a tap on either one to the callback stored for its side.
 */
#include "gui/warRoom/Pageination.h"

PL_DEFINE_CLASS(Pageination);

namespace {
constexpr Widget::Point leftArrow{12, 710};
constexpr Widget::Point rightArrow{1016, 710};
constexpr Widget::Size hitSize{100, 350};
} // namespace

void Pageination::setupArrowCallbacks(Callback left, Callback right)
{
    leftCallback_ = std::move(left);
    rightCallback_ = std::move(right);
}

void Pageination::hideArrows()
{
    left_.setVisible(false);
    right_.setVisible(false);
}

void Pageination::onCreate()
{
    left_ = button("leftTouch", picture("symbols", "button_inventory_back"), hitSize).at(leftArrow).attach(root());
    right_ = button("rightTouch", picture("symbols", "button_inventory_next"), hitSize).at(rightArrow).attach(root());
}

void Pageination::interaction(const plInputBinding& binding, const plInputEvent&)
{
    // Any binding other than "leftTouch" counts as the right arrow. An empty callback tests false
    // and the tap does nothing, where calling it would throw.
    if (const Callback& turn = binding.name() == "leftTouch" ? leftCallback_ : rightCallback_)
        turn();
}
