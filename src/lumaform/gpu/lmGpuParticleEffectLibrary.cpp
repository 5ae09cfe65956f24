/*
 * Stores effect descriptions by id and parses them on request. An effect has to be added, then
 * loaded, before getEffect answers with it.
 */
#include "lumaform/gpu/lmGpuParticleEffectLibrary.h"

#include "playloom/core/plAppLocal.h"
#include "playloom/debug/Log.h"

#include <map>

namespace {

struct Effect {
    std::string description;
    std::optional<platform::ParticleEffect> parsed;
};

plAppLocal<std::map<std::string, Effect>> effects;

Effect& effectOf(std::string_view id)
{
    // An unknown id gets an empty entry, even when it is only looked up.
    return (*effects)[std::string(id)];
}

} // namespace

void lmGpuParticleEffectLibrary::addEffect(std::string description, std::string_view id)
{
    effectOf(id).description = std::move(description);
}

void lmGpuParticleEffectLibrary::loadEffect(std::string_view id)
{
    Effect& effect = effectOf(id);
    // A loaded effect keeps its parsed form, so a description added later takes hold only after
    // unloadEffect and another load.
    if (effect.parsed)
        return;
    if (const auto parsed = platform::ParticleEffect::parse(effect.description))
        effect.parsed = *parsed;
    else
        pl::fault("particle effect", id, "cannot be read:", parsed.error());
}

void lmGpuParticleEffectLibrary::unloadEffect(std::string_view id)
{
    effectOf(id).parsed.reset();
}

const platform::ParticleEffect* lmGpuParticleEffectLibrary::getEffect(std::string_view id)
{
    const auto& parsed = effectOf(id).parsed;
    // Points into the stored entry, so it holds only until the effect is unloaded.
    return parsed ? &*parsed : nullptr;
}
