#pragma once

#include "lumaform/nodes/lmLayerNode.h"
#include "platform/display/Stage.h"

/// The classic display list, which carries the hit areas and the debug views and is drawn over the GPU list. It keeps
/// that list's layers and tells the program when the stage changes.
class lmScene : public plElement {
    PL_DECLARE_CLASS(lmScene, plElement);

public:
    static platform::Container& root();
    static platform::Stage& stage();
    static std::string_view orientation() { return stage().orientation(); }

    static double dpi();
    /// In inches; `screenSize` is the diagonal.
    static double deviceWidth();
    static double deviceHeight();
    static double screenSize();

    /// These apply to every layer of both lists.
    static double globalScale() { return globalScaleX(); }
    static double globalScaleX();
    static double globalScaleY();
    static double globalOffsetX();
    static double globalOffsetY();
    static void setGlobalScale(double scale);
    static void setGlobalScaleX(double scale);
    static void setGlobalScaleY(double scale);
    static void setGlobalOffsetX(double offset);
    static void setGlobalOffsetY(double offset);

    static lmLayerNode* getLayer(plName name);
    /// A layer that exists already is returned as it is. Layers last as long as the application.
    static lmLayerNode& setupLayer(plName name, double weight = 0);
    static void sort();

private:
    void onCreate() override;

    platform::Subscription resizes_;
    platform::Subscription reorientations_;
};
