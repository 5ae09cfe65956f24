/*
 * Shows a battle tip on a news card. The two texts are created once and rewritten for each tip,
 * while the picture is created anew and dropped at the next tip or on closing. A tap does not
 * close the card but asks for the next tip by message.
 */
#include "gui/modal/TipPop.h"

#include "core/data/TipData.h"
#include "gui/game/HUDMessages.h"

PL_DEFINE_CLASS(TipPop);

namespace {

// From the card's centre.
constexpr Widget::Point exitCorner{296, -250};
constexpr Widget::Rect titleBox{-380, -250, 600, 100};
constexpr double pictureY = -32;
constexpr Widget::Rect bodyBox{-380, 120, 760, 120};

constexpr auto titleLettering = Lettering(60, ink::card).bold().left().top();
constexpr auto bodyLettering = Lettering(30, ink::card).left().top();

} // namespace

void TipPop::onCreate()
{
    buildNewsCard(exitCorner);
    title_ = &text("", titleBox, titleLettering).attach(face());
    body_ = &text("", bodyBox, bodyLettering).attach(face());
}

void TipPop::onClosed()
{
    putAway();
    dropPicture();
}

void TipPop::interaction(const plInputBinding&, const plInputEvent&)
{
    playTapSound();
    shout(msg::ShowNextTipPop);
}

void TipPop::fill(std::string_view tipID)
{
    const TipData tip = TipData::find(tipID);
    title_->setText(tip.title());
    body_->setText(tip.copy());
    // Must come before the return below, or a tip without a picture would keep the last one's.
    dropPicture();
    if (tip.atlas().empty() || tip.frame().empty())
        return;
    if (auto* art = pictureIfLoaded(tip.atlas(), tip.frame()))
        picture_ = art->center().setY(pictureY).attach(face());
}

void TipPop::dropPicture()
{
    if (picture_)
        picture_->release();
}
