/*
 * Reads art descriptions into atlases and expands each atlas into its named frames. readAtlases
 * goes through a description line by line, collecting poses and motions in one repertoire that all
 * its atlases share. Frames are worked out only when Atlas::frames is called, which looks motions
 * up in that repertoire. findAtlases gathers the atlases of all descriptions, filters them by id
 * and refuses clashing names.
 */
#include "art/Atlas.h"

#include <algorithm>
#include <fnmatch.h>
#include <set>

namespace bake {
namespace {

void addAnimation(std::vector<Frame>& frames, const Atlas& atlas, std::shared_ptr<const Line> line)
{
    // An option on the line itself wins over the same option on the atlas; with neither, the
    // result is empty.
    const auto inherited = [&](std::string_view name) {
        return line->option(name).value_or(atlas.line.option(name).value_or(""));
    };
    Frame frame{.line = line, .motion = inherited("motion"), .animated = true};
    // In a motion written as "a+b" only "a" is looked up, and it decides the frame count and
    // looping; the frame keeps the whole text. With no motion option, the line's own name is
    // tried.
    const auto played = split(frame.motion, "+");
    const Motion* motion =
        atlas.repertoire->findMotion(inherited("motions"), played.empty() ? line->name() : played[0]);
    if (motion && played.empty())
        frame.motion = line->name();
    frame.loops = motion && motion->loops();

    int count = motion ? motion->frames() : 0;
    // Words after the name refine the motion: a number replaces its frame count, "loop" forces
    // looping, and anything else is the piece, the last one winning.
    for (std::size_t i = 1; i < line->words.size(); ++i) {
        const std::string& word = line->words[i];
        if (word == "loop")
            frame.loops = true;
        else if (word.find_first_not_of("0123456789") == word.npos)
            count = std::stoi(word);
        else
            frame.piece = word;
    }
    if (count < 1)
        fail("'{}' needs a number of frames, or a motion of that name", line->name());

    const auto part = numbersIn(line->option("part").value_or("1/1"));
    if (part.size() != 2 || part[0] < 1 || part[0] > part[1])
        fail("'part' is written like 1/2");
    // With 10 frames, part 1/2 gives frames 0 to 4 and part 2/2 gives 5 to 9. Neighbouring parts
    // round their shared border alike, so they neither overlap nor leave a gap, and names keep the
    // numbering of the whole animation.
    for (int i = int(count * (part[0] - 1) / part[1]); i < int(count * part[0] / part[1]); ++i) {
        frame.name = fmt::format("{}{:04}", line->name(), i);
        // A loop of 4 frames gets the times 0, 0.25, 0.5 and 0.75, since 1 would repeat the start.
        // Played once, 4 frames run from 0 to exactly 1. The lower limit of 1 keeps a single frame
        // from dividing by zero.
        frame.time = double(i) / std::max(1, frame.loops ? count : count - 1);
        frames.push_back(frame);
    }
}

void addFrames(std::vector<Frame>& frames, const Atlas& atlas, const Line& line)
{
    if (line.keyword == "frame") {
        frames.push_back({.name = line.name(),
                          .line = std::make_shared<Line>(line),
                          .piece = line.words.size() > 1 ? line.words[1] : ""});
    } else if (line.keyword == "anim") {
        addAnimation(frames, atlas, std::make_shared<Line>(line));
    } else if (line.keyword == "anims") {
        // Every word is taken as a name here, so a frame count or "loop" cannot be given as a
        // word. The options are copied to each animation.
        for (const std::string& name : line.words) {
            auto single = std::make_shared<Line>(line);
            single->words = {name};
            addAnimation(frames, atlas, std::move(single));
        }
    } else {
        fail("'{}' does not belong in an atlas", line.keyword);
    }
}

void checkAtlasLine(const Atlas& atlas)
{
    if (atlas.stem().find_first_of("/ ") != std::string::npos)
        fail("'{}' cannot be the name of a file", atlas.stem());
    if (!isOneOf(atlas.setting(), {"standard", "standardATF", "retina"}))
        fail("there is no setting '{}'", atlas.setting());
    // Word 0 is the atlas's id, so the flags start at 1.
    for (std::size_t i = 1; i < atlas.line.words.size(); ++i)
        if (!isOneOf(atlas.line.words[i], {"auto", "builtin"}))
            fail("'{}' means nothing to an atlas", atlas.line.words[i]);
}

void checkDistinct(const std::vector<Atlas>& atlases)
{
    std::map<std::string, const Atlas*> ids, stems;
    // emplace keeps the earlier entry when a name is taken, so the message can point to the first
    // owner while the error is placed at the later one. Ids and stems have separate maps, so an id
    // may equal a stem.
    for (const Atlas& atlas : atlases)
        for (const auto& [entry, isNew] : {ids.emplace(atlas.id(), &atlas), stems.emplace(atlas.stem(), &atlas)})
            if (!isNew)
                throw SourceError(atlas.line.where(), fmt::format("'{}' is already taken by the atlas at {}",
                                                                  entry->first, entry->second->line.where()));
}

} // namespace

const Motion* Repertoire::findMotion(const std::string& set, const std::string& name) const
{
    for (const std::string& candidate : {fmt::format("{}.{}", set, name), name})
        if (const auto found = motions.find(candidate); found != motions.end())
            return &found->second;
    return nullptr;
}

std::vector<Frame> Atlas::frames() const
{
    std::vector<Frame> frames;
    for (const Line& child : line.children)
        atLine(child, [&] { addFrames(frames, *this, child); });
    if (frames.empty())
        throw SourceError(line.where(), "the atlas has no frames");
    // The views point into the frames' own names, which is sound only because the vector no longer
    // grows.
    std::set<std::string_view> names;
    for (const Frame& frame : frames)
        if (!names.insert(frame.name).second)
            throw SourceError(frame.line->where(), fmt::format("there is already a frame '{}'", frame.name));
    return frames;
}

std::vector<Atlas> readAtlases(const fs::path& description, const fs::path& artRoot)
{
    // The atlases hold this same object, so a motion described below an atlas is still found when
    // its frames are worked out later. A pose or motion, however, is handed just the poses read up
    // to its own line.
    const auto repertoire = std::make_shared<Repertoire>();
    std::vector<Atlas> atlases;
    for (const Line& line : readDescription(description, artRoot)) {
        atLine(line, [&] {
            // Returning here keeps atlas lines out of the repertoire's summary.
            if (line.keyword == "atlas")
                return checkAtlasLine(atlases.emplace_back(Atlas{line, description, repertoire}));
            if (line.keyword == "pose")
                repertoire->poses[line.name()] = readPose(line, repertoire->poses);
            else if (line.keyword == "motion")
                repertoire->motions.insert_or_assign(line.name(), Motion(line, repertoire->poses));
            else
                fail("'{}' is neither a keyword nor a define", line.keyword);
            repertoire->summary += line.summary();
        });
    }
    return atlases;
}

std::vector<Atlas> findAtlases(const fs::path& artRoot, const std::vector<std::string>& patterns)
{
    std::vector<Atlas> atlases;
    std::string faults;
    for (const fs::path& description : findFiles(artRoot, ".art")) {
        // A description that throws adds no atlases, and its message is kept while the others are
        // read.
        try {
            for (Atlas& atlas : readAtlases(description, artRoot))
                if (matchesAny(atlas.id(), patterns))
                    atlases.push_back(std::move(atlas));
        } catch (const std::exception& error) {
            faults += fmt::format("{}\n", error.what());
        }
    }
    // The collected faults go in front of this message, because the atlas asked for may be in a
    // description that could not be read.
    for (const std::string& pattern : patterns)
        if (std::ranges::none_of(atlases, [&](const Atlas& atlas) { return matchesAny(atlas.id(), {pattern}); }))
            fail("{}there is no atlas '{}'", faults, pattern);
    // Without patterns every description was wanted, so any fault is fatal.
    if (patterns.empty() && !faults.empty())
        fail("{}", trim(faults));
    // Only the chosen atlases are compared, so a clash with one that was filtered out goes
    // unreported.
    checkDistinct(atlases);
    return atlases;
}

bool matchesAny(const std::string& name, const std::vector<std::string>& patterns)
{
    // fnmatch answers 0 for a match. With no flags set, "*" also matches across a slash.
    return patterns.empty() ||
           std::ranges::any_of(patterns, [&](auto& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

} // namespace bake
