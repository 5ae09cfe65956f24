#pragma once

#include "core/Messages.h"
#include "lumaform/plSceneT.h"
#include "playloom/utils/plXml.h"

#include <string>
#include <vector>

/// The landscape behind the battle and the war room: rows of wide tiles, each scrolling at its own share of the
/// level's speed. Every `ChangeBackground` leads to a `BackgroundSetup`, once the art is in place.
class Background : public plElement {
    PL_DECLARE_CLASS(Background, plElement);

public:
    /// Draws the outermost row of pixels along the top or the bottom of `picture`, a frame of `atlas` that fills that
    /// edge, on beyond it across its whole width, as far as any window reaches. Null where the frame does not fill it.
    static lmGpuSpriteNode* drawOn(plSceneT& scene, const lmGpuSpriteNode& picture, std::string_view atlas,
                                   std::string_view frameName, lmSceneNode& parent, bool above, plName id = {});

private:
    struct Tile {
        lmGpuSpriteNode* node;
        double shareOfSpeed;
        /// What carries the tile on above and below it, for windows taller than the design space.
        std::vector<lmGpuSpriteNode*> edges;

        void setX(double x) const;
    };

    void onCreate() override;
    PL_METHOD(void, onChangeBackground)(std::string_view id);
    PL_METHOD(void, onTextureCreationComplete)(plName report);

    PL_METHOD(void, onStartPlay)() { $activate("scroll"); }
    PL_METHOD(void, onResumePlay)() { $activate("scroll"); }
    PL_METHOD(void, onEndGame)() { $activate("scroll"); }
    PL_METHOD(void, onPausePlay)() { $deactivate("scroll"); }
    PL_METHOD(void, onWarroomCreatureStopped)() { $deactivate("scroll"); }
    PL_METHOD(void, $scroll_onUpdate)();
    PL_METHOD(void, onSceneResize)();

    void load(std::string_view id);
    void buildRow(const plXml& row, std::size_t rowIndex);
    void cleanUp();
    void extendAboveAndBelow(Tile& tile, lmGpuLayerNode& drawnOn, std::string_view rowAtlas, std::string_view atlas,
                             std::string_view frameName);
    /// A tile that has gone this far right moves to the left end of its row.
    static double wrapLine();

    /// Kept while another loads.
    std::string currentID_;
    /// Kept once it is built.
    std::string loadingID_;
    std::vector<Tile> tiles_;
};
