/*
 * Fills the records that loading starts from and answers what is registered and loaded, all from
 * the shared textureRegistry. Registration writes to a Record by id, while the texture, atlas and
 * animation queries read the Entry inside it. Without an entry they answer null, false or an empty
 * sequence, so a caller may ask before the load is done.
 */
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include "lumaform/textures/lmTextureRegistry.h"
#include "playloom/debug/Log.h"

#include <algorithm>
#include <bit>

namespace {

using Record = lmTextureRegistry::Record;

// Creates the record on first use, so isRegistered is true from then on, and gives the existing
// one afterwards.
Record& enrol(std::string_view id)
{
    return textureRegistry->records[std::string(id)];
}

void setLook(Record& record, double scale, bool smooth)
{
    // A scale of 0 or below leaves the record's own as it was, which is unset in a new record;
    // smoothing is overwritten each time.
    if (scale > 0)
        record.scale = scale;
    record.smooth = smooth;
}

void addPath(std::optional<std::string> Record::*path, std::string_view stem, std::string_view id,
             const lmTextureOptions& options)
{
    Record& record = enrol(id);
    // Checked for this kind of path and before anything is written, so a repeated registration
    // changes neither path, extension nor look.
    if (record.*path)
        return;
    // Joined without a separator: "art/" and "hero" give "art/hero", and an empty directory with
    // "/hero" gives "./hero".
    record.*path = std::string(options.directory.empty() ? "." : options.directory).append(stem);
    record.extension = options.extension;
    setLook(record, options.scale, options.smooth);
}

/// Null for an atlas that is not loaded. That answer is not cached, since the atlas may come yet.
const lmFrameSequence* findSequence(std::string_view atlasId, std::string_view prefix)
{
    lmTextureRegistry::Entry* entry = textureRegistry->findEntry(atlasId);
    if (!entry || !entry->atlas)
        return nullptr;
    // An empty result is cached as well, so a prefix without frames is searched for once per
    // loaded atlas. The pointer returned stays good while the entry lives, since an unordered_map
    // does not move its elements when it grows.
    auto cached = entry->cachedAnimations.find(prefix);
    if (cached == entry->cachedAnimations.end())
        cached = entry->cachedAnimations.emplace(prefix, entry->atlas->framesWithPrefix(prefix)).first;
    return &cached->second;
}

} // namespace

void lmGpuTextureLibrary::addTextureAtlasPath(std::string_view stem, std::string_view id,
                                              const lmTextureOptions& options)
{
    addPath(&Record::atlasPath, stem, id, options);
}

void lmGpuTextureLibrary::addTexturePath(std::string_view stem, std::string_view id, const lmTextureOptions& options)
{
    addPath(&Record::texturePath, stem, id, options);
}

void lmGpuTextureLibrary::addEmbededTextureAtlas(platform::Result<platform::Bitmap> bitmap,
                                                 platform::Result<std::string> description, std::string_view id,
                                                 double scale, bool smooth)
{
    addEmbededTexture(std::move(bitmap), id);
    Record& record = enrol(id);
    record.builtInDescription = std::move(description);
    setLook(record, scale, smooth);
}

void lmGpuTextureLibrary::addEmbededTexture(platform::Result<platform::Bitmap> bitmap, std::string_view id)
{
    enrol(id).builtInBitmap = std::move(bitmap);
}

void lmGpuTextureLibrary::addTextureToGroup(std::string_view id, plName group)
{
    // Duplicates are kept: an id added twice stands twice in the group's list.
    textureRegistry->groups[group].emplace_back(id);
}

bool lmGpuTextureLibrary::isRegistered(std::string_view id)
{
    return textureRegistry->find(id) != nullptr;
}

bool lmGpuTextureLibrary::shouldSmooth(std::string_view id)
{
    const Record* record = textureRegistry->find(id);
    return record && record->smooth;
}

platform::Texture* lmGpuTextureLibrary::getTexture(std::string_view id)
{
    const auto* entry = textureRegistry->findEntry(id);
    return entry ? entry->texture.get() : nullptr;
}

const platform::TextureAtlas* lmGpuTextureLibrary::getTextureAtlas(std::string_view id)
{
    const auto* entry = textureRegistry->findEntry(id);
    return entry && entry->atlas ? &*entry->atlas : nullptr;
}

bool lmGpuTextureLibrary::hasFrame(std::string_view atlasId, std::string_view frameName)
{
    const platform::TextureAtlas* atlas = getTextureAtlas(atlasId);
    return atlas && atlas->find(frameName);
}

bool lmGpuTextureLibrary::hasAnimation(std::string_view atlasId, std::string_view prefix)
{
    const lmFrameSequence* sequence = findSequence(atlasId, prefix);
    return sequence && !sequence->empty();
}

lmFrameSequence lmGpuTextureLibrary::getAnimationSequence(std::string_view atlasId, std::string_view prefix)
{
    const lmFrameSequence* sequence = findSequence(atlasId, prefix);
    // The copy shares ownership of the frame list, so it can outlive the cache it came from.
    if (sequence && !sequence->empty())
        return *sequence;
    pl::fault("animation", prefix, "not found in", atlasId);
    return {};
}

int& lmGpuTextureLibrary::queueLoadTextureLimit()
{
    return textureRegistry->queueLoadTextureLimit;
}

const lmGpuTextureLibrary::Statistics& lmGpuTextureLibrary::statistics()
{
    return textureRegistry->statistics;
}

double lmGpuTextureLibrary::textureStats(std::string_view id, const platform::Bitmap* bitmap, std::size_t byteCount)
{
    constexpr double bytesPerPixel = 4;
    constexpr double bytesPerMegabyte = 1024 * 1024;

    double bytes = static_cast<double>(byteCount);
    if (bitmap) {
        const int width = getNextPowerOfTwo(bitmap->width());
        const int height = getNextPowerOfTwo(bitmap->height());
        if (width != bitmap->width() || height != bitmap->height())
            pl::log("[Lumaform] Non power of 2 texture found:", id, "-",
                    pl::toText(bitmap->width()) + "x" + pl::toText(bitmap->height()));
        // A 300 x 200 image counts as 512 x 256 pixels of 4 bytes, which is 524288 bytes or 0.5
        // MB. A given byteCount is taken unrounded.
        if (byteCount == 0)
            bytes = bytesPerPixel * width * height;
    }
    return bytes / bytesPerMegabyte;
}

int lmGpuTextureLibrary::getNextPowerOfTwo(int number)
{
    constexpr int largest = 1 << 30;
    // Numbers below 1 give 1, and 300 gives 512. The upper bound keeps the result within int, as
    // the next power, 2^31, would not fit.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(number, 1, largest))));
}
