/*
 * Reads a motion's lines into key poses and works out the puppet's pose at a given frame. Each key
 * builds on the pose of the key before it, while wave, spin and leg lines are stored as they are.
 * poseAt first interpolates between the keys, then lets those drivers add to its own copy of the
 * result. Parsing, layering and interpolation all follow one table of channels, which says how
 * each value of a joint combines.
 */
#include "art/Motion.h"

#include <algorithm>

namespace bake {
namespace {

// A joint at rest changes nothing when layered: its defaults are 0 for Add, 1 for Multiply and a
// negative number for Switch.
enum class Mix { Add, Multiply, Switch };

struct Channel {
    std::string_view suffix;
    double Joint::*value;
    Mix mix;
};

// The empty suffix makes a bare joint name mean its turn. A Joint field without a row here can be
// neither set by a line nor layered nor interpolated.
constexpr Channel channels[] = {
    {"", &Joint::turn, Mix::Add},
    {".x", &Joint::x, Mix::Add},
    {".y", &Joint::y, Mix::Add},
    {".k", &Joint::skew, Mix::Add},
    {".flash", &Joint::flash, Mix::Add},
    {".m", &Joint::morph, Mix::Add},
    {".s", &Joint::scale, Mix::Multiply},
    {".sx", &Joint::scaleX, Mix::Multiply},
    {".sy", &Joint::scaleY, Mix::Multiply},
    {".o", &Joint::opacity, Mix::Multiply},
    {".on", &Joint::on, Mix::Switch},
};

/// The value that a name such as "arm.x" stands for.
double& channelOf(Pose& pose, std::string_view name)
{
    const auto dot = std::min(name.find('.'), name.size());
    const auto channel = std::ranges::find(channels, name.substr(dot), &Channel::suffix);
    if (channel == std::end(channels))
        fail("'{}' is not a channel", name.substr(dot));
    return pose.joints[std::string(name.substr(0, dot))].*channel->value;
}

/// The slope at a key between two straight stretches: level at a turning point, so the curve never overshoots a key.
double slopeBetween(double before, double after)
{
    // The harmonic mean leans towards the flatter stretch: slopes 1 and 3 give 1.5, not 2. The
    // test also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double smoothBetween(const double (&frames)[4], const double (&values)[4], double t)
{
    double slopes[3];
    // Keys repeated at the end of a motion share a frame and count as level.
    for (int i = 0; i < 3; ++i)
        slopes[i] = frames[i + 1] > frames[i] ? (values[i + 1] - values[i]) / (frames[i + 1] - frames[i]) : 0;
    const double leaving = slopeBetween(slopes[0], slopes[1]);
    const double arriving = slopeBetween(slopes[1], slopes[2]);
    return std::lerp(values[1], values[2], t * t * (3 - 2 * t)) +
           (frames[2] - frames[1]) * t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

void step(Pose& pose, const Line& leg, double cycle)
{
    if (leg.words.size() != 3)
        fail("a leg is three joints: hip, knee and foot");
    pose.legs.push_back({leg.words[0], leg.words[1], leg.words[2]});

    const Numbers numbers(leg, 0);
    const double stride = numbers.one("stride", 0);
    const double duty = numbers.one("duty", 0.6);
    cycle -= std::floor(cycle);
    Joint& foot = pose.joints[leg.words[2]];
    if (cycle <= duty) {
        // With a stride of 10 and a duty of 0.6, x goes evenly from 5 at cycle 0 to -5 at 0.6. A
        // duty of 1 keeps the foot down throughout, so the division by 1 - duty is not reached.
        foot.x += stride * (0.5 - cycle / duty);
    } else {
        const double swing = (cycle - duty) / (1 - duty);
        foot.x += stride * (findEase("inout")(swing) - 0.5);
        foot.y -= numbers.one("lift", 0) * std::sin(swing * std::numbers::pi);
    }
}

void drive(Pose& pose, const Line& driver, double time)
{
    const Numbers numbers(driver, time);
    const double cycle = time * numbers.one("cycles", 1) + numbers.one("phase", 0);
    if (driver.keyword == "leg")
        return step(pose, driver, cycle);
    // A spin keeps growing with time, while a wave swings between -1 and 1. Scales are added to as
    // well, so a wave of 0.1 on a scale of 1 runs from 0.9 to 1.1.
    const double share = driver.keyword == "spin" ? cycle : std::sin(cycle * 2 * std::numbers::pi);
    for (const auto& [name, amount] : driver.options)
        if (!isOneOf(name, {"cycles", "phase"}))
            channelOf(pose, name) += curveAt(amount, time) * share;
}

} // namespace

void Pose::add(const Pose& other)
{
    for (const auto& [name, added] : other.joints) {
        Joint& joint = joints[name];
        for (const auto& [suffix, value, mix] : channels) {
            if (mix == Mix::Add)
                joint.*value += added.*value;
            else if (mix == Mix::Multiply)
                joint.*value *= added.*value;
            else if (added.*value >= 0)
                joint.*value = added.*value;
        }
    }
    legs.insert(legs.end(), other.legs.begin(), other.legs.end());
}

// Words apply from left to right and options last, so an option overrides a named pose. Eases are
// accepted here but picked up by addKey.
Pose readPose(const Line& line, const Poses& known, Pose start)
{
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        if (word == "rest") {
            start = {};
        } else if (const auto named = known.find(word); named != known.end()) {
            // Only channels that differ from a joint at rest are copied, so a named pose cannot
            // bring a channel back to its default; the word "rest" does that.
            for (const auto& [name, joint] : named->second.joints)
                for (const Channel& channel : channels)
                    if (joint.*channel.value != Joint{}.*channel.value)
                        start.joints[name].*channel.value = joint.*channel.value;
        } else if (!findEase(word)) {
            fail("'{}' is neither an ease nor a pose", word);
        }
    }
    for (const auto& [name, value] : line.options)
        channelOf(start, name) = toNumber(value);
    return start;
}

// The list starts with a resting key at frame 0, so there is a pose to build on even without key
// lines.
Motion::Motion(const Line& line, const Poses& poses) : loops_(line.has("loop")), keys_(1)
{
    if (line.words.size() < 2 || (frames_ = static_cast<int>(std::clamp(toNumber(line.words[1]), 0., 9999.))) < 1)
        fail("a motion needs a name and a number of frames");
    for (const Line& child : line.children) {
        atLine(child, [&] {
            if (child.keyword == "key")
                addKey(child, poses);
            else if (isOneOf(child.keyword, {"wave", "spin", "leg"}))
                drivers_.push_back(child);
            else
                fail("'{}' does not belong in a motion", child.keyword);
        });
    }
}

void Motion::addKey(const Line& line, const Poses& poses)
{
    Key key{.frame = toNumber(line.name()), .pose = readPose(line, poses, keys_.back().pose)};
    for (const std::string& word : line.words)
        if (const Ease ease = findEase(word))
            key.ease = ease;
    if (key.frame < keys_.back().frame)
        fail("keys must be in the order of their frames");
    // A key on the same frame replaces the earlier one, having already taken over its pose. Frames
    // therefore strictly increase, and the first stays 0.
    if (key.frame == keys_.back().frame)
        keys_.pop_back();
    keys_.push_back(std::move(key));
}

Pose Motion::poseAt(double frame) const
{
    Pose pose = keyedPoseAt(frame);
    // Time 1 is frame 12 in a loop of 12 frames, but frame 11 otherwise. The minimum of 1 avoids
    // dividing by 0 when a motion that does not loop has one frame.
    for (const Line& driver : drivers_)
        atLine(driver, [&] { drive(pose, driver, frame / std::max(1.0, frameAt(1))); });
    return pose;
}

/// Beyond its ends a loop goes round again, and any other motion stands still.
Motion::Key Motion::keyAt(int index) const
{
    const int count = static_cast<int>(keys_.size());
    if (!loops_)
        return keys_[std::clamp(index, 0, count - 1)];
    // Adding count first keeps -1 from being rounded towards 0. With 3 keys, index -1 gives round
    // -1 and the last key, and index 3 gives round 1 and the first key.
    const int round = (index + count) / count - 1;
    Key key = keys_[index - round * count];
    key.frame += round * frames_;
    return key;
}

Pose Motion::keyedPoseAt(double frame) const
{
    // Frames come from a division, and must not fall short of a key that switches something.
    constexpr double slack = 1e-9;
    const auto reached = std::ranges::count_if(keys_, [&](const Key& key) { return key.frame <= frame + slack; });
    const int last = static_cast<int>(reached) - 1;
    Key near[] = {keyAt(last - 1), keyAt(last), keyAt(last + 1), keyAt(last + 2)};
    const double frames[] = {near[0].frame, near[1].frame, near[2].frame, near[3].frame};
    Pose pose = near[1].pose;
    // Either the motion has passed its last key, or a loop has a key at or beyond its full length;
    // the pose is held.
    if (frames[2] <= frames[1])
        return pose;

    // The slack can count a key as reached slightly early, which would make this negative.
    const double t = std::max(0.0, (frame - frames[1]) / (frames[2] - frames[1]));
    // Joints that only the next key has must move too. Merging takes nodes out of its source,
    // hence the copy.
    pose.joints.merge(Pose(near[2].pose).joints);
    for (auto& [name, joint] : pose.joints) {
        for (const auto& [suffix, value, mix] : channels) {
            double values[4];
            for (int i = 0; i < 4; ++i)
                values[i] = near[i].pose.joints[name].*value;
            // A switch holds the reached key's value until the next key. Other channels use the
            // ease of the key they are heading for.
            if (mix == Mix::Switch)
                joint.*value = values[1];
            else
                joint.*value =
                    near[2].ease ? std::lerp(values[1], values[2], near[2].ease(t)) : smoothBetween(frames, values, t);
        }
    }
    return pose;
}

} // namespace bake
