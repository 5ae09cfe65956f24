#pragma once

#include "lumaform/Messages.h"
#include "lumaform/textures/lmFrameSequence.h"
#include "platform/display/TextureAtlas.h"
#include "playloom/utils/plXml.h"

#include <string>
#include <string_view>

class plTextureAtlasLoader;
class plTextureLoader;

/// Where the files of a texture lie, and how it is drawn.
struct lmTextureOptions {
    /// Put in front of the stem as it is. Empty stands for ".".
    std::string_view directory;
    /// "png", or "atf" for a compressed file.
    std::string_view extension = "png";
    /// Pixels to a design unit. Unless it is above 0, the GPU scene's `textureScaleFactor` applies.
    double scale = -1;
    bool smooth = false;
};

/// The one registry of GPU textures. To draw from an atlas, request its load, ask for a report, and build the art when
/// `TextureCreationComplete` brings that report's name. Users are not counted: one unload takes an atlas from all.
class lmGpuTextureLibrary {
public:
    struct Statistics {
        /// File loads requested and not finished, queued ones included.
        int loadingTexturesCount = 0;
        int activeLoadingTexturesCount = 0;
        int loadedTexturesCount = 0;
        double loadedTexturesMB = 0;
    };

    lmGpuTextureLibrary() = delete;

    /// Registers every atlas of the texture list with the file type and size that the pipeline prefers on the
    /// platform, and requests those marked `auto`.
    static void loadLibrary(const plXml& pipeline, const plXml& textureList, std::string_view platformId,
                            bool loadAll = false);

    /// The first registration of an id holds.
    static void addTextureAtlasPath(std::string_view stem, std::string_view id, const lmTextureOptions& options = {});
    static void addTexturePath(std::string_view stem, std::string_view id, const lmTextureOptions& options = {});

    /// For what is built into the program, so that no file has to be waited for. Such an entry exists as soon as
    /// `loadTexture` returns.
    static void addEmbededTextureAtlas(platform::Result<platform::Bitmap> bitmap,
                                       platform::Result<std::string> description, std::string_view id,
                                       double scale = -1, bool smooth = false);
    static void addEmbededTexture(platform::Result<platform::Bitmap> bitmap, std::string_view id);
    static void addTextureToGroup(std::string_view id, plName group);

    /// Refused while a report is pending. An id that is not registered and a file that cannot be used are faults.
    static void loadTexture(std::string_view id);
    static void loadTextureGroup(plName group);
    /// Nodes that still show the texture keep their size and draw nothing. A running load goes on.
    static void unloadTexture(std::string_view id);
    static void unloadTextureGroup(plName group);

    /// `TextureCreationComplete` follows 100 ms after no load is outstanding. While one report waits for loads,
    /// another is refused and never answered.
    static void reportOnComplete(plName report);
    static void checkCreationComplete();

    static bool isRegistered(std::string_view id);
    static bool isLoaded(std::string_view id) { return getTexture(id) != nullptr; }
    static bool shouldSmooth(std::string_view id);
    /// Both are null unless the id is loaded.
    static platform::Texture* getTexture(std::string_view id);
    static const platform::TextureAtlas* getTextureAtlas(std::string_view id);

    /// These two ask without a fault.
    static bool hasFrame(std::string_view atlasId, std::string_view frameName);
    static bool hasAnimation(std::string_view atlasId, std::string_view prefix);

    /// The frames whose names begin with the prefix, in order of name. It is a fault when there are none.
    static lmFrameSequence getAnimationSequence(std::string_view atlasId, std::string_view prefix);

    /// The most atlases that load at once; the others wait their turn.
    static int& queueLoadTextureLimit();
    static const Statistics& statistics();
    /// The estimated megabytes of a bitmap on the GPU or, when `byteCount` is not 0, of a compressed file.
    static double textureStats(std::string_view id, const platform::Bitmap* bitmap, std::size_t byteCount = 0);
    static int getNextPowerOfTwo(int number);

private:
    friend class plTextureAtlasLoader;
    friend class plTextureLoader;

    static void createAtlasFromLoader(const plTextureAtlasLoader& loader);
    static void createTextureFromLoader(const plTextureLoader& loader);
    static void onFileProgress(int loaderUid, std::size_t bytesLoaded, std::size_t bytesTotal);
};
