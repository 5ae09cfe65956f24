/*
 * Gives each element access to its clock tool under the name "time".
 */
#include "playloom/tools/plTimeT.h"

#include "playloom/plElement.h"

PL_DEFINE_CLASS(plTimeT);

plTimeT& plElement::time()
{
    return getTool<plTimeT>("time", -0.12);
}
