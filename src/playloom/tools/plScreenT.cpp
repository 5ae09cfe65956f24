/*
 * Switches the application between screens and puts widgets on the current one. Every instance
 * works on one shared record of the controlling element, the current screen and the modal widget.
 * `change` hides the previous screen before the next is shown, while `show` and `hide` only log
 * when there is no screen. Plain widgets get a common tag, through which a modal widget disables
 * and enables them together.
 */
#include "playloom/tools/plScreenT.h"

#include "playloom/tools/plTagT.h"

PL_DEFINE_CLASS(plScreenT);

namespace {

constexpr plName widgetTag = "widget";

struct Screens {
    /// Set for good by the first change, also if that element is released later.
    std::optional<plHandle<plElement>> controller;
    plHandle<plElement> current;
    plHandle<plElement> modal;
};

plAppLocal<Screens> screens;

/// The object as an element, if it is one and carries the marker.
template <class Marker>
plElement* marked(plObject& object)
{
    return dynamic_cast<Marker*>(&object) ? object.as<plElement>() : nullptr;
}

void releaseModal()
{
    // The handle is emptied before the release, so code that the release runs finds no modal
    // widget.
    if (plElement* modal = std::exchange(screens->modal, {}))
        modal->release();
}

std::string printed(std::string_view kind, const plClass& type)
{
    return "[" + std::string(kind) + " " + std::string(type.name()) + "]";
}

} // namespace

plScreenT& plElement::screen()
{
    return getTool<plScreenT>("screen", -0.53);
}

plElement* plScreenT::current()
{
    return screens->current;
}

void plScreenT::change(const plClass& screen)
{
    // The optional is tested, not the handle in it, so a controller that was released still counts
    // as set and no other element takes over.
    if (!screens->controller)
        screens->controller = element();
    if (screens->controller->get() != element()) {
        log("Error: you are attempting a screen change with a class other than your screen controller");
        return;
    }

    plObject& made = plFactory::create(screen, *this);
    plElement* const next = marked<IGUIScreen>(made);
    if (!next)
        return made.release();
    if (plElement* previous = current()) {
        previous->hide();
        releaseModal();
    }
    // Set before `show`, so that code run by it can already put widgets on the new screen.
    screens->current = next;
    next->show();
}

void plScreenT::show(const plClass& widget)
{
    if (!current()) {
        log("Error: you cannot show anything until there is a screen to show it on");
        return;
    }

    plObject& made = plFactory::create(widget, *this);
    if (plElement* plain = marked<IGUIWidget>(made)) {
        plain->enable();
        plain->tag().add(widgetTag);
    } else if (plElement* modal = marked<IGUIModalWidget>(made)) {
        // The factory may answer the modal widget that is already up. Going on would release that
        // very widget and then keep it as the modal one.
        if (modal == screens->modal)
            return;
        plTagT::announce(widgetTag, msg::disable);
        releaseModal();
        screens->modal = modal;
    } else {
        made.release();
        log("Error: you cannot show a", printed("class", widget));
    }
}

void plScreenT::hide(const plClass& widget)
{
    if (!hasScreenToHideOn())
        return;
    plObject& made = plFactory::create(widget, *this);
    if (!dismiss(made)) {
        made.release();
        log("Error: you cannot hide a", printed("class", widget));
    }
}

void plScreenT::hide(plObject& widget)
{
    // Without a screen the left side has already logged, and the short circuit keeps out a second
    // error.
    if (hasScreenToHideOn() && !dismiss(widget))
        log("Error: you cannot hide a", printed("object", widget.type()));
}

bool plScreenT::hasScreenToHideOn() const
{
    if (!current())
        log("Error: you cannot hide anything if there is no screen");
    return current() != nullptr;
}

/// Answers whether it is a widget of either kind.
bool plScreenT::dismiss(plObject& widget)
{
    if (marked<IGUIWidget>(widget)) {
        widget.release();
        return true;
    }
    // Identity decides here, not the marker: a modal widget other than the one shown leaves the
    // tagged widgets as they are.
    if (&widget == screens->modal.get()) {
        plTagT::announce(widgetTag, msg::enable);
        releaseModal();
    }
    return marked<IGUIModalWidget>(widget) != nullptr;
}
