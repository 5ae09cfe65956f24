// Compiles as it stands. With MISTAKE set to a number, it makes that one mistake and must not compile.
#include "core/profile/SaveKeys.h"
#include "playloom/plElement.h"

namespace msg {
PL_MESSAGE(Feed, void(int portions));
}
namespace key {
plGlobal<double> appetite{"appetite"};
}

class Drake : public plElement {
    PL_CLASS(Drake, plElement);

#if MISTAKE == 1
    PL_METHOD(void, onFead)(int) {}
#elif MISTAKE == 2
    PL_METHOD(void, onFeed)(double) {}
#elif MISTAKE == 3
    PL_METHOD(void, onFeed)(int, int) {}
#elif MISTAKE == 4
    PL_METHOD(void, $idle_onEntre)() {}
#elif MISTAKE == 5
    void onCraete() override {}
#elif MISTAKE == 13
    // Its message is declared in game/Messages.h, which is not included here.
    PL_METHOD(void, onCreatureMoving)() {}
#else
    PL_METHOD(void, onFeed)(int) {}
    PL_METHOD(void, $idle_onEnter)() {}
#endif

    void yawn()
    {
#if MISTAKE == 6
        shout(msg::Fead, 1);
#elif MISTAKE == 7
        shout(msg::Feed, "hay");
#elif MISTAKE == 8
        globals().set(key::apetite, 1);
#elif MISTAKE == 9
        action().delayMS(100, &Self::yarn);
#else
        shout(msg::Feed, 1);
        globals().set(key::appetite, 1);
        action().delayMS(100, &Self::yawn);
#endif
    }
};

// A slot's store is read and written through the keys that declare its layout.
inline void rememberTheTips(const plRecord& slot)
{
#if MISTAKE == 10
    slot[saved::settings].set(saved::skipTip, false);
#elif MISTAKE == 11
    slot[saved::settings].set(saved::skipTips, "no");
#elif MISTAKE == 12
    slot[saved::setings].set(saved::skipTips, false);
#else
    slot[saved::settings].set(saved::skipTips, false);
#endif
}
