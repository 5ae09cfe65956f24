/*
 * Turns uniform random draws into delays, volleys and decisions to shoot.
 */
#include "game/enemies/Odds.h"

#include "playloom/core/plReplay.h"
#include "playloom/plObject.h"

double Between::draw() const
{
    return from == below ? from : plObject::rand(from, below);
}

const Volleys::DelaysMs& Volleys::draw() const
{
    const double drawn = plObject::rand(1);
    if (drawn <= upTo.bound)
        return upTo.delaysMs;
    return drawn >= from.bound ? from.delaysMs : otherwise;
}

bool ShotChances::roll() const
{
    // Only startOver may pass a spent table, where the remainder wraps the index: with five
    // chances, a count of 5 reads entry 0.
    if (shotsFired_ >= table_.size() && atEnd_ != AtEnd::startOver)
        return atEnd_ == AtEnd::keepLast && plObject::rand(1) < table_.back();
    return plObject::rand(1) < table_[shotsFired_ % table_.size()];
}

void ShotChances::countShot()
{
    if (!plReplay::running())
        ++shotsFired_;
}
