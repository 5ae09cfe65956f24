/*
 * Opens the window, its renderer and its cursor, then translates SDL events into calls on the host
 * and its input. Control enters through forward, which sorts events by type and leaves window,
 * mouse, touch and key events to helpers; the pointer helpers convert positions to pixels first.
 * The constructor looks for a touch screen once, and touchScreen_ then settles whether pointers
 * reach the game as touches or as a mouse. Events that may spoil the shown picture make the
 * renderer forget its last frame.
 */
#include "platform/sdl/Window.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

constexpr int linesPerWheelStep = 3;
constexpr SDL_Point smallestWindow{480, 320};
constexpr double mostOfTheScreen = 0.92;

/// The finger that the mouse stands for when the game listens to touch.
constexpr int mouseFinger = -1;

bool isTouchScreen(SDL_TouchID device)
{
    // Touches that SDL makes up from the mouse do not count, nor do trackpads, which are touch
    // devices but not direct ones.
    return device != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

bool hasTouchScreen()
{
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (isTouchScreen(SDL_GetTouchDevice(i)))
            return true;
    }
    return false;
}

/// With neither X nor Wayland to be had, SDL falls back to drawing off screen by itself, and the game would play to
/// nobody. Only someone who asked for that gets it.
void requireDisplay()
{
    const char* const driver = SDL_GetCurrentVideoDriver();
    const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint may be a list of drivers, so naming offscreen anywhere in it counts as asking.
    if (driver && SDL_strcasecmp(driver, "offscreen") == 0 && !(asked && SDL_strcasestr(asked, "offscreen")))
        throw std::runtime_error("there is no display to open a window on (SDL_VIDEODRIVER=offscreen plays unseen)");
}

Sdl<SDL_Window> openWindow(const std::string& title, int width, int height)
{
    requireDisplay();
    double shrink = 1;
    // Both sides shrink by the same factor, which never exceeds 1. A 1600x1200 window on 1920x1080
    // usable points gets min(1, 1.104, 0.828) and opens at 1324x993. If the bounds can't be read,
    // the requested size stands.
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0)
        shrink = std::min({1.0, mostOfTheScreen * screen.w / width, mostOfTheScreen * screen.h / height});
    auto window =
        required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(width * shrink),
                                  int(height * shrink), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window.get(), smallestWindow.x, smallestWindow.y);
    return window;
}

Sdl<SDL_Renderer> openRenderer(SDL_Window* window)
{
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // This throws only when the software renderer fails too.
    return required(accelerated ? accelerated : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

/// 0 for a key without a code.
int keyCodeOf(const SDL_Keysym& pressed)
{
    static constexpr std::pair<SDL_Keycode, int> named[] = {
        {SDLK_BACKSPACE, key::backspace}, {SDLK_TAB, key::tab},           {SDLK_RETURN, key::enter},
        {SDLK_KP_ENTER, key::enter},      {SDLK_ESCAPE, key::escape},     {SDLK_SPACE, key::space},
        {SDLK_PAGEUP, key::pageUp},       {SDLK_PAGEDOWN, key::pageDown}, {SDLK_END, key::end},
        {SDLK_HOME, key::home},           {SDLK_LEFT, key::left},         {SDLK_UP, key::up},
        {SDLK_RIGHT, key::right},         {SDLK_DOWN, key::down},         {SDLK_DELETE, key::del},
        {SDLK_BACKQUOTE, key::backQuote},
    };
    // Not every layout has a back-quote, but every keyboard has the key left of the 1.
    if (pressed.scancode == SDL_SCANCODE_GRAVE)
        return key::backQuote;
    for (const auto& [symbol, code] : named) {
        if (symbol == pressed.sym)
            return code;
    }
    // Letters and digits use their upper-case ASCII value: 'a' (97) gives 65, '1' gives 49, ';'
    // gives 0. The range test comes first because SDL's codes for keys without a character lie far
    // above 127.
    return pressed.sym > 0 && pressed.sym < 128 && SDL_isalnum(pressed.sym) ? SDL_toupper(pressed.sym) : 0;
}

void forwardKey(const SDL_Keysym& pressed, Host& host)
{
    const bool copies = pressed.sym == SDLK_c && (pressed.mod & KMOD_CTRL);
    // An empty selection leaves the clipboard as it was. Copying does not swallow the key, which
    // still goes to the input below.
    if (const std::string selected = copies ? host.stage().selectedText() : ""; !selected.empty())
        SDL_SetClipboardText(selected.c_str());
    if (const int code = keyCodeOf(pressed))
        host.input().keyDown(code);
}

} // namespace

// Members are built in the order of their declaration, so video is started before the window, and
// the window exists before its renderer. Destruction runs the other way, which frees the cursor
// and renderer before the window and shuts video down last.
Window::Window(const std::string& title, int width, int height)
    : window_(openWindow(title, width, height)), sdl_(openRenderer(window_.get())), renderer_(*sdl_),
      handCursor_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)), touchScreen_(hasTouchScreen())
{
    renderer_.drawOnlyChanges(true);
    // The game listens to one kind of pointer. Some systems reveal a touch screen only when it is first touched, too
    // late to choose it, so there a finger works the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, touchScreen_ ? "0" : "1");
    // forwardMouse itself turns the mouse into a finger where that is wanted, so SDL must not send
    // finger events for it as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL keeps the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
}

SDL_Point Window::pixelSize() const
{
    SDL_Point size{};
    SDL_GetRendererOutputSize(sdl_.get(), &size.x, &size.y);
    return size;
}

DeviceFacts Window::deviceFacts() const
{
    DeviceFacts facts{.touchScreen = touchScreen_};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // A failed query, or a density of zero, leaves the default in facts. The value asked for is
    // the horizontal one.
    if (float dpi = 0; SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && dpi > 0)
        facts.dpi = dpi;
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
    }
    return facts;
}

void Window::setIcon(Pixels pixels)
{
    // SDL expects straight alpha. The pixels were passed by value, so the caller's picture keeps
    // its premultiplied form, and they outlive the temporary surface that points into them.
    pixels.unpremultiply();
    SDL_SetWindowIcon(window_.get(), surfaceOver(pixels).get());
}

void Window::showHandCursor(bool hand)
{
    SDL_Cursor* const wanted = hand && handCursor_ ? handCursor_.get() : SDL_GetDefaultCursor();
    // Setting the cursor only when it differs makes repeated calls with the same answer cheap.
    if (wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void Window::forward(const SDL_Event& event, Host& host)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        // Uncovered, moved, resized or shown again: what the window showed may be gone.
        renderer_.forgetShownFrame();
        return forwardWindowEvent(event.window, host);
    case SDL_RENDER_TARGETS_RESET:
        return renderer_.forgetShownFrame();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return host.setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
    // Here the textures themselves are lost, not just the contents of render targets as in the
    // case above, so the renderer has to be told of more than a stale frame.
    case SDL_RENDER_DEVICE_RESET:
        renderer_.forgetShownFrame();
        return renderer_.deviceLost();
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return forwardMouse(event, host.input());
    case SDL_MOUSEWHEEL:
        // Two steps away from the user give 6 lines; towards the user the count is negative.
        return host.input().mouseWheel(event.wheel.y * linesPerWheelStep);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return forwardTouch(event.tfinger, host.input());
    case SDL_TEXTINPUT:
        return host.input().typeText(event.text.text);
    case SDL_KEYDOWN:
        return forwardKey(event.key.keysym, host);
    }
}

void Window::forwardWindowEvent(const SDL_WindowEvent& event, Host& host)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The size in the event is in points, so the size in pixels is asked for instead.
        return host.resize(pixelSize().x, pixelSize().y);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return host.setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return host.setActive(false);
    case SDL_WINDOWEVENT_LEAVE:
        return host.input().mouseLeave();
    }
}

void Window::forwardMouse(const SDL_Event& event, Input& input)
{
    // On a laptop with a touch screen the game listens to touch, so there the mouse acts as a finger.
    if (event.type == SDL_MOUSEMOTION) {
        const Point position = toPixels(event.motion.x, event.motion.y);
        // Motion is passed on with no button held too, so the mouse's finger can move without
        // having begun a touch.
        return touchScreen_ ? input.touchMove(mouseFinger, position) : input.mouseMove(position);
    }
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const Point position = toPixels(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        return touchScreen_ ? input.touchBegin(mouseFinger, position) : input.mouseDown(position);
    return touchScreen_ ? input.touchEnd(mouseFinger, position) : input.mouseUp(position);
}

void Window::forwardTouch(const SDL_TouchFingerEvent& event, Input& input)
{
    // Without a touch screen SDL already turns fingers into mouse events, and forwarding them here
    // would report each touch twice.
    if (!touchScreen_ || !isTouchScreen(event.touchId))
        return;
    const int finger = static_cast<int>(event.fingerId);
    // SDL gives touch positions as fractions of the window: 0.5 across 1600 pixels is 800.
    const Point position{double(event.x) * pixelSize().x, double(event.y) * pixelSize().y};
    if (event.type == SDL_FINGERDOWN)
        input.touchBegin(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        input.touchMove(finger, position);
    else
        input.touchEnd(finger, position);
}

Point Window::toPixels(int x, int y) const
{
    // Starting from 1 keeps the divisions below defined if SDL writes no size. In a window 800
    // points and 1600 pixels wide, x = 100 becomes 200.
    SDL_Point points{1, 1};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    const SDL_Point pixels = pixelSize();
    return {double(x) * pixels.x / points.x, double(y) * pixels.y / points.y};
}

} // namespace platform
