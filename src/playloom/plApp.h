#pragma once

#include "platform/Signal.h"
#include "playloom/plObject.h"

/// The application root. It starts the clocks and the scenes, and owns whatever has no other owner. There is one at
/// a time; when it is destroyed, every managed object is freed and every `plAppLocal` starts afresh.
class plApp {
public:
    /// Starts the clocks. Throws when there is a root already.
    plApp();
    plApp(const plApp&) = delete;
    plApp& operator=(const plApp&) = delete;
    virtual ~plApp();

    static plApp* that() { return that_; }

    /// Brings up the scenes and the console. `onCreate` follows once the GPU display list runs.
    void start();
    static void gpuReady();

    template <class T>
    static T& create(const plClassOf<T>& type = T::Class)
    {
        return plFactory::root().create(type);
    }

    static plObject* create(std::string_view typeName) { return plFactory::root().create(typeName); }
    static void releaseCreatedObjects(const plClass& ofClass = plObject::Class);

protected:
    virtual void onSetup() {}
    virtual void onCreate() {}

private:
    static inline plApp* that_ = nullptr;

    platform::Subscription platformWarnings_;
};
