#include "gui/Messages.h"
