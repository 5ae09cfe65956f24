/*
 * Works through a table of files as a chain of callbacks: loadNext asks for one file, and
 * onXMLLoad stores its root and calls loadNext again. filesRead_ is both the count of files done
 * and the index of the one awaited, so only one load may be under way at a time.
 */
#include "assets/AssetLoader.h"

#include "core/Messages.h"
#include "core/data/Keys.h"
#include "platform/Host.h"

PL_DEFINE_CLASS(AssetLoader);

namespace {

constexpr struct {
    std::string_view url;
    plGlobal<plXml>& key;
} dataFiles[] = {
    {"./castles.xml", key::castles_xml},     {"./squads.xml", key::squads_xml},
    {"./enemies.xml", key::enemies_xml},     {"./levels.xml", key::levels_xml},
    {"./maps.xml", key::maps_xml},           {"./gameInfo.xml", key::gameinfo_xml},
    {"./tutorials.xml", key::tutorials_xml}, {"./productsAndroid.xml", key::products_xml},
};

} // namespace

void AssetLoader::onCreate()
{
    listen();
    loadNext();
}

void AssetLoader::loadNext()
{
    if (filesRead_ < std::size(dataFiles)) {
        constexpr bool cached = false;
        xml().load(dataFiles[filesRead_].url, cached);
        return;
    }
    platform::trimMemory();
    shout(msg::SoundsLoaded);
    shout(msg::LoadComplete);
}

void AssetLoader::onXMLLoad(const plXml& root)
{
    // The index moves on only after it has picked the key, so the root lands under the key of the
    // file just requested.
    globals().set(dataFiles[filesRead_++].key, root);
    loadNext();
}

void AssetLoader::onError(std::string_view error)
{
    // Does not call loadNext, so the chain stops here and LoadComplete is not shouted.
    log(error);
    platform::Host::current().failed.emit(std::string(error));
}
