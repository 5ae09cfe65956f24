#pragma once

#include "playloom/plTool.h"

#include <vector>

class plLink;

/// An element's named references, each of which disappears when its target is released.
class plLinkT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plLinkT, plTool);

public:
    /// Does nothing when the target is null or the name is taken.
    void add(plObject* target, plName name);
    void change(plObject* target, plName name);
    void remove(plName name);

    plObject* get(plName name) const;

    template <class T>
    T* get(plName name) const
    {
        plObject* target = get(name);
        return target ? target->as<T>() : nullptr;
    }

private:
    friend class plLink;

    struct Entry {
        plName name;
        plObject* target;
        plLink* record;
    };

    void _remove(plName name);
    void onRecycle() override;

    std::vector<Entry> entries_;
};
