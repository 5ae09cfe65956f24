#pragma once

#include "art/HouseStyle.h"
#include "art/Skeleton.h"

#include <optional>

namespace bake {

/// An opacity or a scale below this leaves nothing to see.
inline constexpr double vanishing = 1e-3;

/// Colour names that stand for another name or for "#rrggbb".
using Recolouring = std::map<std::string, std::string, std::less<>>;

/// The colour that a name or "#rrggbb" stands for in a drawing, which may be null.
std::optional<Colour> findColour(std::string_view name, const Recolouring& colours, const Drawings& drawings,
                                 const Drawing* drawing);

/// What makes one appearance of a drawing differ from another.
struct Look {
    Recolouring colours;
    std::map<std::string, bool, std::less<>> shown; ///< By id or class.
    std::map<std::string, Piece, std::less<>> swaps;
    double weight = 1;
    Pose pose;
};

/// Turns one piece of a drawing into plain SVG: poses its joints, puts in what it uses, and paints its shapes.
class Painter {
public:
    Painter(SvgWriter& svg, Drawings& drawings, const Look& look)
        : svg_(svg), drawings_(drawings), look_(look), skeleton_(look.pose)
    {
    }

    void paint(Piece piece, const Affine& toFrame, Pass pass);

private:
    /// What an element takes over from those around it.
    struct Context {
        const Drawing* drawing = nullptr;
        std::shared_ptr<const Recolouring> colours;
        std::optional<Colour> colour;
        int tone = 0;
        Manner manner = Manner::Solid;
        // A tone or manner that came without a colour outlasts the colours named further in.
        int groupTone = 0;
        Manner groupManner = Manner::Solid;
        Piece material;
        double outlineWidth = 3, lineWidth = 3, depth = 1, grain = 1, morph = 0;
        bool hasPlainPaint = false;
        Affine pieceToFrame;
        Stance stance;
        Pass pass = Pass::Whole;
        int nesting = 0;
    };

    void paintElement(pugi::xml_node element, Context context);
    void paintPlaced(pugi::xml_node element, const Context& outer);
    void paintContent(pugi::xml_node element, const Context& context);
    void paintChildren(pugi::xml_node parent, const Context& context);
    void paintPiece(Piece piece, Context context);
    void paintLeaf(pugi::xml_node element, const Context& context);

    bool isShown(pugi::xml_node element) const;
    void readClasses(pugi::xml_node element, Context& context) const;
    void readSettings(pugi::xml_node element, Context& context) const;

    std::string confineTo(pugi::xml_node host, Context context);
    std::string passOn(pugi::xml_attribute attribute, const Context& context);
    std::string copyChildren(pugi::xml_node parent, const Context& context);
    std::string define(Piece definition, Context context, std::string attributes = "");
    Piece resolve(std::string_view reference, const Context& context);
    std::optional<Colour> colourOf(std::string_view name, const Context& context) const;

    SvgWriter& svg_;
    Drawings& drawings_;
    const Look& look_;
    Skeleton skeleton_;
};

} // namespace bake
