#pragma once

#include "platform/Result.h"
#include "playloom/utils/Numbers.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

/// One element of an XML document, or a missing one. Reading never fails: whatever is asked of a missing element or
/// attribute is missing, empty or 0 in turn, so `squad["range"].number("far")` needs no check.
///
/// Copies are cheap and share the document, which lives as long as any of them. So do the texts that they hand out.
class plXml {
public:
    plXml() = default;

    /// The root element, or what is wrong with the text and on which line.
    static platform::Result<plXml> parse(std::string_view text);

    explicit operator bool() const { return node_ != nullptr; }
    std::string_view name() const;

    /// The element's own text, without the blanks around it.
    std::string_view text() const;
    double number() const { return pl::toNumber(text()); }
    int whole() const { return pl::toWhole(number()); }

    bool has(std::string_view attribute) const;
    std::string_view text(std::string_view attribute) const;
    double number(std::string_view attribute) const { return pl::toNumber(text(attribute)); }
    int whole(std::string_view attribute) const { return pl::toWhole(number(attribute)); }
    bool isTrue(std::string_view attribute) const { return text(attribute) == "true"; }

    /// The first child of that name.
    plXml operator[](std::string_view name) const;
    /// The first child of that name whose attribute has the value.
    plXml child(std::string_view name, std::string_view attribute, std::string_view value) const;
    /// The same at any depth.
    plXml descendant(std::string_view name, std::string_view attribute, std::string_view value) const;

    /// In document order. Without a name: all of them.
    std::vector<plXml> children(std::string_view name = {}) const;
    std::vector<plXml> descendants(std::string_view name = {}) const;

    friend bool operator==(const plXml&, const plXml&) = default;

private:
    plXml relative(pugi::xml_node_struct* node) const;

    std::shared_ptr<pugi::xml_node_struct> node_;
};
