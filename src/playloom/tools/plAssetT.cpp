/*
 * Counts the module loads started against those that arrived, and calls the element when the two
 * are equal.
 */
#include "playloom/tools/plAssetT.h"

#include "platform/Files.h"
#include "playloom/plElement.h"

PL_DEFINE_CLASS(plAssetT);

plAssetT& plElement::asset()
{
    return getTool<plAssetT>("asset", -0.33);
}

platform::Subscription& plAssetT::load(std::string_view url)
{
    ++started_;
    return loaders_.emplace_back(platform::loadModule(url, [this](const platform::Result<std::string>& module) {
        if (module)
            countArrival();
        else
            log("plAssetT load error", module.error());
    }));
}

void plAssetT::countArrival()
{
    // A failed load is never counted: with two started and one failed, `loaded_` stops at 1, and
    // later loads keep that gap.
    if (++loaded_ != started_ || released())
        return;
    started_ = loaded_ = 0;
    element()->callMethod(msg::onAssetsLoaded);
}
