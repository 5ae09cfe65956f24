/*
 * Counts the live scopes, so nested replays end only with the outermost one.
 */
#include "playloom/core/plReplay.h"

#include "playloom/core/plAppLocal.h"

namespace {
plAppLocal<int> depth;
}

plReplay::Scope::Scope()
{
    ++*depth;
}

plReplay::Scope::~Scope()
{
    --*depth;
}

bool plReplay::running()
{
    return *depth > 0;
}
