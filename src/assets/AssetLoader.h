#pragma once

#include "playloom/plElement.h"
#include "playloom/tools/plXMLT.h"

/// Reads the data files, one after the other, into their globals keys, and then shouts `SoundsLoaded` and
/// `LoadComplete`. The keys last as long as it does. Without any one of the files the game cannot go on.
class AssetLoader : public plElement {
    PL_DECLARE_CLASS(AssetLoader, plElement);

private:
    void onCreate() override;
    PL_METHOD(void, onXMLLoad)(const plXml& root);
    PL_METHOD(void, onError)(std::string_view error);

    void loadNext();

    std::size_t filesRead_ = 0;
};
