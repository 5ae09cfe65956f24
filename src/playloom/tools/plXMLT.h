#pragma once

#include "platform/Signal.h"
#include "playloom/plTool.h"
#include "playloom/utils/plXml.h"

#include <string>
#include <string_view>

namespace msg {
PL_CALLBACK(onXMLLoad, void(const plXml& root));
/// The text names the file and the reason.
PL_CALLBACK(onError, void(std::string_view error));
} // namespace msg

/// An XML document that is built into the program. Each is a variant of this class:
/// `const plVariant<plXMLAsset> Motto{{"Motto", "<motto>Onward</motto>"}};`.
class plXMLAsset : public plObject {
    PL_DECLARE_CLASS(plXMLAsset, plObject);

public:
    struct Variant {
        std::string_view name;
        std::string_view text;
    };

    explicit plXMLAsset(const Variant& variant) : text_(variant.text) {}

    platform::Result<plXml> read() const;

private:
    std::string_view text_;
};

/// One load of an XML tool, from its start until it is delivered or cancelled.
class plXMLLoad : public plObject {
    PL_DECLARE_CLASS(plXMLLoad, plObject);

public:
    const std::string& url() const { return url_; }

private:
    friend class plXMLT;

    void onRelease() override { pending_.reset(); }

    std::string url_;
    platform::Subscription pending_;
};

/// Hands XML documents to its element's `onXMLLoad`. A file that is unreadable or not well-formed is logged and goes
/// to `onError` instead. Loads in flight end with the element.
class plXMLT : public plTool {
    PL_DECLARE_CLASS(plXMLT, plTool);

public:
    /// The answer comes as a later event. Without `cache` the address gets a query that no cache has seen.
    plXMLLoad& load(std::string_view url, bool cache = true);
    /// The answer comes before this returns.
    void embed(plType<plXMLAsset> document);
    void cancel(plXMLLoad& load) { load.release(); }

private:
    void deliver(const platform::Result<plXml>& document);
};
