#pragma once
#include "console/registry.h"

// Registers this game's rule functions with the rules console.
void registerChanRules(console::Registry& registry);

namespace Chan::console_json {
// Its two halves: the deck, the deal, the pairs, eating and discarding; and
// the winning hands with their scores.
void registerBaiRules(console::Registry& r);
void registerURules(console::Registry& r);
}  // namespace Chan::console_json
