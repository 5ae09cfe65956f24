/*
 * Publishes the globals that depend on the device, then follows the host's activation signals.
 * Creation sets the debug flags, starts analytics and picks touch or mouse; with touch, the
 * stage's events also feed the console gesture. Deactivation shouts `SuspendPauseGame`, slows the
 * frames and tells the sound library, and activation reverses the last two and shouts `AppResume`.
 */
#include "core/Settings.h"

#include "core/sound/SoundLibrary.h"
#include "platform/Host.h"
#include "playloom/externals/ServiceHooks.h"

PL_DEFINE_CLASS(Settings);

namespace {
constexpr double foregroundFps = 30;
constexpr double backgroundFps = 1;
} // namespace

void Settings::onCreate()
{
    listen();
    globals().set(key::bottomlessHealth, false);
    globals().set(key::drawDebug, false);
    startAnalytics();

    auto& host = platform::Host::current();
    host.setKeepAwake(true);
    globals().set(key::savePath, "com.kelvorn.tessarind.r1");
    chooseInput();
    hooks_.push_back(host.deactivated.connect([this] { enterBackground(); }));
    hooks_.push_back(host.activated.connect([this] { leaveBackground(); }));
}

void Settings::startAnalytics()
{
    const std::string version = platform::version();
    // An empty version changes only the log line; analytics starts with it either way.
    if (version.empty())
        log("Local Test Auto Versioning Not Supported");
    else
        log("[TZ] version", version);
    flurry().start(TESSARIND_ANALYTICS_KEY, version);
}

void Settings::chooseInput()
{
    auto& host = platform::Host::current();
    if (!host.device().touchScreen) {
        globals().set(key::MOUSE, true);
        return;
    }
    globals().set(key::TOUCH, true);
    using enum platform::PointerEventType;
    hooks_.push_back(host.stage().listen(touchBegin, [this](const auto&) { gesture_.fingerDown(); }));
    hooks_.push_back(host.stage().listen(touchEnd, [this](const auto&) { gesture_.fingerUp(); }));
}

void Settings::enterBackground()
{
    shout(msg::SuspendPauseGame);
    platform::Host::current().setFrameRate(backgroundFps);
    // The launcher creates this service before the sound library, so the pointer is tested before
    // use.
    if (SoundLibrary* library = globals().get(key::soundLibrary))
        library->setInBackground(true);
}

void Settings::leaveBackground()
{
    // The library is switched back before `AppResume` goes out, so listeners to that shout run
    // after it.
    if (SoundLibrary* library = globals().get(key::soundLibrary))
        library->setInBackground(false);
    shout(msg::AppResume);
    platform::Host::current().setFrameRate(foregroundFps);
}
