#pragma once
#include "console/registry.h"

// Registers this game's rule functions with the rules console.
void registerPhomRules(console::Registry& registry);
