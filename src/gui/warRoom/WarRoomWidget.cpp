/*
 * Builds the parts that the war room's pieces share, such as sprites, labels, discs and icons, and
 * attaches most of them to the art side of `root_`. wareIcon and squadPicture attach nothing
 * themselves, which leaves that to their callers. What hangs in `root_` is on the screen only
 * between onShow and onHide, which also whisper the change on.
 */
#include "gui/warRoom/WarRoomWidget.h"

PL_DEFINE_CLASS(WarRoomWidget);

lmGpuSpriteNode& WarRoomWidget::piece(std::string_view frame, Point place, std::string_view atlas)
{
    return picture(atlas, frame).at(place.x, place.y).attach(*root_.art);
}

lmGpuTextNode& WarRoomWidget::label(std::string_view words, Rect box, const Lettering& lettering)
{
    return text(words, box, lettering).attach(*root_.art);
}

lmGpuTransformNode& WarRoomWidget::holder(Point place)
{
    return scene().createGpuTransformNode({}).at(place.x, place.y).attach(*root_.art);
}

lmGpuTextNode& WarRoomWidget::roundel(std::string_view caption, Point centre)
{
    piece("socket_ability_background", centre).center();
    // The box is centred 109 above the disc and is 100 high, so with bottom alignment the words
    // end 59 above the centre: at y 241 for a disc at y 300.
    const Rect above = boxAround({centre.x, centre.y - 109}, {140, 100});
    return label(caption, above, Lettering(26, ink::light).bold().bottom()).setAlpha(0.8);
}

lmGpuTextNode& WarRoomWidget::roundelFigure(Point centre)
{
    return label("", boxAround(centre, {140, 60}), Lettering(40, 0x000000).bold());
}

lmGpuAnimatedSpriteNode& WarRoomWidget::categoryIcon(plName Category::*frame, Point place)
{
    auto& icon = scene().createGpuAnimatedSpriteNode();
    // A category whose name for this frame is empty gets no animation, so asking the icon for it
    // later is a fault.
    for (const Category& category : categories)
        if (const plName name = category.*frame; !name.empty())
            icon.addAnimationUsingTexturesFromLibraryAtlas(piecesAtlas, name.text(), name);
    return icon.at(place.x, place.y).attach(*root_.art);
}

lmGpuAnimatedSpriteNode* WarRoomWidget::wareIcon(const IconArt& art, bool bought)
{
    // Both looks must exist before the node is made, because callers may switch between them
    // later.
    if (!lmGpuTextureLibrary::hasAnimation(art.atlas, art.off()) ||
        !lmGpuTextureLibrary::hasAnimation(art.atlas, art.on())) {
        log(className(), "has no pictures", art.stem, "in", art.atlas);
        return nullptr;
    }
    auto& icon = looks(art.atlas, {{"icon_off", art.off()}, {"icon_on", art.on()}});
    return &icon.gotoAndStop(bought ? plName("icon_on") : "icon_off");
}

IconArt WarRoomWidget::squadArt(int squadID)
{
    const SquadData squad = profile().squadXML(squadID);
    return IconArt::orMissing(squad.atlas(), squad.icon());
}

lmGpuSpriteNode& WarRoomWidget::squadPicture(int squadID)
{
    const IconArt art = squadArt(squadID);
    return picture(art.atlas, art.on());
}

void WarRoomWidget::onShow()
{
    root_.attach(layer::gui, layer::input);
    whisper(msg::show);
}

void WarRoomWidget::onHide()
{
    root_.detach();
    whisper(msg::hide);
}
