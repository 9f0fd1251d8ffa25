#pragma once
#include "console/registry.h"

// Registers this game's rule functions with the rules console.
void registerChanRules(console::Registry& registry);

namespace Chan::console_json {
// Its parts: the deck, the deal, the pairs, eating and discarding; the
// winning hands with their scores; the computer player and the table.
void registerBaiRules(console::Registry& r);
void registerURules(console::Registry& r);
void registerMayRules(console::Registry& r);
}  // namespace Chan::console_json
