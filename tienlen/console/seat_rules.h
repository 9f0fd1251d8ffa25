#pragma once
#include "console/registry.h"

// Registers the person's selection, the blocking estimate and the computer
// player's decision with the rules console.
void registerTienLenSeatRules(console::Registry& registry);
