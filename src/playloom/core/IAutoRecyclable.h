#pragma once

#include "playloom/core/plClass.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

/// Marks a pooled class whose fields the framework puts back at every recycle, to what they were when the class's
/// first instance was created. Lists and records are emptied.
class IAutoRecyclable : public IRecyclable {
public:
    using List = std::vector<std::string>;
    using Record = std::map<std::string, std::string>;

    struct Field {
        std::string_view name;
        std::variant<bool*, int*, double*, std::string*, List*, Record*> address;
    };

    void takeSnapshot(const plClass& type);
    void restoreSnapshot(const plClass& type);

protected:
    ~IAutoRecyclable() = default;

    virtual std::vector<Field> fields() = 0;
};
