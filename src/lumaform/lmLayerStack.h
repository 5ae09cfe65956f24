#pragma once

#include "platform/display/Container.h"
#include "playloom/plApp.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

/// The layers of one display list, by name and in order of weight. Layers of equal weight keep their order.
template <class Layer>
class lmLayerStack {
public:
    Layer* find(plName name) const
    {
        const auto found = byName_.find(name);
        return found != byName_.end() ? found->second.get() : nullptr;
    }

    Layer& setup(plName name, double weight, platform::Container* root)
    {
        if (Layer* existing = find(name))
            return *existing;
        auto& layer = plApp::create<Layer>();
        layer.weight = weight;
        byName_[name] = layer;
        order_.push_back(layer);
        sort(root);
        return layer;
    }

    /// Without a root, the layers wait for the next sort that has one.
    void sort(platform::Container* root)
    {
        std::erase(order_, nullptr);
        std::ranges::stable_sort(order_, {}, [](const Layer* layer) { return layer->weight; });
        if (root)
            for (Layer* layer : order_)
                layer->attach(*root);
    }

private:
    std::unordered_map<plName, plHandle<Layer>> byName_;
    std::vector<plHandle<Layer>> order_;
};
