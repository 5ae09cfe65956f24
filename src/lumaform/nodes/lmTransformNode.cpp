/*
 * Registers the class, whose container is made in the header.
 */
#include "lumaform/nodes/lmTransformNode.h"

PL_DEFINE_CLASS(lmTransformNode);
