#pragma once
#include "console/registry.h"

// The Sâm table's and the person's controls' functions of the rules console
// (registered by registerSamLocRules).
void registerSamLocBanRules(console::Registry& registry);
