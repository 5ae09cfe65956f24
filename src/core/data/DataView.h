#pragma once

#include "playloom/utils/plXml.h"

#include <vector>

/// The base of the typed views of the data files, each of which knows the element names of one kind of entry. A view
/// of an id that names nothing is false, and reads as empty texts and zeros.
struct DataView {
    plXml xml;

    explicit operator bool() const { return static_cast<bool>(xml); }
};

template <class View>
std::vector<View> viewsOf(const std::vector<plXml>& elements)
{
    std::vector<View> views(elements.size());
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i].xml = elements[i];
    return views;
}
