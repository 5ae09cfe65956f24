#pragma once

#include "playloom/plApp.h"

#include <memory>

/// The framework for code that is not a managed object. `pl::log` belongs here too.
namespace pl {

/// Makes an object that the application root owns.
template <class T>
T& create(const plClassOf<T>& type = T::Class)
{
    return plApp::create(type);
}

inline plObject* create(std::string_view typeName)
{
    return plApp::create(typeName);
}

template <class Result, class... Parameters>
plReplies<Result> shout(const plMessage<Result(Parameters...)>& message, plArgument<Parameters>... arguments)
{
    return plDispatcher::shout(message, arguments...);
}

inline void registerType(std::string_view name, const plClass& type)
{
    plFactory::registerType(name, type);
}

inline const plClass* stype(std::string_view name)
{
    return plFactory::STYPE(name);
}

inline void gc()
{
    plFactory::flushAll();
}

/// Starts a bare root for a program without a main class of its own. Null when there is a root already.
[[nodiscard]] inline std::unique_ptr<plApp> init()
{
    if (plApp::that())
        return nullptr;
    auto root = std::make_unique<plApp>();
    root->start();
    return root;
}

} // namespace pl
