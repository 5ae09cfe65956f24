#include "gui/modal/unlockPopupQueue.h"

#include "gui/modal/UnlockPop.h"

PL_DEFINE_CLASS(unlockPopupQueue);

void unlockPopupQueue::add(const UnlockedItem& item)
{
    items_.push_back(item);
    if (const auto atlas = UnlockPop::atlasOf(item); lmGpuTextureLibrary::isRegistered(atlas))
        lmGpuTextureLibrary::loadTexture(atlas);
}

void unlockPopupQueue::onShow()
{
    shout(msg::PopPause);
    onShowNextUnlockPop();
}

void unlockPopupQueue::onShowNextUnlockPop()
{
    if (next_ < items_.size()) {
        releaseCreatedObjects(UnlockPop::Class);
        return gob<UnlockPop>("unlockPop").setup(items_[next_++]);
    }
    if (auto* last = link().get<UnlockPop>("unlockPop"))
        last->hidePop();
    shout(msg::HideUnlockPop);
    shout(msg::PopResume);
}

void unlockPopupQueue::onRelease()
{
    for (const UnlockedItem& item : items_)
        lmGpuTextureLibrary::unloadTexture(UnlockPop::atlasOf(item));
}
