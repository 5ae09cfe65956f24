#pragma once

#include "core/ui/Card.h"

/// A card that shows a battle's news, one item after another.
class NewsCard : public Card {
    PL_DECLARE_CLASS(NewsCard, Card);

public:
    /// Fills the card and opens it. One that is open changes in place.
    void setup(std::string_view id);
    /// Its buttons go dead at once, since the battle runs again while it shrinks.
    void hidePop();

protected:
    void buildNewsCard(Point exitCorner);
    virtual void fill(std::string_view id) = 0;
};
