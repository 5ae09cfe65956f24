/*
 * Fetches XML from an address or an embedded asset and hands the parsed document to the element.
 * Both ways end in `deliver`, which calls `onXMLLoad` on success, or logs and calls `onError`.
 */
#include "playloom/tools/plXMLT.h"

#include "platform/Files.h"
#include "playloom/plElement.h"

#include <chrono>

PL_DEFINE_CLASS(plXMLAsset);
PL_DEFINE_CLASS(plXMLLoad);
PL_DEFINE_CLASS(plXMLT);

namespace {

platform::Result<plXml> parseNamed(std::string_view source, std::string_view text)
{
    auto root = plXml::parse(text);
    if (!root)
        return platform::Failure{std::string(source) + ": " + root.error()};
    return root;
}

std::string cacheBuster()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Dividing two durations gives a plain count, so 1.5 seconds after the epoch yields "?c=1500",
    // and loads in different milliseconds get different addresses.
    return "?c=" + pl::toText(sinceEpoch / std::chrono::milliseconds(1));
}

} // namespace

platform::Result<plXml> plXMLAsset::read() const
{
    return parseNamed(className(), text_);
}

plXMLT& plElement::xml()
{
    return getTool<plXMLT>("xml", -0.32);
}

plXMLLoad& plXMLT::load(std::string_view url, bool cache)
{
    auto& load = create<plXMLLoad>();
    load.url_ = std::string(url) + (cache ? "" : cacheBuster());
    load.pending_ = platform::loadFile(load.url_, [this, &load](const platform::Result<std::string>& text) {
        deliver(text ? parseNamed(platform::resolvePath(load.url_), *text) : platform::Failure{text.error()});
        // Released last, since the line above still reads its address.
        load.release();
    });
    return load;
}

void plXMLT::embed(plType<plXMLAsset> document)
{
    plXMLAsset& asset = create(document);
    // Runs at once, so the element gets its callback before `embed` returns.
    deliver(asset.read());
    asset.release();
}

void plXMLT::deliver(const platform::Result<plXml>& document)
{
    // A document that arrives once the tool is released is dropped without a log entry.
    if (released())
        return;
    if (document) {
        element()->callMethod(msg::onXMLLoad, *document);
    } else {
        log("xml io error", document.error());
        element()->callMethod(msg::onError, document.error());
    }
}
