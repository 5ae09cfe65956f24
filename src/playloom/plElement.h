#pragma once

#include "playloom/plObject.h"
#include "playloom/tools/plActionT.h"
#include "playloom/tools/plGlobalsT.h"
#include "playloom/tools/plLinkT.h"
#include "playloom/tools/plStatesT.h"
#include "playloom/tools/plTimeT.h"

#include <vector>

class plAssetT;
class plDataT;
class plFlurryT;
class plGameCenterT;
class plGridT;
class plGroupT;
class plMouseT;
class plSceneT;
class plScreenT;
class plSoundT;
class plTagT;
class plTestFlightT;
class plTouchT;
class plTweenT;
class plWireframeT;
class plXMLT;

/// A managed object with tools: the base of every service, screen, widget, scene node and thing on the battlefield.
class plElement : public plObject {
    PL_DECLARE_CLASS(plElement, plObject);

public:
    plLinkT& link() const { return *link_; }
    plGlobalsT& globals() const { return *globals_; }
    plSceneT& scene() const { return *scene_; }

    /// These are made on first use. Each is defined beside its tool.
    plActionT& action();
    plAssetT& asset();
    plDataT& data();
    plFlurryT& flurry();
    plGameCenterT& gamecenter();
    plGridT& grid();
    plGroupT& group();
    plMouseT& mouse();
    plScreenT& screen();
    plSoundT& sound();
    plStatesT& state();
    plTagT& tag();
    plTestFlightT& testFlight();
    plTimeT& time();
    plTouchT& touch();
    plTweenT& tween();
    plWireframeT& wire();
    plXMLT& xml();

    template <class Tool>
    Tool& getTool(plName handle, double orderWeight = 1)
    {
        return static_cast<Tool&>(getTool(Tool::Class, handle, orderWeight));
    }

    PL_METHOD(void, show)();
    PL_METHOD(void, hide)();
    bool shown() const { return shown_; }

    /// The object linked under `name`; when there is none, this element makes and links one first.
    template <class T>
    T& gob(plName name, plType<T> type = T::Class)
    {
        if (plObject* linked = link().get(name))
            return static_cast<T&>(*linked);
        T& made = create(type);
        link().add(&made, name);
        return made;
    }

    plObject* gob(plName name, std::string_view typeName);

    plState* $activate(plName stateName) { return state().activate(stateName); }
    void $deactivate(plName stateOrGroup) { state().deactivate(stateOrGroup); }
    void $queue(plName stateName) { state().queue(stateName); }
    void $next(plName groupName = plStatesT::mainGroup) { state().next(groupName); }
    void $group(plName stateName, plName groupName) { state().group(stateName, groupName); }
    plStatesT::Entry $(plName stateOrGroup) { return state().entry(stateOrGroup); }

    /// Passes an event on to the current state of every group: `msg::onHurt` reaches `$walk_onHurt`.
    template <class... Parameters>
    void $relay(const plSelector<void(Parameters...)>& event, plArgument<Parameters>... arguments)
    {
        state().relay(event, arguments...);
    }

protected:
    virtual void onShow() {}
    virtual void onHide() {}

    void _create() override;
    void _release() override;
    void _recycle() override;

private:
    friend class plTool;

    plTool& getTool(const plClass& type, plName handle, double orderWeight);
    void setuptools();
    void releasetools();

    struct MadeTool {
        plName handle;
        plTool* tool;
    };

    /// The tools made on first use, by ascending weight. Each handle lies beside its tool, so that finding one, as a
    /// relay does on every tick, reads none of the others.
    std::vector<MadeTool> tools_;
    /// After a release these still point at the released tools, which are harmless to call until the event is over.
    /// The scene comes last, beside the first fields of a subclass: an element that moves asks it on every tick.
    plLinkT* link_ = nullptr;
    plGlobalsT* globals_ = nullptr;
    plSceneT* scene_ = nullptr;
    bool shown_ = false;
};
