#pragma once
#include "console/registry.h"

// Registers the settlement of a game (the thối count, the payouts of a game
// ended by play and of an instant win) with the rules console.
void registerTienLenTableRules(console::Registry& registry);
