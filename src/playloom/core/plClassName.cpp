#include "playloom/core/plClassName.h"

#include "playloom/core/plClass.h"
#include "playloom/core/plFactory.h"

#include <algorithm>

namespace {

// Filled while the program starts, and read only afterwards, so it is shared by every application.
std::vector<const plClassName*>& catalogue()
{
    static std::vector<const plClassName*> names;
    return names;
}

} // namespace

plClassName::plClassName(std::string qualifiedName) : name_(std::move(qualifiedName))
{
    catalogue().push_back(this);
}

plClassName::~plClassName()
{
    std::erase(catalogue(), this);
}

const plClass* plClassName::type() const
{
    return plFactory::STYPE(name_);
}

std::span<const plClassName* const> plClassName::all()
{
    return catalogue();
}

const plClass* plPackage::find(std::string_view className) const
{
    return plFactory::STYPE(std::string(name) + "." + std::string(className));
}
