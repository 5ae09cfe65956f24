#pragma once

#include "playloom/core/plMethodTable.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Marks a class with at most one live instance, which the application root owns whoever asked for it.
struct ISingleton {};

/// Marks a pooled class. It gets `onPreRecycle` and `onRecycle` in place of `onPreRelease` and `onRelease`, and since
/// its constructor runs only once, `onRecycle` must put its fields back.
struct IRecyclable {};

class IAutoRecyclable;

/// The texture atlases that a class draws from. A class names them in `static void listAtlases(plAtlasList&)`.
using plAtlasList = std::vector<std::string_view>;

/// What is known at run time about a managed class or a variant of one.
class plClass {
public:
    plClass(const plClass&) = delete;
    plClass& operator=(const plClass&) = delete;

    /// Every class of the program, ordered by `classID`.
    static std::vector<const plClass*> all();
    /// The class of a name such as "game.enemies.Loot_Barrel", or null. The package is the class's folder.
    static const plClass* find(std::string_view qualifiedName);

    std::string_view name() const { return name_; }
    std::string package() const;
    /// The package, "::" and the name.
    std::string classID() const;

    bool derivesFrom(const plClass& other) const;
    bool pooled() const { return traits_.pooled; }
    bool autoRecycled() const { return traits_.autoRecycled; }
    bool singleton() const { return traits_.singleton; }
    /// False for a class that only serves as a base or needs a variant's row.
    bool constructible() const { return traits_.construct != nullptr; }

    const plMethodTable& methods() const;

    void listAtlases(plAtlasList& atlases) const;

protected:
    struct Traits {
        bool pooled = false;
        bool autoRecycled = false;
        bool singleton = false;
        plObject* (*construct)(const plClass&) = nullptr;
        /// Null for a variant, which has the methods of its behaviour.
        void (*enterMethods)(plMethodTable&) = nullptr;
        void (*listAtlases)(const plClass&, plAtlasList&) = nullptr;
    };

    template <class T>
    static Traits traitsOf()
    {
        Traits traits{std::is_base_of_v<IRecyclable, T>, std::is_base_of_v<IAutoRecyclable, T>,
                      std::is_base_of_v<ISingleton, T>};
        if constexpr (std::is_default_constructible_v<T>)
            traits.construct = [](const plClass&) -> plObject* { return new T; };
        if constexpr (requires(plAtlasList & atlases) { T::listAtlases(atlases); })
            traits.listAtlases = [](const plClass&, plAtlasList& atlases) { T::listAtlases(atlases); };
        return traits;
    }

    plClass(std::string_view name, const char* sourceFile, const plClass* base, Traits traits);
    ~plClass();

private:
    friend class plFactory;

    std::string_view name_;
    /// Null for a variant, which lies in the package of its behaviour.
    const char* sourceFile_;
    const plClass* base_;
    Traits traits_;
    const plClass* next_;
    std::size_t index_;
    mutable std::unique_ptr<plMethodTable> methods_;
};

/// A class whose instances are of the C++ type `T`.
template <class T>
class plClassOf : public plClass {
public:
    plClassOf(std::string_view name, const char* sourceFile, const plClass* base)
        : plClass(name, sourceFile, base, withMethods(traitsOf<T>()))
    {
    }

protected:
    plClassOf(std::string_view name, Traits traits) : plClass(name, nullptr, &T::Class, traits) {}

private:
    static Traits withMethods(Traits traits)
    {
        traits.enterMethods = plBinding::Finder::enterAll<T>;
        return traits;
    }
};

/// A class as a value, for tables and messages: null, or a class that is known to derive from `Base`.
template <class Base>
class plType {
public:
    constexpr plType() = default;

    template <std::derived_from<Base> T>
    constexpr plType(const plClassOf<T>& type) : class_(&type)
    {
    }

    /// Null unless instances of `type` can be made and are a `Base`.
    static plType checked(const plClass* type)
    {
        plType result;
        if (type && type->constructible() && type->derivesFrom(Base::Class))
            result.class_ = type;
        return result;
    }

    constexpr explicit operator bool() const { return class_ != nullptr; }
    constexpr const plClass& operator*() const { return *class_; }
    constexpr const plClass* operator->() const { return class_; }
    friend constexpr bool operator==(plType, plType) = default;

private:
    const plClass* class_ = nullptr;
};

#define PL_CLASS_BODY(Name)                                                                                            \
private:                                                                                                               \
    friend struct plBinding::Finder;                                                                                   \
    static plBinding::Count<0> plCount(plBinding::Count<0> count)                                                      \
    {                                                                                                                  \
        return count;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    using Self = Name

/// Opens a managed class that lies in one file. It gives the class `Self`, `Super` and `Class`, and enters it in the
/// factory.
#define PL_CLASS(Name, Base)                                                                                           \
    PL_CLASS_BODY(Name);                                                                                               \
    using Super = Base;                                                                                                \
    static inline const plClassOf<Name> Class                                                                          \
    {                                                                                                                  \
#Name, __FILE__, &Base::Class                                                                                  \
    }

/// The same for a class with a header and a source file, so that its table is compiled once and not by everyone who
/// includes it. The source file says `PL_DEFINE_CLASS`.
#define PL_DECLARE_CLASS(Name, Base)                                                                                   \
    PL_CLASS_BODY(Name);                                                                                               \
    using Super = Base;                                                                                                \
    static const plClassOf<Name> Class

#define PL_DEFINE_CLASS(Name)                                                                                          \
    const plClassOf<Name> Name::Class                                                                                  \
    {                                                                                                                  \
#Name, __FILE__, &Super::Class                                                                                 \
    }
