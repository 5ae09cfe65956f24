/*
 * Turns the tree of lines that describes a frame into one SVG document and rasterises it.
 * Composer::render() nests place() calls, first for the atlas line, then the frame's line, then
 * each layer below it. Each place() works on its own copy of the Scope, adjusts time, look and
 * transform, and wraps in SVG groups whatever its content callback writes. Pieces reach the shared
 * SvgWriter through paint(), which also records drawings and posed joints. rasterise() must come
 * last, as it needs the finished markup and both records.
 */
#include "art/Composer.h"

#include "art/Painter.h"
#include "art/Particles.h"
#include "art/Placement.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Whether the option is read by a line of this kind for itself.
bool isOwnOption(const Line& line, std::string_view name)
{
    if (line.keyword == "atlas")
        return isOneOf(name, {"size", "anchor", "groups", "setting", "path"});
    if (line.keyword == "text")
        return isOneOf(name, {"font", "colour", "edge", "align"});
    if (line.keyword == "emit")
        return isEmitterOption(name);
    // readLook() skips the names accepted here; any other option it does not know is taken for a
    // recolouring.
    return isOneOf(line.keyword, {"frame", "anim", "anims"}) && isOneOf(name, {"size", "anchor", "part"});
}

std::string opacityAttribute(double opacity)
{
    // Full opacity gives an empty string, which lets place() leave out a group that would have no
    // effect.
    return opacity < 1 ? fmt::format(R"( opacity="{:g}")", opacity) : "";
}

/// What a line takes over from those above it.
struct Scope {
    Look look;
    const Drawing* from = nullptr;
    // The part of `from` that starts at '#', or empty. It stands in wherever a line names no
    // piece.
    std::string fromId;
    std::string motionSet, motions, poses;
    // A motion frame set by `time`, which overrides the one that the moment would give.
    std::optional<double> frozenFrame;
    double time = 0;
    // Product of all transforms from the frame down to the current line, kept beside the nested
    // SVG groups that apply the same ones.
    Affine toFrame;
};

// Serves for a single render, because the markup and the records of drawings and joints only grow.
// Atlas, frame and drawings are held by reference and must outlive it.
class Composer {
public:
    Composer(const Atlas& atlas, const Frame& frame, Drawings& drawings)
        : atlas_(atlas), frame_(frame), drawings_(drawings)
    {
    }

    Picture render(double scale)
    {
        const Line& line = *frame_.line;
        place(atlas_.line, {.motions = frame_.motion, .time = frame_.time}, [&](const Scope& atlasScope) {
            place(line, atlasScope, [&](const Scope& scope) {
                // A frame without layers must show something itself. With no piece named either,
                // the empty reference falls back on the id in `from`.
                if (!frame_.piece.empty() || line.children.empty())
                    paint(findPiece(frame_.piece, line, scope), scope);
                drawLayers(line, scope);
            });
        });
        return atLine(line, [&] { return rasterise(scale); });
    }

private:
    using Content = std::function<void(const Scope&)>;

    Picture rasterise(double scale)
    {
        const auto lineWith = [&](std::string_view name) -> auto&
        {
            // The frame's own line wins over the atlas line, option by option.
            return frame_.line->option(name) ? *frame_.line : atlas_.line;
        };
        // Read at time 0, so a curve cannot make the frames of one animation differ in size.
        Point size = Numbers(lineWith("size"), 0).pair("size");
        Point anchor;
        if (size == Point()) {
            const auto box = numbersIn(firstDrawing().root().attribute("viewBox").value());
            if (box.size() != 4)
                fail("the frame needs a size, or a drawing with a viewBox");
            size = {box[2], box[3]};
            // The anchor falls on the drawing's origin: a viewBox of "-50 -80 100 90" gives a size
            // of 100 x 90 and an anchor of (50, 80).
            anchor = {-box[0], -box[1]};
        }
        const bool centred = isOneOf(lineWith("anchor").option("anchor").value_or(""), {"center", "centre"});
        // The words for the centre are tested first because Numbers could not read them. Without
        // an anchor option the one from the viewBox stays.
        anchor = centred ? size / 2.0 : Numbers(lineWith("anchor"), 0).pair("anchor", anchor);

        const double width = std::ceil(size.real() * scale), height = std::ceil(size.imag() * scale);
        if (std::min(width, height) < 1 || std::max(width, height) > Image::maxSide)
            fail("a frame cannot be {} x {} pixels", width, height);
        // The document is measured from the rounded pixels, which keeps the scale exact: 101 units
        // at 0.5 need 51 pixels, so the document is made 102 units wide instead of being
        // stretched.
        const std::string svg = svg_.document(-anchor.real(), -anchor.imag(), width / scale, height / scale);
        // A joint is absent only if none of the painted drawings has it, since one pose may serve
        // several drawings with different joints.
        std::erase_if(posedJoints_, [&](const std::string& id) {
            return std::ranges::any_of(painted_, [&](const Drawing* drawing) { return bool(drawing->find(id)); });
        });
        return {Image::fromSvg(svg, int(width), int(height)), anchor * scale, posedJoints_};
    }

    /// The drawing whose viewBox is the frame's, found without regard to what shows at this moment.
    const Drawing& firstDrawing()
    {
        Scope scope;
        readLook(atlas_.line, scope);
        const Line* line = frame_.line.get();
        std::string piece = frame_.piece;
        // Goes down through the first child of each line until a piece or a `from` turns up. Each
        // line's look is read on the way, because a reference may depend on the `from` above it.
        for (readLook(*line, scope); piece.empty() && !scope.from && !line->children.empty(); readLook(*line, scope)) {
            line = &line->children.front();
            if (line->keyword == "draw" && !line->words.empty())
                piece = line->name();
        }
        if (piece.empty() && !scope.from)
            fail("the frame needs a size");
        return *findPiece(piece, *line, scope).drawing;
    }

    /// Draws `content` with the line's looks and placement.
    void place(const Line& line, Scope scope, const Content& content)
    {
        atLine(line, [&] {
            // Timing comes first: the look and the placement that follow are read at the line's
            // local time, and so are its children.
            if (!readTiming(line, scope))
                return;
            readLook(line, scope);
            const Placement placement(line, scope.time);
            const Affine transform = placement.transform();
            // Nothing inside is drawn, so its poses and drawings go unrecorded too.
            if (placement.opacity() < vanishing || transform.magnification() < vanishing)
                return;

            // Listed from the outermost inwards. Opacity, blending and effects share the first
            // group, so they act on a picture that is already clipped.
            std::vector<std::string> groups{opacityAttribute(placement.opacity())};
            if (const auto blend = line.option("blend"))
                groups.back() += fmt::format(R"( style="mix-blend-mode:{}")", escapeXml(*blend));
            if (const auto effects = placement.effects([&](auto name) { return colourOf(name, scope); });
                !effects.empty())
                groups.back() += svg_.filter(effects);
            for (const std::string& shape : placement.clips())
                groups.push_back(svg_.clip(shape));
            // The mask is painted before toFrame takes in this line's transform, so it lies in the
            // parent's coordinates and does not move with the line.
            if (const auto clip = line.option("clip"); clip && namesPiece(*clip))
                groups.push_back(
                    svg_.mask(svg_.capture([&] { paint(findPiece(*clip, line, scope), scope, Pass::Silhouette); })));

            scope.toFrame = scope.toFrame * transform;
            std::string picture = svg_.capture([&] { svg_.group(transform.attribute(), [&] { content(scope); }); });
            // Two more copies, one to each side, fill the place of whatever has moved out: with
            // wrap=200 they lie at -200 and 200. The shift is applied outside the line's
            // transform, so it is measured in the parent's units.
            if (const double wrap = Numbers(line, 0).one("wrap", 0); wrap != 0)
                picture = fmt::format("<g{1}>{0}</g>{0}<g{2}>{0}</g>", picture, Affine::move(-wrap).attribute(),
                                      Affine::move(wrap).attribute());
            // Wrapping from the back makes the first entry the outermost group.
            for (auto group = groups.rbegin(); group != groups.rend(); ++group)
                if (!group->empty())
                    picture = fmt::format("<g{}>{}</g>", *group, picture);
            svg_.write("{}", picture);
        });
    }

    /// False if the line does not show at this moment.
    static bool readTiming(const Line& line, Scope& scope)
    {
        if (const auto during = line.option("during")) {
            const auto [start, end] = toRange(*during);
            if (scope.time < start || scope.time > end)
                return false;
            // Stretches the range to 0 to 1 for this line and its children: with during=0.2..0.6,
            // a time of 0.3 becomes 0.25. A range of no length gives 0, which avoids dividing by
            // zero.
            scope.time = end > start ? (scope.time - start) / (end - start) : 0;
        }
        if (const auto name = line.option("ease")) {
            if (!findEase(*name))
                fail("'{}' is not an ease", *name);
            // The result may leave 0 to 1, as "back" overshoots; later users of the time must cope
            // with that.
            scope.time = findEase(*name)(scope.time);
        }
        return true;
    }

    void readSwaps(const std::string& swaps, const Line& line, Scope& scope)
    {
        for (const std::string& swap : split(swaps, ",")) {
            const auto colon = swap.find(':');
            // Without a colon, npos + 1 wraps round to 0, so the whole text is both the name and
            // the reference.
            scope.look.swaps[swap.substr(0, colon)] = findPiece(swap.substr(colon + 1), line, scope);
        }
    }

    void readLook(const Line& line, Scope& scope)
    {
        // Handled ahead of the other options, since a swap among them is resolved against the new
        // drawing.
        if (const auto from = line.option("from")) {
            scope.from = findPiece(*from, line, scope).drawing;
            scope.fromId = from->substr(std::min(from->find('#'), from->size()));
        }
        // Values are looked up in the colours as they were above this line. With a=b b=a the two
        // names therefore trade places, whatever order the options come in.
        const Recolouring outerColours = scope.look.colours;
        for (const auto& [name, value] : line.options) {
            if (name == "from" || isPlacementOption(name) || isOwnOption(line, name))
                continue;
            if (name == "show" || name == "hide") {
                for (const std::string& target : split(value, ","))
                    scope.look.shown[target] = name == "show";
            } else if (name == "swap") {
                readSwaps(value, line, scope);
            } else if (name == "weight") {
                scope.look.weight = curveAt(value, scope.time);
            } else if (name == "motions") {
                scope.motionSet = value;
            } else if (name == "motion") {
                // Replaces the motions from above instead of adding to them; `pose` does the same.
                scope.motions = value;
            } else if (name == "pose") {
                scope.poses = value;
            } else if (name == "time") {
                scope.frozenFrame = curveAt(value, scope.time);
            } else if (value.starts_with('#') || std::isalpha(static_cast<unsigned char>(value[0]))) {
                // Anything that looks like a colour or a name counts as a recolouring. An empty
                // value or a number fails, which catches most misspelt options.
                const auto outer = outerColours.find(value);
                scope.look.colours[name] = outer == outerColours.end() ? value : outer->second;
            } else {
                fail("'{}' is not an option of '{}', and '{}' is not a colour", name, line.keyword, value);
            }
        }
    }

    // Layers are painted in the order of their lines, and the children of a line after its own
    // content, so they lie on top of it.
    void drawLayers(const Line& parent, const Scope& outer)
    {
        for (const Line& line : parent.children) {
            place(line, outer, [&](const Scope& scope) {
                if (line.keyword == "draw")
                    paint(findPiece(line.words.empty() ? "" : line.name(), line, scope), scope);
                else if (line.keyword == "emit")
                    drawParticles(line, scope);
                else if (line.keyword == "text")
                    drawMarkup(textMarkup(line, scope), line, scope);
                else if (line.keyword == "<")
                    drawMarkup(line.name(), line, scope);
                else if (line.keyword != "group")
                    fail("'{}' is neither a layer nor a define", line.keyword);
                drawLayers(line, scope);
            });
        }
    }

    std::string textMarkup(const Line& line, const Scope& scope) const
    {
        const Numbers numbers(line, scope.time);
        const auto styled = [&](std::string_view word) {
            // Starts at the second word, past the text itself, so that a text reading "italic" is
            // not slanted by its own content.
            return std::count(line.words.begin() + 1, line.words.end(), word);
        };
        const std::string words = escapeXml(line.name());
        return fmt::format(R"(<text class="{}" font-size="{}" stroke-width="{}" text-anchor="{}" font-style="{}" )"
                           R"(font-weight="{}">{}</text>)",
                           colourOf(line.option("colour").value_or("cream"), scope).hex(), numbers.one("font", 40),
                           numbers.one("edge", 4), line.option("align").value_or("middle"),
                           styled("italic") ? "italic" : "normal", styled("regular") ? "normal" : "bold", words);
    }

    void drawMarkup(const std::string& markup, const Line& line, const Scope& scope)
    {
        try {
            const Drawing drawing(line.file, "<svg>" + markup + "</svg>");
            // This drawing lives only for the call, so it is painted directly and not through
            // paint(), which would leave a dangling pointer in painted_.
            Painter(svg_, drawings_, scope.look).paint({&drawing, drawing.root()}, scope.toFrame, Pass::Whole);
        } catch (const SourceError& error) {
            fail("in its SVG: {}", error.what());
        }
    }

    void drawParticles(const Line& line, const Scope& scope)
    {
        const auto pieces = split(line.name(), ",");
        if (pieces.empty())
            fail("'emit' needs a piece");
        // Clamped because an ease may have carried the time past either end.
        const auto particles = particlesAt(line, pieces.size(), std::clamp(scope.time, 0.0, 1.0), frame_.loops);
        // Merging paints the outlines of all particles before any fill. The fills then cover the
        // outlines where particles overlap, and the whole reads as one shape.
        for (const Pass pass :
             line.has("merge") ? std::vector{Pass::Outlines, Pass::Fills} : std::vector{Pass::Whole}) {
            for (const Particle& particle : particles) {
                if (particle.opacity < vanishing || particle.place.magnification() < vanishing)
                    continue;
                Scope own = scope;
                own.toFrame = scope.toFrame * particle.place;
                svg_.group(particle.place.attribute() + opacityAttribute(particle.opacity),
                           [&] { paint(findPiece(pieces[particle.piece], line, scope), own, pass); });
            }
        }
    }

    void paint(Piece piece, const Scope& scope, Pass pass = Pass::Whole)
    {
        // A copy, so that the poses added here do not reach the next piece.
        Look look = scope.look;
        for (const std::string& name : split(scope.poses, "+,")) {
            const auto pose = atlas_.repertoire->poses.find(name);
            if (pose == atlas_.repertoire->poses.end())
                fail("there is no pose '{}'", name);
            look.pose.add(pose->second);
        }
        for (const std::string& name : split(scope.motions, "+")) {
            const Motion* motion = atlas_.repertoire->findMotion(scope.motionSet, name);
            if (!motion)
                fail("there is no motion '{}'", name);
            // Motions add to the named poses and to each other. A still frame shows a motion at
            // frame 0 unless `time` chooses another.
            look.pose.add(
                motion->poseAt(scope.frozenFrame.value_or(frame_.animated ? motion->frameAt(scope.time) : 0)));
        }
        // A joint with a turn of 0 is not recorded, so its absence from the drawings goes
        // unreported.
        for (const auto& [id, joint] : look.pose.joints)
            if (joint.turn != 0)
                posedJoints_.insert(id);
        painted_.insert(piece.drawing);
        Painter(svg_, drawings_, look).paint(piece, scope.toFrame, pass);
    }

    Piece findPiece(const std::string& reference, const Line& line, const Scope& scope)
    {
        return drawings_.find(reference.empty() ? scope.fromId : reference, scope.from,
                              {atlas_.description.parent_path(), line.file.parent_path()});
    }

    Colour colourOf(std::string_view name, const Scope& scope) const
    {
        // Recolourings and named colours are tried first. What they do not know must be a literal
        // such as "#f80", or parsing fails.
        const auto colour = findColour(name, scope.look.colours, drawings_, scope.from);
        return colour ? *colour : Colour::parse(name);
    }

    const Atlas& atlas_;
    const Frame& frame_;
    Drawings& drawings_;
    SvgWriter svg_;
    std::set<const Drawing*> painted_;
    std::set<std::string> posedJoints_;
};

} // namespace

Picture renderFrame(const Atlas& atlas, const Frame& frame, Drawings& drawings, double scale)
{
    return Composer(atlas, frame, drawings).render(scale);
}

} // namespace bake
