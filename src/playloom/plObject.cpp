/*
 * Carries an object through its life: the steps for creation, release and recycling, the list of
 * objects it owns, and calls to others by method name. Release first ends what the object created
 * and its listening, then runs its callback, and only then leaves the creator and swaps the method
 * table for an empty one, from which point it answers nothing. That table's address is the test
 * that listen, pause and enable rely on. The count of changes to the owned list tells fastWhisper
 * when its remembered receivers are stale.
 */
#include "playloom/plObject.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "playloom/core/IAutoRecyclable.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/utils/Numbers.h"
#include "playloom/utils/plNull.h"

const plClassOf<plObject> plObject::Class{"plObject", __FILE__, nullptr};

namespace {
const plMethodTable noMethods;
plAppLocal<int> lastUid;
} // namespace

plObject::plObject() : methods_(&noMethods) {}

plObject::~plObject() = default;

void plObject::precache(const plClass& type, int count)
{
    for (int i = 0; i < count; ++i)
        plFactory::precache(type);
}

void plObject::releaseCreatedObjects(const plClass& ofClass)
{
    for (plObject* child : created_)
        if (child->type().derivesFrom(ofClass))
            child->release();
}

void plObject::_addResponcibility(plObject& object)
{
    // An object has one creator at a time, so the old one must drop it while createdTicket_ still
    // refers to that creator's list.
    if (object.creator_)
        object.creator_->_removeResponcibility(object);
    object.creator_ = this;
    object.createdTicket_ = created_.add(&object);
    ++createdChanges_;
}

void plObject::_removeResponcibility(plObject& object)
{
    if (object.creator_ != this)
        return;
    created_.remove(object.createdTicket_);
    ++createdChanges_;
    object.creator_ = nullptr;
}

int plObject::uid()
{
    if (uid_ < 0)
        uid_ = ++*lastUid;
    return uid_;
}

void plObject::findAnswerers(std::uint32_t slot)
{
    // Emptied but not freed, so a later search can reuse the storage; the list stays null until
    // some child answers.
    if (answerers_)
        answerers_->clear();
    for (plObject* child : created_)
        if (child->methods_->at(slot)) {
            if (!answerers_)
                answerers_ = std::make_unique<std::vector<plObject*>>();
            answerers_->push_back(child);
        }
    answeringKnown_ = true;
    answeringSlot_ = slot;
    answeringChanges_ = createdChanges_;
}

void plObject::fastWhisper(const plSelector<void()>& name)
{
    // A receiver that fast-whispers to its own creator in turn is heard as by a plain whisper, so that the walk it
    // broke into goes on with the list that it had.
    if (fastWhispering_) {
        whisper(name);
        return;
    }
    if (!answeringKnown_ || answeringSlot_ != name.slot || answeringChanges_ != createdChanges_)
        findAnswerers(name.slot);
    if (!answerers_)
        return;
    const std::uint32_t before = createdChanges_;
    fastWhispering_ = true;
    // Clears the flag even when a receiver throws; otherwise each later fast whisper would fall
    // back to the plain one.
    const struct Done {
        bool& whispering;
        ~Done() { whispering = false; }
    } done{fastWhispering_};
    // A receiver that breaks the rule may release a sibling, which is then passed over.
    for (plObject* const child : *answerers_)
        if (createdChanges_ == before || child->creator_ == this)
            child->callMethod(name);
    if (createdChanges_ != before)
        log("you used fastWhipser when you should have used whisper");
}

void plObject::listen()
{
    if (listeningTicket_ == plTicket{} && answers())
        listeningTicket_ = plDispatcher::subscribe(*this, *methods_);
}

void plObject::stopListening()
{
    if (listeningTicket_ != plTicket{})
        plDispatcher::unsubscribe(std::exchange(listeningTicket_, {}), *methods_);
}

std::any plObject::request(const plClass& type, const std::vector<std::any>& arguments)
{
    plObject& respondent = plFactory::create(type, *this);
    auto answer = respondent.callMethod(msg::onRequest, *this, arguments);
    respondent.release();
    return answer ? std::move(*answer) : std::any{};
}

std::any plObject::request(std::string_view typeName, const std::vector<std::any>& arguments)
{
    const plClass* type = plFactory::STYPE(typeName);
    return type && type->constructible() ? request(*type, arguments) : std::any{};
}

bool plObject::answers() const
{
    return methods_ != &noMethods;
}

void plObject::pause()
{
    if (paused_ || !answers())
        return;
    // Set before the callbacks, so a pause called from within them returns at once.
    paused_ = true;
    _onPause();
    callMethod(msg::onPause);
}

void plObject::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    _onResume();
    callMethod(msg::onResume);
}

void plObject::togglePause()
{
    paused_ ? resume() : pause();
}

void plObject::enable()
{
    // The flag changes even when the object no longer answers; only the callback is left out.
    if (!std::exchange(enabled_, true) && answers())
        onEnable();
}

void plObject::disable()
{
    if (std::exchange(enabled_, false) && answers())
        onDisable();
}

double plObject::rand(double below)
{
    return platform::random() * below;
}

double plObject::rand(double from, double below)
{
    return from + rand(below - from);
}

int plObject::irand(int most)
{
    return irand(0, most);
}

int plObject::irand(int least, int most)
{
    // For irand(1, 6) rand gives [0, 6), the floor 0 to 5 and the sum 1 to 6. The 1.0 makes the
    // sum a double, so the largest int as most does not overflow.
    return pl::toWhole(least + std::floor(rand(most + 1.0 - least)));
}

double plObject::rand2(double spread)
{
    return spread * (platform::random() - 0.5);
}

double& plObject::profileStart(plName name)
{
    for (auto& [other, start] : profileStarts_)
        if (other == name)
            return start;
    // An unknown name starts now, so profileEnd or profileContinue without a begin logs about 0.
    return profileStarts_.emplace_back(name, platform::now()).second;
}

void plObject::profileBegin(plName name)
{
    profileStart(name) = platform::now();
}

void plObject::profileContinue(plName name)
{
    log(name, std::floor(platform::now() - profileStart(name)), "milliseconds");
    profileBegin(name);
}

void plObject::profileEnd(plName name)
{
    log(name, std::floor(platform::now() - profileStart(name)));
    std::erase_if(profileStarts_, [name](const auto& timer) { return timer.first == name; });
}

plNull& plObject::NULL_OBJECT()
{
    return plNull::instance();
}

void plObject::_create()
{
    released_ = false;
    plFactory::add(*this);
    // Taken before the creation callbacks, so that recycling brings back the state from before
    // they ran.
    if (type().autoRecycled())
        dynamic_cast<IAutoRecyclable&>(*this).takeSnapshot(type());
    onPreCreate();
    // onPreCreate may have released the object already.
    if (!released_)
        onCreate();
}

void plObject::_prerelease()
{
    onPreRelease();
}

void plObject::_release()
{
    dismantle();
    onRelease();
    leaveCreator();
}

void plObject::_prerecycle()
{
    onPreRecycle();
}

void plObject::_recycle()
{
    dismantle();
    onRecycle();
    // Comes after onRecycle, which still sees the values that the object ended with.
    if (type().autoRecycled())
        dynamic_cast<IAutoRecyclable&>(*this).restoreSnapshot(type());
    leaveCreator();
}

void plObject::dismantle()
{
    releaseCreatedObjects();
    stopListening();
    plFactory::endLife(*this);
}

void plObject::leaveCreator()
{
    // Needed a second time, since the object still answers during onRelease or onRecycle and may
    // have called listen again.
    stopListening();
    creator_->_removeResponcibility(*this);
    paused_ = false;
    // Comes last, because stopListening needs the class's own table to unsubscribe with.
    methods_ = &noMethods;
}
