#include "playloom/core/plFactory.h"

#include "playloom/core/plAppLocal.h"
#include "playloom/plObject.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

std::vector<std::uint32_t> plLife::generations_;

struct plClassTables {
    const plClass* type = nullptr;
    plRoster<plObject*> live;
    std::vector<plObject*> pool;
};

namespace {

struct Objects {
    /// Indexed by the slot of an object's `plLife`.
    std::vector<std::unique_ptr<plObject>> slots;
    std::vector<std::uint32_t> freeSlots;

    /// Indexed by class; null until a class is first used.
    std::vector<std::unique_ptr<plClassTables>> classes;
    std::vector<plObject*> released;
    std::vector<plObject*> parked;
    std::map<std::string, const plClass*, std::less<>> registeredTypes;
    plObject* root = nullptr;
};

plAppLocal<Objects> objects;

/// An object may go on running after its own release, and whatever it creates then must go with it. Releasing that
/// can lengthen either list.
void releaseLateChildren()
{
    auto& released = objects->released;
    auto& parked = objects->parked;
    for (std::size_t r = 0, p = 0; r < released.size() || p < parked.size();) {
        plObject& dead = r < released.size() ? *released[r++] : *parked[p++];
        while (!dead.createdObjects().empty())
            dead.releaseCreatedObjects();
    }
}

} // namespace

plClassTables& plFactory::tablesOf(const plClass& type)
{
    auto& tables = objects->classes;
    if (type.index_ >= tables.size())
        tables.resize(type.index_ + 1);
    if (!tables[type.index_])
        tables[type.index_] = std::make_unique<plClassTables>(plClassTables{.type = &type});
    return *tables[type.index_];
}

void plFactory::registerType(std::string_view name, const plClass& type)
{
    objects->registeredTypes.insert_or_assign(std::string(name), &type);
}

const plClass* plFactory::STYPE(std::string_view name)
{
    const auto registered = objects->registeredTypes.find(name);
    const plClass* type = registered != objects->registeredTypes.end() ? registered->second : plClass::find(name);
    if (!type)
        pl::log(std::string(name) + " not found using STYPE");
    return type;
}

plObject& plFactory::create(const plClass& type, plObject& creator)
{
    plObject& object = obtain(type);
    adopt(object, creator);
    return object;
}

plObject* plFactory::create(std::string_view typeName, plObject& creator)
{
    const plClass* type = STYPE(typeName);
    return type && type->constructible() ? &create(*type, creator) : nullptr;
}

plObject& plFactory::obtain(const plClass& type)
{
    auto& [_, live, pool] = tablesOf(type);
    if (type.singleton()) {
        if (live.size() > 1)
            pl::log("ISingleton is broken");
        else
            for (plObject* instance : live)
                return *instance;
    }
    if (pool.empty())
        return construct(type);

    plObject& spare = *pool.back();
    pool.pop_back();
    spare.life_.generation_ = plLife::generations_[spare.life_.slot_];
    return spare;
}

void plFactory::adopt(plObject& object, plObject& creator)
{
    const plClass& type = object.type();
    if (type.singleton() && object.creator_)
        return;
    (type.singleton() ? root() : creator)._addResponcibility(object);
    object.methods_ = &type.methods();
    object._create();
}

void plFactory::release(plObject& object)
{
    if (object.released_ || !object.creator_)
        return;
    object.released_ = true;
    if (object.type().pooled()) {
        recycle(object);
    } else {
        object._prerelease();
        object._release();
        objects->released.push_back(&object);
    }
    tablesOf(object.type()).live.remove(object.liveTicket_);
}

void plFactory::recycle(plObject& object)
{
    objects->parked.push_back(&object);
    object._prerecycle();
    object._recycle();
}

void plFactory::freeReleasedObjects()
{
    releaseLateChildren();
    for (plObject* object : objects->released)
        destroy(*object);
    objects->released.clear();
}

void plFactory::poolRecycledObjects()
{
    freeReleasedObjects();
    for (plObject* object : objects->parked)
        tablesOf(object->type()).pool.push_back(object);
    objects->parked.clear();
}

void plFactory::precache(const plClass& type)
{
    plObject& object = construct(type);
    if (type.pooled())
        tablesOf(type).pool.push_back(&object);
    else
        destroy(object);
}

void plFactory::flush(const plClass& type)
{
    for (plObject* spare : std::exchange(tablesOf(type).pool, {}))
        destroy(*spare);
}

void plFactory::flushAll()
{
    for (const auto& tables : objects->classes)
        if (tables)
            flush(*tables->type);
}

const plRoster<plObject*>& plFactory::lookupType(const plClass& type)
{
    return tablesOf(type).live;
}

std::size_t plFactory::liveCount()
{
    std::size_t count = 0;
    for (const auto& tables : objects->classes)
        count += tables ? tables->live.size() : 0;
    return count;
}

std::string plFactory::reportString()
{
    std::map<std::string, std::string, std::greater<>> countsByLabel;
    std::size_t spares = 0;
    for (const auto& tables : objects->classes) {
        if (!tables)
            continue;
        const std::size_t live = tables->live.size();
        const std::size_t total = live + tables->pool.size();
        spares += tables->pool.size();
        if (total > 1 && tables->type->pooled())
            countsByLabel["(pool) " + tables->type->classID()] = fmt::format("[{}/{}]", live, total);
        else if (total > 1)
            countsByLabel[tables->type->classID()] = std::to_string(total);
    }

    std::string report;
    for (const auto& [label, counts] : countsByLabel)
        report += fmt::format("{}: {}\n", label, counts);
    const std::size_t live = liveCount();
    return report + (spares ? fmt::format("Total: [{}/{}]\n", live, live + spares) : fmt::format("Total: {}\n", live));
}

plObject& plFactory::root()
{
    if (!objects->root) {
        objects->root = &construct(plObject::Class);
        objects->root->released_ = false;
    }
    return *objects->root;
}

plObject& plFactory::construct(const plClass& type)
{
    std::unique_ptr<plObject> object(type.traits_.construct(type));
    auto& slots = objects->slots;
    auto& freeSlots = objects->freeSlots;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        plLife::generations_.resize(std::max(plLife::generations_.size(), slots.size()));
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();

    object->class_ = &type;
    object->life_.slot_ = slot;
    object->life_.generation_ = plLife::generations_[slot];
    slots[slot] = std::move(object);
    return *slots[slot];
}

void plFactory::destroy(plObject& object)
{
    const std::uint32_t slot = object.life_.slot_;
    objects->slots[slot].reset();
    objects->freeSlots.push_back(slot);
}

void plFactory::add(plObject& object)
{
    object.liveTicket_ = tablesOf(object.type()).live.add(&object);
}

void plFactory::endLife(plObject& object)
{
    ++plLife::generations_[object.life_.slot_];
}

void plFactory::destroyAll()
{
    for (auto& generation : plLife::generations_)
        ++generation;
    objects->slots.clear();
}
