#pragma once

#include "game/Messages.h"

/// One aspect of a level element, made on first use and released with it. A component tells its element, and the
/// element's other components, what happens to it.
class LevelComponent : public plElement, public IRecyclable {
    PL_DECLARE_CLASS(LevelComponent, plElement);

public:
    LevelElement& element() const { return *element_; }

protected:
    void onPreCreate() override;

private:
    LevelElement* element_ = nullptr;
};
