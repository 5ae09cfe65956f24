/*
 * Loads a texture's image, and for an atlas its XML description too, then hands the loader itself
 * to lmGpuTextureLibrary and releases it. Success and failure end in the same finish. The virtual
 * imageArrived and handOver let the atlas loader wait for its second file and call a different
 * receiver.
 */
#include "lumaform/textures/plTextureLoader.h"

#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Process.h"

#include <fmt/core.h>

PL_DEFINE_CLASS(plTextureLoader);
PL_DEFINE_CLASS(plTextureAtlasLoader);

void plTextureLoader::setup(std::string_view id, const std::string& stem, std::string_view extension)
{
    textureID_ = id;
    compressed_ = extension == "atf";
    const std::string path = stem + "." + std::string(extension);
    imageRequest_ = platform::Bitmap::load(path, [this](platform::Result<platform::Bitmap> bitmap) {
        if (!bitmap)
            return fail(bitmap.error());
        bitmap_ = std::move(*bitmap);
        imageArrived();
    });
}

void plTextureLoader::reportFailure(const std::string& error) const
{
    // Whoever runs the game from a terminal learns why a picture is missing, as when it ran out of files or memory.
    platform::printError(fmt::format("the picture {} cannot be loaded: {}", textureID_, error));
    if (compressed_)
        pl::fault("ATF Texture Error", textureID_, error);
    else
        pl::fault("ioError on loading asset -> " + error);
}

void plTextureLoader::fail(const std::string& error)
{
    reportFailure(error);
    // An atlas image may have arrived before its description failed; dropping it keeps half an
    // atlas from passing for a whole one.
    bitmap_.reset();
    finish();
}

void plTextureLoader::finish()
{
    // The library is given this object itself, so the release has to come after.
    handOver();
    release();
}

void plTextureLoader::handOver()
{
    lmGpuTextureLibrary::createTextureFromLoader(*this);
}

void plTextureAtlasLoader::setup(std::string_view id, const std::string& stem, std::string_view extension)
{
    Super::setup(id, stem, extension);
    if (extension != "png" && extension != "atf") {
        const std::string error = stem + "." + std::string(extension) + ": unknown kind of file";
        // Replaces the image request made by the base setup. The failure is put off to a later
        // event, since failing here would release the loader before the description request below
        // is made.
        imageRequest_ = platform::later([this, error] { fail(error); });
    }
    descriptionRequest_ = platform::loadFile(stem + ".xml", [this](platform::Result<std::string> description) {
        if (!description)
            return fail(description.error());
        xml_ = std::move(*description);
        // Whichever file arrives second finishes the load; here the image was first.
        if (bitmap())
            finish();
    });
}

void plTextureAtlasLoader::imageArrived()
{
    // The platform reads a file in one go, so its only progress is its arrival.
    if (!compressed())
        lmGpuTextureLibrary::onFileProgress(uid(), bitmap()->byteCount(), bitmap()->byteCount());
    if (xml_)
        finish();
}

void plTextureAtlasLoader::handOver()
{
    lmGpuTextureLibrary::createAtlasFromLoader(*this);
}

void plTextureAtlasLoader::onRelease()
{
    Super::onRelease();
    // A description still on its way must not call back into a released loader.
    descriptionRequest_.reset();
}
