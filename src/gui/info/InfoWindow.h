#pragma once

#include "gui/info/Beastiary.h"

/// A page of the info window that has no content yet, and no tab.
class Tips : public plElement {
    PL_CLASS(Tips, plElement);
};

/// What lies on the map table under the bestiary tab.
class InfoWindow : public plElement {
    PL_CLASS(InfoWindow, plElement);

public:
    void setupNothing() { $activate("nothing"); }
    void setupBeastiary() { $activate("beastiary"); }
    void setupTips() { $activate("tips"); }

private:
    void onCreate() override
    {
        beastiary_ = &gob<Beastiary>("beastiary");
        tips_ = &gob<Tips>("tips");
    }

    PL_STATE(nothing);
    PL_METHOD(void, $beastiary_onEnter)() { beastiary_->show(); }
    PL_METHOD(void, $beastiary_onExit)() { beastiary_->hide(); }
    PL_METHOD(void, $tips_onEnter)() { tips_->show(); }
    PL_METHOD(void, $tips_onExit)() { tips_->hide(); }

    Beastiary* beastiary_ = nullptr;
    Tips* tips_ = nullptr;
};
