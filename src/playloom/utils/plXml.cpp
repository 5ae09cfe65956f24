/*
 * Wraps pugixml so that an element keeps its whole document alive. parse puts the document on the
 * heap, and each plXml holds a shared pointer that counts the document but points at one node.
 * Lookups search from that node and hand the result to relative, which passes the ownership on. A
 * null pugixml node answers with empty names, values and searches, so missing elements need no
 * branch of their own.
 */
#include "playloom/utils/plXml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

using pugi::xml_node;

namespace {

// An empty name fits every element, while text nodes and comments never fit.
bool isElement(xml_node node, std::string_view name)
{
    return node.type() == pugi::node_element && (name.empty() || node.name() == name);
}

// A string_view need not end in a zero, so names are compared here instead of being passed on as C
// strings.
pugi::xml_attribute attributeOf(xml_node node, std::string_view name)
{
    return node.find_attribute([name](pugi::xml_attribute attribute) { return attribute.name() == name; });
}

auto elementWith(std::string_view name, std::string_view attribute, std::string_view value)
{
    return [=](xml_node node) { return isElement(node, name) && attributeOf(node, attribute).value() == value; };
}

} // namespace

platform::Result<plXml> plXml::parse(std::string_view text)
{
    const auto document = std::make_shared<pugi::xml_document>();
    // load_buffer copies the input, so the views handed out later point into the document and not
    // into the caller's text.
    const auto outcome = document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata,
                                               pugi::encoding_utf8);
    if (!outcome) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(outcome.offset)), '\n');
        return platform::Failure{fmt::format("line {}: {}", line, outcome.description())};
    }
    plXml root;
    root.node_ = {document, document->document_element().internal_object()};
    return root;
}

std::string_view plXml::name() const
{
    return xml_node(node_.get()).name();
}

std::string_view plXml::text() const
{
    // Only the first text child counts: <a>x<b/>y</a> gives "x".
    return xml_node(node_.get()).child_value();
}

bool plXml::has(std::string_view attribute) const
{
    // empty() is true for a missing attribute only; one that is present with no text still counts
    // as had.
    return !attributeOf(xml_node(node_.get()), attribute).empty();
}

std::string_view plXml::text(std::string_view attribute) const
{
    return attributeOf(xml_node(node_.get()), attribute).value();
}

plXml plXml::operator[](std::string_view name) const
{
    const auto named = [name](xml_node node) { return isElement(node, name); };
    return relative(xml_node(node_.get()).find_child(named).internal_object());
}

plXml plXml::child(std::string_view name, std::string_view attribute, std::string_view value) const
{
    return relative(xml_node(node_.get()).find_child(elementWith(name, attribute, value)).internal_object());
}

plXml plXml::descendant(std::string_view name, std::string_view attribute, std::string_view value) const
{
    return relative(xml_node(node_.get()).find_node(elementWith(name, attribute, value)).internal_object());
}

std::vector<plXml> plXml::children(std::string_view name) const
{
    std::vector<plXml> found;
    for (const xml_node node : xml_node(node_.get()))
        if (isElement(node, name))
            found.push_back(relative(node.internal_object()));
    return found;
}

std::vector<plXml> plXml::descendants(std::string_view name) const
{
    // A search that never succeeds visits every node, and without recursion, however deep the file is.
    std::vector<plXml> found;
    xml_node(node_.get()).find_node([&](xml_node node) {
        if (isElement(node, name))
            found.push_back(relative(node.internal_object()));
        return false;
    });
    return found;
}

plXml plXml::relative(pugi::xml_node_struct* node) const
{
    plXml other;
    // With a null node the pointer still shares the document but compares equal to null, so the
    // result tests as missing.
    other.node_ = {node_, node};
    return other;
}
