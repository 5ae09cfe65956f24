#include "playloom/tools/plTimeT.h"

#include "playloom/plElement.h"

plTimeT& plElement::time()
{
    return getTool<plTimeT>("time", -0.12);
}
