#pragma once

#include "platform/display/ParticleSystem.h"

#include <string>
#include <string_view>

/// The descriptions of particle emitters that are built into the program, by id.
class lmGpuParticleEffectLibrary {
public:
    lmGpuParticleEffectLibrary() = delete;

    /// Takes the XML text that `platform::ParticleEffect` reads.
    static void addEffect(std::string description, std::string_view id);
    static void loadEffect(std::string_view id);
    static void unloadEffect(std::string_view id);
    /// Null unless the effect is loaded.
    static const platform::ParticleEffect* getEffect(std::string_view id);
};
