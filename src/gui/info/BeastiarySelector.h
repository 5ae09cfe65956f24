#pragma once

#include "core/ui/Widget.h"
#include "gui/info/Messages.h"

/// An enemy's icon in the bestiary: a silhouette until the player has met it in battle. The icon tapped last glows.
/// An enemy without art gets no icon.
class BeastiarySelector : public Widget {
    PL_DECLARE_CLASS(BeastiarySelector, Widget);

public:
    /// Stands the icon on the page's bottom line.
    void setup(const BeastData& beast, double x);
    /// `place.y` is the height of the icon's top above that line.
    void setupFromXMLPos(const BeastData& beast, Point place);
    double getWidth() const { return size_.width; }

private:
    void onCreate() override;
    PL_METHOD(void, onSelectBeast)() { setGlowing(false); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void buildIcon(const BeastData& beast);
    void putOnPage(Point place);
    void setGlowing(bool on);

    BeastData bestiaryXML_;
    Size size_;
    Control root_;
    lmGpuSceneNode* glow_ = nullptr;
};
