/*
 * Shows the added items one card at a time over a veil. Showing the queue shouts `PopPause` and
 * opens the first card, and each card that closes calls for the next. After the last one the veil
 * fades out and `PopResume` follows.
 */
#include "gui/modal/unlockPopupQueue.h"

#include "gui/modal/UnlockPop.h"

PL_DEFINE_CLASS(unlockPopupQueue);

namespace {

/// The veil lies over the results sheet, whose panel is centred on the screen.
constexpr double veilY = Scene::SCENE_HEIGHT / 2;
constexpr double veilFadeSeconds = 0.5;

} // namespace

void unlockPopupQueue::add(const UnlockedItem& item)
{
    items_.push_back(item);
    if (const auto atlas = UnlockPop::atlasOf(item); lmGpuTextureLibrary::isRegistered(atlas))
        lmGpuTextureLibrary::loadTexture(atlas);
}

void unlockPopupQueue::onShow()
{
    auto& sheet = scene().createGpuTransformNode("veil").at(0, veilY).attach(layer::gui_front);
    pin(sheet, Side::middle);
    veil_ = &picture("victory", "unlock_veil").center().attach(sheet);
    tween().add(*veil_, "veil").alpha(0, 1, veilFadeSeconds);
    shout(msg::PopPause);
    onShowNextUnlockPop();
}

void unlockPopupQueue::onShowNextUnlockPop()
{
    if (next_ < items_.size()) {
        // `setup` adds its pieces to a new card, so the previous card has to go first.
        releaseCreatedObjects(UnlockPop::Class);
        return gob<UnlockPop>("unlockPop").setup(items_[next_++]);
    }
    // There is no card here if the queue was shown empty.
    if (auto* last = link().get<UnlockPop>("unlockPop"))
        last->hidePop();
    // Starts from the present alpha, so a veil still fading in does not jump.
    if (veil_)
        tween().add(*veil_, "veil").alpha(veil_->alpha(), 0, veilFadeSeconds);
    shout(msg::HideUnlockPop);
    shout(msg::PopResume);
}

void unlockPopupQueue::onRelease()
{
    for (const UnlockedItem& item : items_)
        lmGpuTextureLibrary::unloadTexture(UnlockPop::atlasOf(item));
}
