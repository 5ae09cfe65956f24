/*
 * Keeps named references as entries, each paired with a record that the target owns. Entries are
 * erased only by the end of their record, whether the target went, the link was removed or the
 * tool was recycled.
 */
#include "playloom/tools/plLinkT.h"

#include <algorithm>

PL_DEFINE_CLASS(plLinkT);

/// The target of a link owns this record, so the record's end tells the link tool that the target is gone.
class plLink : public plObject, public IRecyclable {
    PL_CLASS(plLink, plObject);

public:
    plName name;
    plLinkT* owner = nullptr;

private:
    // The raw owner is still valid here, because the tool releases all its records when it is
    // recycled.
    void onRecycle() override { std::exchange(owner, nullptr)->_remove(name); }
};

void plLinkT::add(plObject* target, plName name)
{
    if (!target || !target->life().ongoing() || released() || get(name))
        return;
    auto& record = target->create<plLink>();
    record.name = name;
    record.owner = this;
    entries_.push_back({name, target, &record});
}

void plLinkT::change(plObject* target, plName name)
{
    // The old entry must be gone first, or `add` would find the name taken. With a null target
    // only the removal happens.
    remove(name);
    add(target, name);
}

void plLinkT::remove(plName name)
{
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry != entries_.end())
        entry->record->release();
}

plObject* plLinkT::get(plName name) const
{
    for (const Entry& entry : entries_)
        if (entry.name == name)
            return entry.target;
    return nullptr;
}

void plLinkT::_remove(plName name)
{
    std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
}

void plLinkT::onRecycle()
{
    // The loop ends because each release erases its entry through `_remove`.
    while (!entries_.empty())
        entries_.back().record->release();
}
