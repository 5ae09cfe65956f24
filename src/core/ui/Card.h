#pragma once

#include "core/ui/Widget.h"

/// A modal parchment card that scales in and out. Its two buttons, "okay" and "exit", come to `interaction`; their hit
/// areas do not scale, so they answer from the moment that the card opens.
class Card : public Widget {
    PL_DECLARE_CLASS(Card, Widget);

protected:
    struct Layout {
        /// From the middle of the screen's top edge.
        Point centre;
        /// The top-left corners of the buttons, from the centre.
        Point okay;
        Point exit;
        plName artLayer = layer::gui_front;
        plName inputLayer = layer::input_pop;
        /// For a card on the width-fit layers, whose middle does not move with the window.
        bool widthFit = false;
    };

    static constexpr Size okaySize{250, 90};
    static constexpr Size exitSize{92, 84};

    /// Makes the blank card, closed.
    void buildCard(const Layout& layout);
    /// What the card's contents are attached to, measured from its centre.
    lmGpuSceneNode& face() const { return *card_.art; }

    /// Scales in from the present size, so a card that is open stays as it is and one that is closing comes back.
    void open();
    /// Ends with `onClosed`, unless another `open` or `close` comes first.
    void close() { closeFrom(face().scaleX()); }
    void closeFrom(double scale);
    void disableButtons() { card_.input->detach(); }
    /// Takes the card off the screen at once.
    void putAway() { card_.detach(); }

    virtual void onClosed() { putAway(); }
    PL_METHOD(virtual void, onTweenEnd)(const plTweenEnd& end);

private:
    void scaleTo(double from, double to, double seconds, plEasing easing);

    Layout layout_;
    Control card_;
};
