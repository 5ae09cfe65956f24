/*
 * Walks the elements of a drawing and writes them as plain SVG, posed, recoloured and with their
 * classes turned into paint. paintElement reads classes and settings into a Context, paintPlaced
 * applies joint, transform and opacity, and paintContent branches into a swapped piece, a used
 * piece, a shape or children, most of which lead back to paintElement. Each level works on its own
 * copy of the Context, so what an element sets reaches its descendants but not its siblings.
 * Patterns and other references are written as definitions through the same svg_.
 */
#include "art/Painter.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int maxNesting = 100;

const std::map<std::string_view, int> tones{{"darker", -2}, {"dark", -1}, {"light", 1}, {"lighter", 2}};
const std::map<std::string_view, Manner> manners{
    {"solid", Manner::Solid}, {"flat", Manner::Flat}, {"plain", Manner::Plain},   {"soft", Manner::Soft},
    {"line", Manner::Line},   {"limb", Manner::Limb}, {"shadow", Manner::Shadow}, {"shine", Manner::Shine}};

bool isShape(pugi::xml_node element)
{
    return isOneOf(element.name(), {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "text"});
}

bool isDrawn(pugi::xml_node element)
{
    // Other elements, such as gradients, are passed over by paintChildren and written when
    // something refers to them.
    return isShape(element) || isOneOf(element.name(), {"g", "use", "svg", "a"});
}

bool isGeometry(std::string_view attribute)
{
    return isOneOf(attribute, {"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points", "x1", "y1",
                               "x2", "y2", "dx", "dy", "rotate"});
}

/// Whether the attribute has done its work by the time plain SVG is written.
bool isConsumed(std::string_view attribute)
{
    // Ids are left out because a piece can be drawn several times, and an id may occur only once
    // in a document.
    return isOneOf(attribute, {"id", "class", "display", "href", "xmlns"}) || attribute.starts_with("data-") ||
           attribute.find(':') != attribute.npos;
}

bool hasClass(pugi::xml_node element, std::string_view name)
{
    return std::ranges::count(split(element.attribute("class").value()), name) > 0;
}

std::string_view hrefOf(pugi::xml_node element)
{
    return element.attribute(element.attribute("href") ? "href" : "xlink:href").value();
}

Shape shapeOf(pugi::xml_node element, double morph)
{
    Shape shape{.tag = element.name(), .thickness = thicknessOf(element)};
    const auto goal = element.attribute("data-morph");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "d" && goal)
            shape.geometry += fmt::format(R"( d="{}")", blendPaths(attribute.value(), goal.value(), morph));
        else if (isGeometry(name))
            shape.geometry += fmt::format(R"( {}="{}")", name, attribute.value());
    }
    return shape;
}

} // namespace

// A replacement is not looked up in colours again, so two names can be exchanged without going in
// circles. A replaced name, or one with a #, has to be a colour and goes to the parser. Any other
// unknown word gives nothing, which lets readClasses try it as a pattern.
std::optional<Colour> findColour(std::string_view name, const Recolouring& colours, const Drawings& drawings,
                                 const Drawing* drawing)
{
    const auto changed = colours.find(name);
    const std::string_view value = changed == colours.end() ? name : changed->second;
    if (const Colour* colour = drawings.findColour(value, drawing))
        return *colour;
    if (changed != colours.end() || value.starts_with('#'))
        return Colour::parse(value);
    return std::nullopt;
}

void Painter::paint(Piece piece, const Affine& toFrame, Pass pass)
{
    Context context{.colours = std::make_shared<Recolouring>(look_.colours), .pieceToFrame = toFrame, .pass = pass};
    // A piece painted on its own skips its ancestors, so the nearest stroke-width around it is
    // fetched here. A limb's is passed over, since it is the thickness of the limb and not of
    // outlines.
    for (pugi::xml_node outer = piece.element.parent(); outer; outer = outer.parent())
        if (const auto width = outer.attribute("stroke-width"); width && !hasClass(outer, "limb")) {
            context.outlineWidth = context.lineWidth = width.as_double();
            break;
        }
    paintPiece(piece, context);
}

/// A piece that is asked for by name is drawn even if its own file hides it.
void Painter::paintPiece(Piece piece, Context context)
{
    context.drawing = piece.drawing;
    paintElement(piece.element, std::move(context));
}

void Painter::paintElement(pugi::xml_node element, Context context)
{
    const auto where = [&] { return context.drawing->where(element); };
    blaming(where, [&] {
        // The context is a copy, so this counts depth and not elements.
        if (++context.nesting > maxNesting)
            fail("pieces use each other in a circle");
        // Classes come first, because readSettings needs the manner to tell an outline's width
        // from a line's thickness.
        readClasses(element, context);
        readSettings(element, context);

        // Holds a count, a step in x and y, and a turn; missing numbers become 0, and at least one
        // copy is drawn. "3 10 0 15" gives copies moved by 0, 10 and 20 and turned by 0, 15 and
        // 30.
        auto repeat = numbersIn(element.attribute("data-repeat").value());
        repeat.resize(4);
        for (int copy = 0; copy < std::max(1.0, repeat[0]); ++copy) {
            const Affine step = Affine::move(Point(repeat[1], repeat[2]) * double(copy)) *
                                Affine::turn(repeat[3] * copy).about(pivotOf(element));
            Context copied = context;
            copied.stance = {context.stance.posed * step, context.stance.atRest * step};
            svg_.group(step.attribute(), [&] { paintPlaced(element, copied); });
        }
    });
}

void Painter::paintPlaced(pugi::xml_node element, const Context& outer)
{
    const Joint joint = skeleton_.jointOf({outer.drawing, element}, outer.stance);
    const Affine place = placeOf(element, joint);
    const double opacity = joint.opacity * element.attribute("opacity").as_double(1);
    if (opacity < vanishing || place.magnification() < vanishing)
        return;

    Context context = outer;
    // The joint enters only the posed transform; the one at rest follows the drawing alone. Both
    // are handed on to the skeleton for the joints further in.
    context.stance = {outer.stance.posed * place, outer.stance.atRest * placeOf(element)};
    context.morph += joint.morph;

    std::string attributes = place.attribute();
    // Geometry is written with the shape, and transform and opacity are replaced by the values
    // worked out above.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (!isGeometry(attribute.name()) && !isOneOf(attribute.name(), {"transform", "opacity", "viewBox"}))
            attributes += passOn(attribute, context);
    // A single coat of paint can be thinned directly, which spares the renderer a layer the size of the frame.
    const bool oneCoat = isShape(element) && (context.manner == Manner::Flat || context.manner == Manner::Line) &&
                         !element.attribute("fill-opacity") && !element.attribute("stroke-opacity");
    // An element's own fill-opacity or stroke-opacity rules out the direct way, since that
    // attribute would then be written twice.
    if (opacity < 1)
        attributes += oneCoat ? fmt::format(R"( fill-opacity="{0:g}" stroke-opacity="{0:g}")", opacity)
                              : fmt::format(R"( opacity="{:g}")", opacity);

    svg_.group(joint.flash > vanishing ? svg_.filter(tintPrimitive({1, 1, 1}, joint.flash)) : "", [&] {
        svg_.group(attributes, [&] {
            if (context.pass != Pass::Whole || !hasClass(element, "merge"))
                return paintContent(element, context);
            // With all outlines below all fills, the parts of a merged group share one outer
            // outline and show none where they overlap. Inside an outer pass this split is skipped
            // and that pass goes on.
            for (const Pass pass : {Pass::Outlines, Pass::Fills}) {
                context.pass = pass;
                paintContent(element, context);
            }
        });
    });
}

void Painter::paintContent(pugi::xml_node element, const Context& context)
{
    // A replacement that carries the same id arrives here again, and the comparison lets it be
    // painted instead of swapped for itself without end. Its origin lands on the pivot of the
    // element it replaces.
    if (const auto swap = look_.swaps.find(element.attribute("id").value());
        swap != look_.swaps.end() && swap->second.element != element) {
        const Affine toPivot = Affine::move(pivotOf(element));
        svg_.group(toPivot.attribute(), [&] { paintPiece(swap->second, context); });
    } else if (element.name() == std::string_view("use")) {
        paintPiece(resolve(hrefOf(element), context), context);
    } else if (isShape(element)) {
        paintLeaf(element, context);
    } else {
        paintChildren(element, context);
    }
}

void Painter::paintChildren(pugi::xml_node parent, const Context& context)
{
    pugi::xml_node host;
    for (const pugi::xml_node child : parent.children()) {
        if (!isDrawn(child))
            continue;
        if (!hasClass(child, "in")) {
            // A hidden shape still becomes the host, so what is "in" it vanishes with it instead
            // of falling to an earlier sibling.
            host = child;
            if (isShown(child))
                paintElement(child, context);
        } else if (!host) {
            throw SourceError(context.drawing->where(child), "there is no earlier shape for this one to be 'in'");
        } else if ((context.pass == Pass::Whole || context.pass == Pass::Fills) && isShown(host) && isShown(child)) {
            // Confined content cannot widen the host's silhouette, so it waits for the fills and
            // is then painted in full, its own outlines included.
            Context inside = context;
            inside.pass = Pass::Whole;
            svg_.group(confineTo(host, context), [&] { paintElement(child, inside); });
        }
    }
}

std::string Painter::confineTo(pugi::xml_node host, Context context)
{
    // Classes are read into a separate copy, because paintElement reads them again for the mask
    // and would otherwise count the host's tone twice.
    Context own = context;
    readClasses(host, own);
    // A clip knows only geometry. Limbs and lines get their extent from their thickness, a repeat
    // has several copies and a group has no geometry of its own, so these take the mask of a
    // painted silhouette.
    if (isShape(host) && own.manner != Manner::Limb && own.manner != Manner::Line && !host.attribute("data-repeat") &&
        host.name() != std::string_view("text")) {
        const Joint joint = skeleton_.jointOf({context.drawing, host}, context.stance);
        return svg_.clip(shapeOf(host, context.morph + joint.morph).with(placeOf(host, joint).attribute()));
    }
    context.pass = Pass::Silhouette;
    return svg_.mask(svg_.capture([&] { paintElement(host, context); }));
}

void Painter::paintLeaf(pugi::xml_node element, const Context& context)
{
    Shape shape = shapeOf(element, context.morph);
    shape.content = copyChildren(element, context);
    const bool needsColour = context.manner != Manner::Line && context.manner != Manner::Shadow &&
                             context.manner != Manner::Shine && context.pass != Pass::Silhouette;
    if (!context.colour && needsColour) {
        // Plain paint was already passed on to a surrounding group, so the bare shape is enough. A
        // merged group draws it with the fills only, not twice.
        if (!context.hasPlainPaint)
            fail("this {} has no colour (its classes are '{}')", shape.tag, element.attribute("class").value());
        if (context.pass != Pass::Outlines)
            svg_.write("{}", shape.with(""));
        return;
    }

    // passOn resolves palette names and references; the split then takes the bare value out of its
    // quotes.
    const auto ownPaint = [&](const char* name, const std::string& otherwise) {
        const auto attribute = element.attribute(name);
        return attribute ? split(passOn(attribute, context), "\"").back() : otherwise;
    };
    const Colour ink = colourOf("ink", context).value_or(Colour{});
    const bool isLine = context.manner == Manner::Line;
    // A line without a colour is ink and follows the look's weight as outlines do: at weight 1.5 a
    // width of 2 becomes 3, while a coloured line stays at 2.
    Brush brush{.manner = context.manner,
                .colour = context.colour.value_or(ink).toned(context.tone),
                .fill = ownPaint(isLine || context.manner == Manner::Limb ? "stroke" : "fill", ""),
                .ink = context.manner == Manner::Limb ? ink.hex() : ownPaint("stroke", ink.hex()),
                .outlineWidth = context.outlineWidth * look_.weight,
                .lineWidth = context.lineWidth * (isLine && !context.colour ? look_.weight : 1),
                .depth = context.depth,
                .toFrame = context.pieceToFrame * context.stance.posed};
    if (context.material.element)
        brush.material =
            define(context.material, context,
                   context.grain == 1 ? "" : fmt::format(" patternTransform=\"scale({})\"", context.grain));
    paintShape(svg_, shape, brush, context.pass);
}

// Later checks win: first display, then the look's choice for each class, then its choice for the
// id, and last a joint whose "on" is not negative.
bool Painter::isShown(pugi::xml_node element) const
{
    auto names = split(element.attribute("class").value());
    names.emplace_back(element.attribute("id").value());
    bool shown = element.attribute("display").value() != std::string_view("none");
    for (const std::string& name : names)
        if (const auto chosen = look_.shown.find(name); chosen != look_.shown.end())
            shown = chosen->second;
    for (const std::string& name : names)
        if (const auto joint = look_.pose.joints.find(name); joint != look_.pose.joints.end() && joint->second.on >= 0)
            shown = joint->second.on > 0;
    return shown;
}

void Painter::readClasses(pugi::xml_node element, Context& context) const
{
    if (const auto with = element.attribute("data-with")) {
        // The map is shared with other contexts, so it is copied before it changes. Values are
        // looked up in the old colours, so "a=b, b=a" exchanges the two. A last word without a
        // partner is ignored.
        auto colours = std::make_shared<Recolouring>(*context.colours);
        const auto words = split(with.value(), "= ,");
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
            const auto colour = colourOf(words[i + 1], context);
            (*colours)[words[i]] = colour ? colour->hex() : words[i + 1];
        }
        context.colours = std::move(colours);
    }

    std::optional<Colour> colour;
    std::optional<Manner> manner;
    Piece material;
    int tone = 0;
    for (const std::string& name : split(element.attribute("class").value())) {
        if (tones.contains(name))
            tone += tones.at(name);
        else if (manners.contains(name))
            manner = manners.at(name);
        else if (const auto named = colourOf(name, context))
            colour = named;
        else if (const Piece pattern = drawings_.findPattern(name, *context.drawing); pattern.element)
            material = pattern;
    }

    const bool plainPaint = element.attribute("fill") || element.attribute("style");
    // A line with neither colour nor tone is drawn in ink even inside a coloured group. With a
    // tone it keeps the group's colour, shaded.
    const bool inkLine = manner == Manner::Line && tone == 0;
    // An element with its own paint drops the inherited colour and texture, and starts from the
    // tone and manner that uncoloured elements around it collected. With red and blue in the
    // palette, "red light" inside a "dark" group gets -1 + 1 = 0. "blue" inside a "red dark" group
    // also gets 0, as that tone belongs to the red.
    if (colour || plainPaint || inkLine) {
        context.colour = colour;
        context.tone = context.groupTone;
        context.manner = colour ? context.groupManner : Manner::Solid;
        context.material = {};
    } else {
        context.groupTone += tone;
        context.groupManner = manner.value_or(context.groupManner);
    }
    context.tone += tone;
    context.manner = manner.value_or(context.manner);
    // A shape with a manner of its own, other than solid or plain, loses the inherited texture
    // unless it names one.
    if (material.element || (manner && manner != Manner::Solid && manner != Manner::Plain && isShape(element)))
        context.material = material;
    context.hasPlainPaint |= plainPaint || element.attribute("stroke");
}

void Painter::readSettings(pugi::xml_node element, Context& context) const
{
    if (const auto width = element.attribute("stroke-width")) {
        context.lineWidth = width.as_double();
        // On a line or limb the width is its own thickness, so the outline width stays as
        // inherited.
        if (context.manner != Manner::Line && context.manner != Manner::Limb)
            context.outlineWidth = context.lineWidth;
    }
    context.depth = element.attribute("data-depth").as_double(context.depth);
    context.grain = element.attribute("data-grain").as_double(context.grain);
}

/// The attribute as plain SVG, with what it refers to defined and palette names turned into colours.
std::string Painter::passOn(pugi::xml_attribute attribute, const Context& context)
{
    const std::string_view name = attribute.name();
    if (isConsumed(name))
        return "";
    std::string value = attribute.value();
    constexpr std::string_view link = "url(";
    // Each link is pointed at a definition written into the output. The name without its # is
    // tried as a pattern first, then the whole reference as a piece.
    for (std::size_t at = 0; (at = value.find(link, at)) != value.npos;) {
        at += link.size();
        const std::string reference = value.substr(at, value.find(')', at) - at);
        const Piece pattern = drawings_.findPattern(reference.substr(!reference.empty()), *context.drawing);
        value.replace(at, reference.size(),
                      "#" + define(pattern.element ? pattern : resolve(reference, context), context));
    }
    // White keeps its SVG meaning, on which masks depend.
    if (isOneOf(name, {"fill", "stroke", "stop-color", "flood-color"}) && !value.starts_with('#') && value != "white")
        if (const auto colour = colourOf(value, context))
            value = colour->hex();
    return fmt::format(R"( {}="{}")", name, escapeXml(value));
}

std::string Painter::copyChildren(pugi::xml_node parent, const Context& context)
{
    std::string copy;
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) {
            copy += escapeXml(child.value());
            continue;
        }
        if (child.name() == std::string_view("use"))
            child = resolve(hrefOf(child), context).element;
        copy += fmt::format("<{}", child.name());
        for (const pugi::xml_attribute attribute : child.attributes())
            copy += passOn(attribute, context);
        // The fresh context sees only the child's own classes, not the tone or manner around it.
        // The colour is written twice because gradient stops read stop-color and text reads fill.
        Context own{.drawing = context.drawing, .colours = context.colours};
        readClasses(child, own);
        if (own.colour && !child.attribute("fill") && !child.attribute("stop-color"))
            copy += fmt::format(R"( fill="{0}" stop-color="{0}")", own.colour->toned(own.tone).hex());
        copy += fmt::format(">{}</{}>", copyChildren(child, context), child.name());
    }
    return copy;
}

std::string Painter::define(Piece definition, Context context, std::string attributes)
{
    // Only the drawing, the recolouring and the depth are kept, so a definition does not take on
    // the tone or manner of the element that refers to it.
    context = {.drawing = definition.drawing, .colours = context.colours, .nesting = context.nesting + 1};
    if (context.nesting > maxNesting)
        fail("definitions refer to each other in a circle");
    const pugi::xml_node element = definition.element;
    // Attributes from the caller win, such as the patternTransform from paintLeaf. The leading
    // space keeps "x" from matching within "cx".
    for (const pugi::xml_attribute attribute : element.attributes())
        if (attributes.find(fmt::format(" {}=", attribute.name())) == attributes.npos)
            attributes += passOn(attribute, context);
    // passOn drops href, so a gradient based on another gets it back here, pointing at that one's
    // own definition.
    if (!hrefOf(element).empty())
        attributes += fmt::format(R"( href="#{}")", define(resolve(hrefOf(element), context), context));
    // Patterns, masks and markers hold drawings that have to be painted; other content, such as
    // gradient stops, is copied.
    const bool holdsPicture = isOneOf(element.name(), {"pattern", "mask", "marker"});
    return svg_.define(element.name(), attributes,
                       holdsPicture ? svg_.capture([&] { paintChildren(element, context); })
                                    : copyChildren(element, context));
}

Piece Painter::resolve(std::string_view reference, const Context& context)
{
    return drawings_.find(reference, context.drawing, {context.drawing->path().parent_path()});
}

std::optional<Colour> Painter::colourOf(std::string_view name, const Context& context) const
{
    // Uses the recolouring in force at this element, which data-with may have changed from the
    // look's.
    return findColour(name, *context.colours, drawings_, context.drawing);
}

} // namespace bake
