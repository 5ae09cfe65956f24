/*
 * Ties named bindings to display objects. The header's bind checks the target through require,
 * creates the binding and enrols it, which must come before hook, since hook does nothing without
 * a target. unbind drops the name's entry, the subscriptions and the target.
 */
#include "playloom/tools/helpers/plInputBinding.h"

#include "lumaform/nodes/lmSceneNode.h"

#include <fmt/format.h>

#include <stdexcept>

PL_DEFINE_CLASS(plInputTool);

plInputTarget::plInputTarget(const lmSceneNode* node) : object(node ? node->content() : nullptr) {}

void plInputBinding::hook(platform::PointerEventType type, std::function<void(const plInputEvent&)> listener)
{
    if (target_ && !hooks_.contains(type))
        hooks_[type] = target_->listen(type, std::move(listener));
}

void plInputBinding::unbind(plObject& tool)
{
    static_cast<plInputTool&>(tool).byName_.erase(name_);
    hooks_.clear();
    target_ = {};
}

platform::DisplayObject& plInputTool::require(plInputTarget target, std::string_view means)
{
    if (!target.object)
        throw std::invalid_argument(fmt::format("you are attempting to listen {} to a null object", means));
    return *target.object;
}

void plInputTool::enrol(plInputBinding& binding, const plClass& type, platform::DisplayObject& target, plName name)
{
    binding.name_ = name.empty() ? plName::intern(target.name) : name;
    binding.target_ = &target;
    // A taken name stays with its first binding: the second still has its target and can hook
    // events, but lookUp does not find it.
    if (!byName_.try_emplace(binding.name_, &binding).second)
        log(type.name(), "name unavailable:", binding.name_);
}

plInputBinding* plInputTool::lookUp(plName name) const
{
    const auto entry = byName_.find(name);
    return entry == byName_.end() ? nullptr : entry->second;
}
