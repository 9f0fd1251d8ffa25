#pragma once
#include "console/registry.h"

// Registers the table's own rules (the chop points of a round, who plays
// next, the four consecutive pairs coming back, the smallest hand, the
// low-purse check) and the exchange's chance and lead with the rules console.
void registerTienLenBanRules(console::Registry& registry);
