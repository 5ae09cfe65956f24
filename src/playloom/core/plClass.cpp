/*
 * Links each class description into one global list as it is constructed, and answers lookups by
 * walking that list. Names, packages and ancestry are worked out on request, while method tables
 * are built at first use and kept.
 */
#include "playloom/core/plClass.h"

#include <algorithm>

namespace {
// Constant initialization makes this null before any class object's constructor runs, whichever
// source file comes first.
constinit const plClass* newestClass = nullptr;
}

plClass::plClass(std::string_view name, const char* sourceFile, const plClass* base, Traits traits)
    : name_(name), sourceFile_(sourceFile), base_(base), traits_(traits), next_(std::exchange(newestClass, this)),
      index_(next_ ? next_->index_ + 1 : 0)
{
}

plClass::~plClass() = default;

std::vector<const plClass*> plClass::all()
{
    std::vector<const plClass*> classes;
    for (const plClass* type = newestClass; type; type = type->next_)
        classes.push_back(type);
    std::ranges::sort(classes, {}, &plClass::classID);
    return classes;
}

const plClass* plClass::find(std::string_view qualifiedName)
{
    const auto dot = qualifiedName.rfind('.');
    const auto package = dot == std::string_view::npos ? "" : qualifiedName.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the name.
    const auto name = qualifiedName.substr(dot + 1);
    for (const plClass* type = newestClass; type; type = type->next_)
        if (type->name_ == name && type->package() == package)
            return type;
    return nullptr;
}

std::string plClass::package() const
{
    // A variant has no source file and takes its behaviour's package.
    if (!sourceFile_)
        return base_->package();

    constexpr std::string_view root = "src/";
    const std::string_view file = sourceFile_;
    const auto rootAt = file.rfind(root);
    const auto folderEnd = file.rfind('/');
    // The last "src/" counts: "src/game/enemies/Barrel.cpp" gives "game.enemies". For
    // "src/Main.cpp" the folder ends at 3, before 4, so the package is empty.
    if (rootAt == std::string_view::npos || folderEnd < rootAt + root.size())
        return {};
    std::string package(file.substr(rootAt + root.size(), folderEnd - rootAt - root.size()));
    std::ranges::replace(package, '/', '.');
    return package;
}

std::string plClass::classID() const
{
    const std::string prefix = package();
    return prefix + (prefix.empty() ? "" : "::") + std::string(name_);
}

bool plClass::derivesFrom(const plClass& other) const
{
    const plClass* type = this;
    // A class counts as deriving from itself.
    while (type && type != &other)
        type = type->base_;
    return type != nullptr;
}

const plMethodTable& plClass::methods() const
{
    if (!traits_.enterMethods)
        return base_->methods();
    if (!methods_) {
        // The table starts as a copy of the base's, which the recursion builds first if need be,
        // and the class's own methods are entered over it.
        methods_ = std::make_unique<plMethodTable>(base_ ? base_->methods() : plMethodTable{});
        traits_.enterMethods(*methods_);
    }
    return *methods_;
}

void plClass::listAtlases(plAtlasList& atlases) const
{
    if (traits_.listAtlases)
        traits_.listAtlases(*this, atlases);
}
