/*
 * Holds the state behind the texture library: a Record per id with what was registered, an
 * optional Entry inside it with what is loaded, and beside them the groups, the waiting atlases,
 * the counts and the progress of loaders. A lookup goes from id to record to entry, and either
 * step may end in null.
 */
#pragma once

#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/core/plAppLocal.h"

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

/// All that `lmGpuTextureLibrary` knows. Only that class's own source files include this.
struct lmTextureRegistry {
    // Lets find take a string_view without building a std::string; the transparent equal_to<> in
    // Table is needed for that too.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class Value>
    using Table = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

    /// What an id holds while it is loaded.
    struct Entry {
        std::shared_ptr<platform::Texture> texture;
        std::optional<platform::TextureAtlas> atlas;
        Table<lmFrameSequence> cachedAnimations;
        double megabytes = 0;
    };

    struct Record {
        std::optional<std::string> atlasPath;
        std::optional<std::string> texturePath;
        std::string extension;
        std::optional<double> scale;
        bool smooth = false;
        // The optional says whether a bitmap was given at all, the Result inside it whether there
        // is a bitmap or an error.
        std::optional<platform::Result<platform::Bitmap>> builtInBitmap;
        std::optional<platform::Result<std::string>> builtInDescription;

        bool loading = false;
        // Without it the id is registered but not loaded.
        std::optional<Entry> entry;
    };

    struct FileProgress {
        std::size_t bytesLoaded = 0;
        std::size_t bytesTotal = 0;
    };

    Record* find(std::string_view id)
    {
        const auto found = records.find(id);
        return found != records.end() ? &found->second : nullptr;
    }

    Entry* findEntry(std::string_view id)
    {
        Record* record = find(id);
        return record && record->entry ? &*record->entry : nullptr;
    }

    Table<Record> records;
    std::unordered_map<plName, std::vector<std::string>> groups;

    int queueLoadTextureLimit = 10;
    std::deque<std::string> waitingAtlases;
    lmGpuTextureLibrary::Statistics statistics;

    plName pendingReport;
    std::map<int, FileProgress> progressByLoader;
};

inline plAppLocal<lmTextureRegistry> textureRegistry;
