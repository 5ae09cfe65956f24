/*
 * Ties the loop, stages, input and stores together and publishes the finished host through one
 * global pointer. The free functions for warnings go through that pointer and drop the line when
 * there is no host. Changes of size and activity run as turns of the loop, so its after-event hook
 * follows them.
 */
#include "platform/Host.h"

#include "platform/Files.h"
#include "platform/display/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#if defined(TESSARIND_ALLOCATOR_mimalloc)
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
constexpr double lowestFrameRate = 0.01;
Host* currentHost = nullptr;
} // namespace

// Members are built in the order of their declaration: `input_` needs the loop and the stage, and
// the timer needs `frameRate_`. `currentHost` is still null meanwhile.
Host::Host(Setup setup)
    : loop_(std::move(setup.clock)), device_(setup.device),
      dataFolder_(setup.dataFolder.empty() ? programFolder() : setup.dataFolder), stores_(setup.saveFolder),
      gpuStage_(setup.width, setup.height), stage_(setup.width, setup.height), input_(loop_, stage_),
      frameTimer_(1000 / frameRate_, [this] { enterFrame.emit(); })
{
    currentHost = this;
}

Host::~Host()
{
    // The members are destroyed after this, when `exists()` already answers no.
    currentHost = nullptr;
}

bool Host::exists()
{
    return currentHost != nullptr;
}

Host& Host::current()
{
    if (!currentHost)
        throw std::logic_error("no host is running");
    return *currentHost;
}

void Host::setFrameRate(double framesPerSecond)
{
    // Zero, negative and NaN rates all become 0.01, a period of 100,000 ms, which keeps the
    // division finite.
    frameRate_ = std::max(lowestFrameRate, framesPerSecond);
    frameTimer_.setPeriod(1000 / frameRate_);
}

void Host::resize(int width, int height)
{
    if (width > 0 && height > 0 && (width != stage_.stageWidth() || height != stage_.stageHeight()))
        loop_.dispatch([&] { stage_.resize(width, height); });
}

void Host::setActive(bool active)
{
    // The new state is stored before the listeners run, and repeating the present state emits
    // nothing.
    if (std::exchange(active_, active) != active)
        loop_.dispatch([&] { (active ? activated : deactivated).emit(); });
}

bool Host::draw(Renderer& renderer)
{
    renderer.beginFrame();
    gpuStage_.draw(renderer, {.matrix = gpuStage_.projection()});
    stage_.draw(renderer, {});
    return renderer.endFrame();
}

void warn(const std::string& line)
{
    if (currentHost)
        currentHost->warned.emit(line);
}

void warnOfStore(StoreTrouble trouble, const std::string& line)
{
    // Noted before the warning goes out, so a listener that asks `hadStoreTrouble` already gets
    // yes.
    if (currentHost)
        currentHost->storeTroubles_.insert(trouble);
    warn(line);
}

std::string version()
{
    return TESSARIND_VERSION;
}

std::size_t memoryInUse()
{
#if defined(TESSARIND_ALLOCATOR_mimalloc)
    std::size_t committed = 0;
    mi_process_info(nullptr, nullptr, nullptr, nullptr, nullptr, &committed, nullptr, nullptr);
    return committed;
#elif defined(__GLIBC__)
    const auto heap = mallinfo2();
    // Blocks that were mapped on their own are not part of the first figure, so they are added.
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

void trimMemory()
{
#if defined(TESSARIND_ALLOCATOR_mimalloc)
    mi_collect(true);
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
