#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class plClass;

/// The full name of a class that code makes by name, because the class lies in a layer above the code, such as
/// "gui.game.HUD". A class's package is its folder, so moving its file renames it. Each such name is declared once, as
/// `const plClassName hud{"gui.game.HUD"};`, and joins a catalogue that the content tests hold against the factory:
/// a misspelt name, or a class whose file has moved, fails them. Names that come from data do not belong here; they
/// are looked up as they come, and a miss is logged.
class plClassName {
public:
    explicit plClassName(std::string qualifiedName);
    plClassName(const plClassName&) = delete;
    plClassName& operator=(const plClassName&) = delete;
    ~plClassName();

    std::string_view text() const { return name_; }
    /// Null, and logged, when the program holds no such class: a test or a tool may leave out the layer above.
    const plClass* type() const;

    /// Every name declared so far.
    static std::span<const plClassName* const> all();

private:
    std::string name_;
};

/// The package of a family of classes that are made by their short names, such as "game.enemies".
struct plPackage {
    std::string_view name;

    /// The class of that name in the package. A miss is logged and gives null, as for any name that data gives.
    const plClass* find(std::string_view className) const;
};
