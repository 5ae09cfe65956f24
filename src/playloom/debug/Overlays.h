#pragma once

#include "platform/display/TextField.h"
#include "playloom/plElement.h"

class lmLayerNode;

/// Live figures drawn over the game, on a layer of their own. Making a second of a kind releases the first.
class plOverlay : public plElement {
    PL_DECLARE_CLASS(plOverlay, plElement);

public:
    const platform::TextField& field() const { return field_; }

protected:
    static plObject* liveInstanceOf(const plClass& type);

    /// Puts the field on a layer whose origin is the middle of the stage, and returns the layer.
    lmLayerNode& showOn(plName layerName, double weight);

    /// The bottom right corner of the stage on that layer.
    static platform::Point stageCorner();

    void onPreCreate() override;
    void onPreRelease() override { field_.removeFromParent(); }

    platform::TextField field_{"0", {.fontSize = 12, .color = 0xFFFFFF, .hAlign = platform::HAlign::left}};
};

/// The factory's report of the live objects, at the top left.
class plObjectList final : public plOverlay {
    PL_DECLARE_CLASS(plObjectList, plOverlay);

public:
    static plObject* instance() { return liveInstanceOf(Class); }

private:
    void onCreate() override;
    PL_METHOD(void, $OBJSUpdate_onUpdate)();
};

/// Display frames a second, at the bottom right.
class plFPS final : public plOverlay {
    PL_DECLARE_CLASS(plFPS, plOverlay);

public:
    static plObject* instance() { return liveInstanceOf(Class); }

private:
    void onCreate() override;
    void onPreRelease() override;
    PL_METHOD(void, $FPSUpdate_onUpdate)();

    platform::Subscription frames_;
    double lastFrameMs_ = 0;
    double intervalMs_ = 0;
};

/// The memory in use, at the bottom.
class plMemory final : public plOverlay {
    PL_DECLARE_CLASS(plMemory, plOverlay);

public:
    static plObject* instance() { return liveInstanceOf(Class); }

    /// Megabytes cut to two decimals: "57.32MB", "60MB".
    static std::string describe(std::size_t bytes);

private:
    void onCreate() override;
    PL_METHOD(void, $MEMUpdate_onUpdate)();
};
