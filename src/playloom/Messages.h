#pragma once

#include "playloom/core/plMessage.h"

#include <any>
#include <vector>

/// The names that every managed object understands. A tool declares the callbacks that it makes in its own header.
namespace msg {

PL_CALLBACK(pause, void());
PL_CALLBACK(resume, void());
PL_CALLBACK(enable, void());
PL_CALLBACK(disable, void());
PL_CALLBACK(show, void());
PL_CALLBACK(hide, void());
PL_CALLBACK(onPause, void());
PL_CALLBACK(onResume, void());
PL_CALLBACK(onRequest, std::any(plObject& asker, const std::vector<std::any>& arguments));
PL_CALLBACK(onGroupEmpty, void());

// The events of a state.
PL_CALLBACK(onEnter, void());
PL_CALLBACK(onExit, void());
PL_CALLBACK(onUpdate, void());
PL_CALLBACK(onLateUpdate, void());
PL_CALLBACK(onFixedUpdate, void());
PL_CALLBACK(onReactivate, void());
PL_CALLBACK(onRelease, void());
PL_CALLBACK(onStateChange, void(plName state));

} // namespace msg
