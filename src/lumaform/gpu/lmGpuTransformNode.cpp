/*
 * Holds only the class definition, since the node's one method is inline.
 */
#include "lumaform/gpu/lmGpuTransformNode.h"

PL_DEFINE_CLASS(lmGpuTransformNode);
