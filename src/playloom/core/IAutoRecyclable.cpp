/*
 * Keeps one list of starting values per class and writes it back into any instance of that class.
 * Values are matched to fields by position alone, so fields() must give the same types in the same
 * order at each call. takeSnapshot has to run before restoreSnapshot within the same application.
 */
#include "playloom/core/IAutoRecyclable.h"

#include "playloom/core/plAppLocal.h"
#include "playloom/debug/Log.h"

#include <fmt/core.h>

namespace {

using List = IAutoRecyclable::List;
using Record = IAutoRecyclable::Record;
using Value = std::variant<bool, int, double, std::string, List, Record>;

plAppLocal<std::map<std::string, std::vector<Value>>> snapshots;

template <class T>
Value record(const T& value)
{
    // A type that can't be printed is recorded as its empty value, whatever it held.
    return pl::Printable<T> ? value : T{};
}

template <class T>
std::string currentText(const T& value)
{
    return pl::toText(value);
}

std::string currentText(const Record& record)
{
    List entries;
    for (const auto& [name, value] : record)
        entries.push_back(fmt::format("{}: {}", name, value));
    return pl::toText(entries);
}

std::string recordedText(const Value& value)
{
    if (std::holds_alternative<List>(value))
        return "new Array()";
    if (std::holds_alternative<Record>(value))
        return "new Object()";
    return std::visit([](const auto& plain) { return currentText(plain); }, value);
}

} // namespace

void IAutoRecyclable::takeSnapshot(const plClass& type)
{
    // Only the first call for a class records; later instances leave its snapshot alone.
    const auto [snapshot, isFirst] = snapshots->try_emplace(type.classID());
    if (!isFirst)
        return;
    pl::log(type.classID(), "auto recycle");
    pl::log("------------------------------------:)");
    for (const Field& field : fields()) {
        snapshot->second.push_back(std::visit([](auto* address) { return record(*address); }, field.address));
        pl::log(field.name, "=", recordedText(snapshot->second.back()));
    }
}

void IAutoRecyclable::restoreSnapshot(const plClass& type)
{
    // at throws if the class has no snapshot.
    auto recorded = snapshots->at(type.classID()).begin();
    for (const Field& field : fields()) {
        const auto restore = [&]<class T>(T* address) {
            pl::log(field.name, "- current:", currentText(*address), "new:", recordedText(*recorded));
            *address = std::get<T>(*recorded++);
        };
        std::visit(restore, field.address);
    }
}
