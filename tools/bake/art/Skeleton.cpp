/*
 * Computes how a posed element lies in its parent, and bends legs so that their feet reach a given
 * spot. Most joints come straight from the pose. Reaching a hip solves the whole leg and stores
 * its three joints, which are then found when the knee and foot are asked for.
 */
#include "art/Skeleton.h"

#include <algorithm>
#include <utility>

namespace bake {

Point pivotOf(pugi::xml_node element)
{
    const auto pivot = numbersIn(element.attribute("data-pivot").value());
    return pivot.size() < 2 ? Point() : Point(pivot[0], pivot[1]);
}

Affine placeOf(pugi::xml_node element, const Joint& joint)
{
    Affine drawn = Affine::parse(element.attribute("transform").value());
    // SVG applies the x and y of a `use` inside its own transform, hence the product on the right.
    if (element.name() == std::string_view("use"))
        drawn = drawn * Affine::move({element.attribute("x").as_double(), element.attribute("y").as_double()});
    const Affine bend = Affine::turn(joint.turn) * Affine::skew(joint.skew) *
                        Affine::scale(joint.scale * joint.scaleX, joint.scale * joint.scaleY);
    // The bend turns about the pivot in the element's own coordinates, while the joint's x and y
    // come last and so count in the parent's.
    return Affine::move({joint.x, joint.y}) * drawn * bend.about(pivotOf(element));
}

Joint Skeleton::jointOf(Piece piece, const Stance& parent)
{
    const std::string_view id = piece.element.attribute("id").value();
    if (const auto leg = std::ranges::find(pose_.legs, id, &Leg::hip); leg != pose_.legs.end())
        bendLeg(*leg, *piece.drawing, parent);
    // Solved legs go first, as they already contain what the pose says of these joints. `as_const`
    // gives both pointers the same type, which the list needs.
    for (const auto* joints : {&std::as_const(legJoints_), &pose_.joints})
        if (const auto joint = joints->find(id); joint != joints->end())
            return joint->second;
    return {};
}

void Skeleton::bendLeg(const Leg& leg, const Drawing& drawing, const Stance& parent)
{
    const auto reset = [&](const std::string& id) -> Joint& {
        if (!drawing.find(id))
            fail("the leg '{}' has no joint '{}'", leg.hip, id);
        const auto posed = pose_.joints.find(id);
        // Starting again from the pose keeps a second visit to the hip from adding to the foot's
        // earlier turn. The references stay valid because inserting into a map moves no entries.
        return legJoints_[id] = posed == pose_.joints.end() ? Joint{} : posed->second;
    };
    Joint& hip = reset(leg.hip);
    Joint& knee = reset(leg.knee);
    Joint& foot = reset(leg.foot);
    const Affine atRest = parent.atRest * placeOf(drawing.find(leg.hip));
    // Holds the hip's shift but not its turn, which is still to be found.
    const Affine fromPiece = (parent.posed * placeOf(drawing.find(leg.hip), {.x = hip.x, .y = hip.y})).inverse();

    const Point hipAt = pivotOf(drawing.find(leg.hip));
    const Point kneeAt = pivotOf(drawing.find(leg.knee));
    const Point footAt = pivotOf(drawing.find(leg.foot));
    const Point thigh = kneeAt - hipAt;
    const Point shin = footAt - kneeAt;
    // The foot's target is its resting place plus its shift, both in the piece's coordinates, so a
    // moving body leaves the foot where it stood.
    const Point reach = fromPiece * (atRest * footAt + Point(foot.x, foot.y)) - hipAt;
    // A product of complex numbers is zero when one of them is, and each is divided by below.
    if (thigh * shin * reach == Point())
        fail("the joints of the leg '{}' need three different pivots", leg.hip);

    // The law of cosines gives the angle at the hip; the knee stays on the side on which it was drawn.
    const double cosine = (std::norm(thigh) + std::norm(reach) - std::norm(shin)) / (2 * std::abs(thigh * reach));
    const double opening = std::copysign(std::acos(std::clamp(cosine, -1.0, 1.0)), std::arg(thigh / (thigh + shin)));
    const Point bentThigh = std::polar(std::abs(thigh), std::arg(reach) + opening);
    const double shinTurn = std::arg((reach - bentThigh) / shin) / degree;
    hip.turn = std::arg(bentThigh / thigh) / degree;
    // The knee inherits the hip's turn: a shin turned by -10 under a hip turned by 30 needs -40.
    knee.turn = shinTurn - hip.turn;
    // Undoes the turns of leg and body, so the foot keeps its resting angle plus its posed turn.
    foot.turn += std::arg((fromPiece * atRest).direction(1)) / degree - shinTurn;
    // The shift is already in `reach` and would otherwise count twice.
    foot.x = foot.y = 0;
}

} // namespace bake
