#pragma once

#include "playloom/core/plClass.h"

/// Requests every atlas that the class lists, which includes those of what it fires and spawns.
void loadAssets(const plClass& type);
void unloadAssets(const plClass& type);
