#include "lumaform/gpu/lmGpuMotionPathSpriteNode.h"

#include "lumaform/FrameClock.h"

#include <pugixml.hpp>

#include <algorithm>
#include <numbers>

namespace {
constexpr double motionFps = 12;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::usingTextureFromLibraryAtlas(std::string_view atlasId,
                                                                                   std::string_view frameName)
{
    Super::usingTextureFromLibraryAtlas(atlasId, frameName);
    return *this;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::usingMotion(std::string_view description, plName name)
{
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size())) {
        pl::fault("motion", name, "is not well-formed");
        return *this;
    }

    Motion motion{.duration = document.select_node("//@duration").attribute().as_int()};
    for (const pugi::xpath_node& found : document.select_nodes("//frame")) {
        const pugi::xml_node frame = found.node();
        if (const auto degrees = pl::parseNumber(frame.attribute("rotation").value()))
            motion.radiansByFrame.emplace(frame.attribute("index").as_int(), *degrees * std::numbers::pi / 180);
    }
    motions_[name] = std::move(motion);
    return *this;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::play(plName name, bool loop)
{
    const auto motion = motions_.find(name);
    if (motion == motions_.end() || released())
        return *this;
    run_.motion = &motion->second;
    run_.elapsedMs = 0;
    run_.loop = loop;
    showFrame(0);
    setPlaying(true);
    return *this;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::stop()
{
    setPlaying(false);
    run_.resumes = false;
    return setRotation(0);
}

void lmGpuMotionPathSpriteNode::$motion_onUpdate()
{
    run_.elapsedMs += plTime::deltaT();
    const int duration = std::max(run_.motion->duration, 1);
    const int reached = lm::framesIn(run_.elapsedMs, motionFps);
    if (reached >= duration && run_.loop)
        run_.elapsedMs = 0;
    if (const int frame = std::min(reached, duration - 1); frame != run_.frame)
        showFrame(frame);
}

void lmGpuMotionPathSpriteNode::showFrame(int frame)
{
    run_.frame = frame;
    if (const auto angle = run_.motion->radiansByFrame.find(frame); angle != run_.motion->radiansByFrame.end())
        setRotation(angle->second);
}

void lmGpuMotionPathSpriteNode::setPlaying(bool playing)
{
    if (std::exchange(run_.playing, playing) == playing)
        return;
    if (playing)
        $activate("motion");
    else
        $deactivate("motion");
}

void lmGpuMotionPathSpriteNode::onPause()
{
    run_.resumes = run_.playing;
    setPlaying(false);
}

void lmGpuMotionPathSpriteNode::onResume()
{
    if (std::exchange(run_.resumes, false))
        setPlaying(true);
}

void lmGpuMotionPathSpriteNode::onRecycle()
{
    run_ = {};
    motions_.clear();
    Super::onRecycle();
}
