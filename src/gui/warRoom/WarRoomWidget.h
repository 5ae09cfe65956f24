#pragma once

#include "core/profile/Profile.h"
#include "core/ui/Widget.h"
#include "gui/IconArt.h"
#include "gui/warRoom/Categories.h"
#include "gui/warRoom/Messages.h"

/// The base of the war room's pieces. Each builds itself inside `root`, which is on the screen while the piece is
/// shown. The pieces that it has created are shown and hidden with it.
class WarRoomWidget : public Widget {
    PL_DECLARE_CLASS(WarRoomWidget, Widget);

public:
    /// Where the cards of a picker stand, in rows of `columns` from the top left.
    struct CardGrid {
        int columns = 1;
        Point first;
        Size pitch;

        Point place(int index) const
        {
            const int row = index / columns;
            const int column = index % columns;
            return {first.x + pitch.width * column, first.y + pitch.height * row};
        }
    };

    static constexpr std::string_view piecesAtlas = "warRoomPieces";
    static constexpr std::string_view panelsAtlas = "warRoomBG";

protected:
    /// The war room only exists while a profile is chosen.
    static Profile& profile() { return *Profile::current(); }

    const Control& root() const { return root_; }

    /// Each of these makes a node inside `root`, on top of what is there.
    lmGpuSpriteNode& piece(std::string_view frame, Point place = {}, std::string_view atlas = piecesAtlas);
    lmGpuTextNode& label(std::string_view words, Rect box, const Lettering& lettering);
    lmGpuTransformNode& holder(Point place = {});
    /// A brass-rimmed disc for one fact. Answers the caption over it.
    lmGpuTextNode& roundel(std::string_view caption, Point centre);
    lmGpuTextNode& roundelFigure(Point centre);
    /// Has an animation for each category that has such a frame, under the frame's name, and shows none yet.
    lmGpuAnimatedSpriteNode& categoryIcon(plName Category::*frame, Point place);

    /// The art of a fortress or squad, with the looks "icon_off" and "icon_on". Null, and a log line, when it is
    /// absent.
    lmGpuAnimatedSpriteNode* wareIcon(const IconArt& art, bool bought);
    static IconArt squadArt(int squadID);
    lmGpuSpriteNode& squadPicture(int squadID);

    /// For a node that is made anew for everything that it shows.
    template <class Node>
    static void discard(plHandle<Node> node)
    {
        if (node)
            node->release();
    }

    void onPreCreate() override { root_ = pane(); }
    void onShow() override;
    void onHide() override;

private:
    Control root_;
};
