/*
 * Keeps a queue of save troubles and shows them one board at a time. Troubles enter it when the
 * curtain has risen, by asking the host about each kind, or at once through `tellNow`; a tap
 * closes the board and brings up the next. `told_` remembers what has been queued, `shown_` what
 * is on the board, and a set `board_.art` means that a board exists, even while the curtain has it
 * detached.
 */
#include "core/flow/SaveNotice.h"

#include "core/profile/Messages.h"
#include "platform/Host.h"

PL_DEFINE_CLASS(SaveNotice);

namespace {

using platform::StoreTrouble;

struct Wording {
    StoreTrouble trouble;
    std::string_view frame;
    std::string_view title;
    std::string_view body;
    /// Another kind of trouble that follows from this one and that its notice tells of already.
    std::optional<StoreTrouble> covers = {};
};

// In the order in which they are told.
constexpr Wording wordings[] = {
    {StoreTrouble::unlocked, "SaveNotice_notKept", "Your progress cannot be kept",
     "The save folder could not be locked against a second copy of the game, so nothing is written and what you do "
     "now is gone when it starts again. Make game.lock there a plain file that the game may open.",
     StoreTrouble::notKept},
    {StoreTrouble::notKept, "SaveNotice_notKept", "Your progress cannot be kept",
     "The game could not write its saves, so what you do from now on will be gone when it starts again. Make room on "
     "the disk, or let the game write to its save folder."},
    {StoreTrouble::setAside, "SaveNotice_setAside", "A damaged save was put aside",
     "It could not be read, so it was moved aside untouched, and its slot starts afresh. Your other saves are as "
     "they were."},
    {StoreTrouble::leftDamaged, "SaveNotice_setAside", "A damaged save was left as it is",
     "It could not be read, and it stays where it was, untouched: nothing is written over it. Its slot starts "
     "afresh, and your other saves are as they were."},
    {StoreTrouble::cannotRead, "SaveNotice_cannotRead", "A save cannot be read",
     "The game was not allowed to read it, ran short of files or memory, or found something other than a file in its "
     "place. It is left as it is, and its profile opens at a start that can read it."},
    {StoreTrouble::notMoved, "SaveNotice_cannotRead", "No new profile was started",
     "The save in its slot holds gold, medals or levels won, and could not be moved aside to make room, so it is left "
     "as it was. Let the game write to its save folder, then try again."},
};

// Each kind passed in needs a row in the table, because the search result is used without a test
// for the end.
const Wording& wordingOf(StoreTrouble trouble)
{
    return *std::ranges::find(wordings, trouble, &Wording::trouble);
}

/// Below the top edge, in the middle of the screen where it is wide enough to clear the readouts of loot and purse
/// in the top right corner, and left of them where it is not.
constexpr double boardCentreY = 150;
constexpr Widget::Size boardSize{1100, 230};
constexpr double cornerReadoutsWidth = 520;
// From the board's centre, on its parchment.
constexpr Widget::Rect titleBox{-300, -84, 800, 56};
constexpr Widget::Rect bodyBox{-300, -30, 800, 100};
constexpr Widget::Rect hintBox{300, 52, 200, 30};

constexpr auto titleLettering = Lettering(40, ink::card).bold().storybook().left().top().shrinking();
constexpr auto bodyLettering = Lettering(25, ink::card).left().top().shrinking();
constexpr auto hintLettering = Lettering(20, ink::card).italic().right().top();

constexpr double openSeconds = 0.3;
/// Loaded with the first screens' art and kept; the splash comes up before it.
constexpr std::string_view atlas = "Popup";

} // namespace

void SaveNotice::onLoadScreenDone()
{
    // Nothing is marked as told before this point, so trouble met during the splash is still
    // reported when a later screen comes up.
    if (!lmGpuTextureLibrary::isLoaded(atlas))
        return;
    // The host is asked first, so a kind enters `told_` only once it has happened, and the
    // insertion lets it through a single time. The order of the table matters too: `unlocked`
    // comes before `notKept` and marks it as told, so the later row is skipped in the same pass.
    for (const Wording& wording : wordings)
        if (platform::Host::current().hadStoreTrouble(wording.trouble) && told_.insert(wording.trouble).second) {
            waiting_.push_back(wording.trouble);
            if (wording.covers)
                told_.insert(*wording.covers);
        }
    // A board that `cover` took off comes back as it was, and new troubles wait behind it until it
    // is tapped.
    if (board_.art)
        board_.attach(layer::gui_popup, layer::input_pop);
    else
        showNext();
}

void SaveNotice::onSceneResize()
{
    if (board_.art)
        place();
}

void SaveNotice::place()
{
    const double visible = Scene::visibleWidth();
    // With 2400 visible, the middle at 1200 is less than 2400 - 520 - 550 = 1330, so the board is
    // centred. With 1920 the limit of 850 wins, and the board's right edge lies at 1400, just
    // where the readouts begin. The two meet at a width of 2140.
    board_.at(std::min(visible / 2, visible - cornerReadoutsWidth - boardSize.width / 2), boardCentreY);
}

void SaveNotice::tellNow(StoreTrouble trouble)
{
    // `told_` is not consulted here, which is what lets these kinds be told again.
    if (!lmGpuTextureLibrary::isLoaded(atlas) || shown_ == trouble ||
        std::ranges::find(waiting_, trouble) != waiting_.end())
        return;
    // Marked all the same, so that the next rise of the curtain does not queue it a second time.
    told_.insert(trouble);
    waiting_.push_back(trouble);
    if (!board_.art)
        showNext();
}

void SaveNotice::cover()
{
    // Only detached: `board_` and `shown_` stay set for the return.
    if (board_.art)
        board_.detach();
}

void SaveNotice::interaction(const plInputBinding&, const plInputEvent&)
{
    playTapSound();
    board_.release();
    // An empty `board_` and `shown_` are what the other methods take as no notice showing, so both
    // are cleared before `showNext` may fill them again.
    board_ = {};
    shown_.reset();
    showNext();
}

void SaveNotice::showNext()
{
    if (waiting_.empty())
        return;
    const StoreTrouble trouble = waiting_.front();
    waiting_.pop_front();
    shown_ = trouble;
    const Wording& wording = wordingOf(trouble);

    board_ = pane().attach(layer::gui_popup, layer::input_pop);
    place();
    picture(atlas, wording.frame).center().attach(*board_.art);
    text(wording.title, titleBox, titleLettering).attach(*board_.art);
    text(wording.body, bodyBox, bodyLettering).attach(*board_.art);
    text("Tap to close", hintBox, hintLettering).attach(*board_.art);
    // The button is as large as the board, so a tap need not hit the hint.
    button("saveNotice", boardSize).center().attach(board_);
    tween().add(*board_.art, "in").scale(0.8, 1, openSeconds, ease::backOut);
}
