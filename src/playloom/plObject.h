#pragma once

#include "playloom/Messages.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/core/plClass.h"
#include "playloom/core/plDispatcher.h"
#include "playloom/core/plFactory.h"
#include "playloom/core/plHandle.h"
#include "playloom/debug/Log.h"

#include <any>
#include <string>
#include <string_view>

class plNull;

/// The base of everything that the factory makes. An object is owned by its creator and released with it, and it
/// talks to other objects by name.
class plObject {
    PL_CLASS_BODY(plObject);
    static const plClassOf<plObject> Class;

public:
    plObject();
    plObject(const plObject&) = delete;
    plObject& operator=(const plObject&) = delete;
    virtual ~plObject();

    /// Makes an object that this one owns. It may already have released itself by the time it is returned.
    template <class T>
    T& create(const plClassOf<T>& type = T::Class)
    {
        return static_cast<T&>(plFactory::create(type, *this));
    }

    /// `type` must not be null.
    template <class T>
    T& create(plType<T> type)
    {
        return static_cast<T&>(plFactory::create(*type, *this));
    }

    /// Runs `prepare` on the object before its creation callbacks.
    template <class T, class Prepare>
    T& create(plType<T> type, Prepare prepare)
    {
        auto& object = static_cast<T&>(plFactory::obtain(*type));
        prepare(object);
        plFactory::adopt(object, *this);
        return object;
    }

    plObject* create(std::string_view typeName) { return plFactory::create(typeName, *this); }
    static void precache(const plClass& type, int count = 1);

    /// Ends this object and everything that it created. A second call does nothing.
    void release() { plFactory::release(*this); }
    void releaseCreatedObjects(const plClass& ofClass = Class);

    /// True from the moment a release begins.
    bool released() const { return released_; }
    /// Null once the release is complete.
    plObject* creator() const { return creator_; }
    /// The same as `creator`; kept for the interface of the service hooks, though nothing here calls it.
    plObject* that() const { return creator_; }
    const plRoster<plObject*>& createdObjects() const { return created_; }
    void _addResponcibility(plObject& object);
    void _removeResponcibility(plObject& object);

    /// A serial number, given when first asked for and kept through pooling.
    int uid();
    const plClass& type() const { return *class_; }
    std::string_view className() const { return class_->name(); }
    std::string classID() const { return class_->classID(); }
    plLife life() const { return life_; }

    /// This object as a `T`, or null when it is none.
    template <class T>
    T* as()
    {
        return class_->derivesFrom(T::Class) ? static_cast<T*>(this) : nullptr;
    }

    /// Calls one method of this object, if it has it.
    template <class Result, class... Parameters>
    plReply<Result> callMethod(const plSelector<Result(Parameters...)>& name, plArgument<Parameters>... arguments)
    {
        if (const plAnyMethod method = methods_->at(name.slot))
            return name.restore(method)(*this, arguments...);
        return plReply<Result>();
    }

    /// Calls the method on everything that this object created, tools included.
    template <class Result, class... Parameters>
    plReplies<Result> whisper(const plSelector<Result(Parameters...)>& name, plArgument<Parameters>... arguments)
    {
        return plGather<Result>(created_, [&](plObject* child) { return child->callMethod(name, arguments...); });
    }

    /// A whisper for the paths that run every tick, whose receivers must neither create nor release siblings.
    void fastWhisper(const plSelector<void()>& name);

    /// Calls the method on the creator, on everything that the creator created (this object too), and on everything
    /// that this object created.
    template <class Result, class... Parameters>
    plReplies<Result> tell(const plSelector<Result(Parameters...)>& name, plArgument<Parameters>... arguments)
    {
        std::conditional_t<std::is_void_v<Result>, std::nullptr_t, plReplies<Result>> replies{};
        const auto ask = [&](plObject& receiver) {
            if constexpr (std::is_void_v<Result>)
                receiver.callMethod(name, arguments...);
            else if (auto reply = receiver.callMethod(name, arguments...))
                replies.push_back(std::move(*reply));
        };
        if (plObject* const owner = creator_) {
            ask(*owner);
            for (plObject* sibling : owner->created_)
                ask(*sibling);
        }
        for (plObject* child : created_)
            ask(*child);
        return static_cast<plReplies<Result>>(std::move(replies));
    }

    /// Subscribes every broadcast handler of this object's class, behind those who listen already.
    void listen();
    void stopListening();

    template <class Result, class... Parameters>
    static plReplies<Result> shout(const plMessage<Result(Parameters...)>& message, plArgument<Parameters>... arguments)
    {
        return plDispatcher::shout(message, arguments...);
    }

    /// The objects that a shout of the message would reach.
    template <class Signature>
    static std::vector<plObject*> ping(const plMessage<Signature>& message)
    {
        return plGather<plObject*>(plDispatcher::listeners(message.handler),
                                   [](plDispatcher::Listener listener) { return std::optional(listener.object); });
    }

    /// Makes an object only to hear what its `onRequest` answers.
    std::any request(const plClass& type, const std::vector<std::any>& arguments = {});
    std::any request(std::string_view typeName, const std::vector<std::any>& arguments = {});

    /// Empty once the release is complete.
    const plMethodTable& methods() const { return *methods_; }
    /// False once the release is complete. Until then, `released` or not, the object answers.
    bool answers() const;

    /// A pause is not passed on to tools or children.
    PL_METHOD(void, pause)();
    PL_METHOD(void, resume)();
    void togglePause();
    bool paused() const { return paused_; }

    PL_METHOD(void, enable)();
    PL_METHOD(void, disable)();

    /// In [0, below).
    static double rand(double below);
    /// In [from, below).
    static double rand(double from, double below);
    /// From 0 to `most`, both included.
    static int irand(int most);
    static int irand(int least, int most);
    /// In [-spread / 2, spread / 2).
    static double rand2(double spread);

    /// One of the choices, each as likely as the next. There must be one.
    template <class Choices>
    static const auto& pick(const Choices& choices)
    {
        return std::data(choices)[irand(static_cast<int>(std::size(choices)) - 1)];
    }

    template <class... Values>
    static std::string log(const Values&... values)
    {
        return pl::log(values...);
    }

    /// Timing marks for a profiler. Kept for the interface of the service hooks, though nothing here calls them.
    void profileBegin(plName name);
    void profileContinue(plName name);
    void profileEnd(plName name);

    /// `NULL` itself is taken by the standard library. Kept for the interface of the service hooks, though nothing
    /// here calls it.
    static plNull& NULL_OBJECT();

protected:
    virtual void onPreCreate() {}
    virtual void onCreate() {}
    /// The last moment at which tools and children are alive.
    virtual void onPreRelease() {}
    virtual void onRelease() {}
    virtual void onPreRecycle() {}
    virtual void onRecycle() {}

    /// For base classes, which run before the `onPause` and `onResume` of the classes built on them.
    virtual void _onPause() {}
    virtual void _onResume() {}
    PL_METHOD(virtual void, onPause)() {}
    PL_METHOD(virtual void, onResume)() {}
    virtual void onEnable() {}
    virtual void onDisable() {}

    /// The steps of the life cycle. An override adds its own work and runs the base step.
    virtual void _create();
    virtual void _prerelease();
    virtual void _release();
    virtual void _prerecycle();
    virtual void _recycle();

private:
    friend class plFactory;

    void dismantle();
    void leaveCreator();
    double& profileStart(plName name);

    void findAnswerers(std::uint32_t slot);

    // What a tick asks of most objects lies together at the front.
    const plMethodTable* methods_;
    const plClass* class_ = nullptr;
    plObject* creator_ = nullptr;
    bool released_ = true;
    bool paused_ = false;
    bool enabled_ = false;
    /// Which created objects answer the name last fast-whispered, as of the count of changes: most answer nothing on
    /// those paths, and each tick would otherwise look into every one of them. When none does, the whisper reads
    /// nothing beyond these fields.
    bool answeringKnown_ = false;
    /// While a fast whisper walks the list of those who answer, which nothing may then make anew.
    bool fastWhispering_ = false;
    int uid_ = -1;
    /// Counts the changes to `created_`.
    std::uint32_t createdChanges_ = 0;
    std::uint32_t answeringSlot_ = 0;
    std::uint32_t answeringChanges_ = 0;
    /// Null while none has answered.
    std::unique_ptr<std::vector<plObject*>> answerers_;
    plRoster<plObject*> created_;
    plLife life_;
    plTicket createdTicket_{};
    plTicket liveTicket_{};
    plTicket listeningTicket_{};
    std::vector<std::pair<plName, double>> profileStarts_;
};
