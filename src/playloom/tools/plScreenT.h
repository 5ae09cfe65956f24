#pragma once

#include "playloom/plElement.h"

/// Marks an element that fills the screen. It hears `onShow` and `onHide`.
struct IGUIScreen : ISingleton {};

/// Marks an element that is shown on a screen. It hears `onEnable`, and `onDisable` when a modal widget covers it.
struct IGUIWidget : ISingleton {};

/// Marks an element that disables every widget while it is shown.
struct IGUIModalWidget : ISingleton {};

/// Keeps one screen current, with widgets and at most one modal widget on it.
class plScreenT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plScreenT, plTool);

public:
    static plElement* current();

    /// Only the first element that ever calls this may do so.
    void change(const plClass& screen);

    void show(const plClass& widget);

    void hide() { hide(*element()); }
    void hide(const plClass& widget);
    void hide(plObject& widget);

private:
    bool hasScreenToHideOn() const;
    bool dismiss(plObject& widget);
};
