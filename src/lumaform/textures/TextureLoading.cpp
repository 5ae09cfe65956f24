/*
 * Turns texture ids into registry entries and tracks the loads on the way. loadTexture builds a
 * built-in at once or starts a file load, where atlases first pass through a queue that limits how
 * many run together. When a loader ends, settle stores the entry or reports why it could not be
 * built, and checkCreationComplete then sends a requested report if no load is left. The flags,
 * queue and counters live in textureRegistry; each rise of a loading counter needs exactly one
 * fall, or the report would come early or not at all.
 */
#include "lumaform/lmGpuScene.h"
#include "lumaform/textures/lmTextureRegistry.h"
#include "lumaform/textures/plTextureLoader.h"
#include "playloom/pl.h"

namespace {

using Library = lmGpuTextureLibrary;
using Entry = lmTextureRegistry::Entry;
using Record = lmTextureRegistry::Record;

/// An atlas when there is a description, else a plain texture.
platform::Result<Entry> buildEntry(std::string_view id, const platform::Bitmap& bitmap, const std::string* description,
                                   std::size_t compressedBytes = 0)
{
    // The id must be registered. Its own scale wins over the scene's general factor.
    const double scale = textureRegistry->find(id)->scale.value_or(lmGpuScene::textureScaleFactor());
    Entry entry{.texture = platform::Texture::create(bitmap, scale)};
    if (description) {
        auto atlas = platform::TextureAtlas::parse(entry.texture, *description);
        if (!atlas)
            return platform::Failure{std::string(id) + ": " + atlas.error()};
        entry.atlas = std::move(*atlas);
    }
    // A compressed size of 0 means that there is none, and the bitmap is measured instead.
    entry.megabytes = Library::textureStats(id, compressedBytes ? nullptr : &bitmap, compressedBytes);
    return entry;
}

void keep(Record& record, Entry entry)
{
    // Unloading an id in mid-load and requesting it again brings it twice, and nodes may be showing the first.
    if (record.entry)
        return;
    ++textureRegistry->statistics.loadedTexturesCount;
    // Read before the entry is moved away. unloadTexture later takes off the same stored figure.
    textureRegistry->statistics.loadedTexturesMB += entry.megabytes;
    record.entry = std::move(entry);
}

platform::Result<Entry> buildBuiltIn(std::string_view id, const Record& record)
{
    const auto& bitmap = *record.builtInBitmap;
    const auto& description = record.builtInDescription;
    if (!bitmap)
        return platform::Failure{bitmap.error()};
    // No description at all makes a plain texture, but one that is there and failed to load fails
    // the whole entry.
    if (description && !*description)
        return platform::Failure{description->error()};
    return buildEntry(id, *bitmap, description ? &**description : nullptr);
}

/// Ends a file load, with an entry or without.
void settle(const plTextureLoader& loader, const std::string* description)
{
    Record& record = *textureRegistry->find(loader.textureID());
    record.loading = false;
    // Counted down before the bitmap is checked, so that a failed file does not hold up the
    // complete report.
    --textureRegistry->statistics.loadingTexturesCount;
    if (!loader.bitmap())
        return;
    if (auto entry = buildEntry(loader.textureID(), *loader.bitmap(), description, loader.bytes()))
        keep(record, std::move(*entry));
    else
        loader.reportFailure(entry.error());
}

void startWaitingAtlases()
{
    auto& waiting = textureRegistry->waitingAtlases;
    int& running = textureRegistry->statistics.activeLoadingTexturesCount;
    // With a limit of 2 and three atlases requested, two start and the third waits until
    // createAtlasFromLoader frees a place.
    for (; !waiting.empty() && running < textureRegistry->queueLoadTextureLimit; waiting.pop_front()) {
        ++running;
        const Record& record = *textureRegistry->find(waiting.front());
        pl::create<plTextureAtlasLoader>().setup(waiting.front(), *record.atlasPath, record.extension);
    }
}

} // namespace

void lmGpuTextureLibrary::loadTexture(std::string_view id)
{
    // While a report is pending new requests are refused, so the set of loads it waits for cannot
    // grow.
    if (const plName report = textureRegistry->pendingReport; !report.empty()) {
        pl::log("attempting to load a texture:", id, "after complete report requested:", report);
        return;
    }
    Record* record = textureRegistry->find(id);
    if (!record) {
        pl::fault("Texture not found", id);
        return;
    }
    if (record->entry || record->loading)
        return;

    // Built-ins are ready within this call and so do not touch the loading counters.
    if (record->builtInBitmap) {
        if (auto entry = buildBuiltIn(id, *record))
            keep(*record, std::move(*entry));
        else
            pl::fault("built-in texture", id, "cannot be used:", entry.error());
        return;
    }

    record->loading = true;
    // Counted before queueing, so a complete report also waits for atlases that have not started
    // yet.
    ++textureRegistry->statistics.loadingTexturesCount;
    if (record->atlasPath) {
        textureRegistry->waitingAtlases.emplace_back(id);
        startWaitingAtlases();
    } else {
        pl::create<plTextureLoader>().setup(id, *record->texturePath, record->extension);
    }
}

void lmGpuTextureLibrary::createAtlasFromLoader(const plTextureAtlasLoader& loader)
{
    settle(loader, loader.xml() ? &*loader.xml() : nullptr);
    // Frees this loader's place first; otherwise a full queue would not move on.
    --textureRegistry->statistics.activeLoadingTexturesCount;
    startWaitingAtlases();
    checkCreationComplete();
}

void lmGpuTextureLibrary::createTextureFromLoader(const plTextureLoader& loader)
{
    settle(loader, nullptr);
    checkCreationComplete();
}

void lmGpuTextureLibrary::unloadTexture(std::string_view id)
{
    Record* record = textureRegistry->find(id);
    if (!record)
        return;
    // Lets the id be requested again. A load still running stays in loadingTexturesCount until
    // settle takes it off.
    record->loading = false;
    // Emptying the record as it is read means a second unload finds no entry and leaves the
    // statistics alone.
    if (const auto entry = std::exchange(record->entry, std::nullopt)) {
        --textureRegistry->statistics.loadedTexturesCount;
        textureRegistry->statistics.loadedTexturesMB -= entry->megabytes;
    }
}

void lmGpuTextureLibrary::loadTextureGroup(plName group)
{
    for (const std::string& id : textureRegistry->groups[group])
        loadTexture(id);
    // Sent once the requests are made; file loads among them may still be running.
    pl::shout(msg::TextureGroupLoaded, group);
}

void lmGpuTextureLibrary::unloadTextureGroup(plName group)
{
    for (const std::string& id : textureRegistry->groups[group])
        unloadTexture(id);
}

void lmGpuTextureLibrary::reportOnComplete(plName report)
{
    // The first request stands until it is confirmed, and a later one is logged and dropped.
    if (textureRegistry->pendingReport.empty()) {
        textureRegistry->progressByLoader.clear();
        textureRegistry->pendingReport = report;
    } else {
        pl::log(textureRegistry->pendingReport, "is already requested so you cannot request", report);
    }
    // With nothing loading, the confirmation goes out within this call.
    checkCreationComplete();
}

void lmGpuTextureLibrary::checkCreationComplete()
{
    if (statistics().loadingTexturesCount == 0 && !textureRegistry->pendingReport.empty())
        pl::shout(msg::TextureCreationConfirmed, std::exchange(textureRegistry->pendingReport, {}));
}

void lmGpuTextureLibrary::onFileProgress(int loaderUid, std::size_t bytesLoaded, std::size_t bytesTotal)
{
    // Each loader's latest figures replace its earlier ones. Files at 50 of 100 and 0 of 300 bytes
    // give 50 / 400 = 0.125, and the share can drop when another file first reports.
    textureRegistry->progressByLoader[loaderUid] = {bytesLoaded, bytesTotal};
    double loaded = 0;
    double total = 0;
    for (const auto& [uid, file] : textureRegistry->progressByLoader) {
        loaded += static_cast<double>(file.bytesLoaded);
        total += static_cast<double>(file.bytesTotal);
    }
    pl::shout(msg::TextureCreationProgress, total > 0 ? loaded / total : 0);
}
