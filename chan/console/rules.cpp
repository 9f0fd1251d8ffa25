/*
 * Registers this game's three groups of rule functions on one registry.
 */
#include "chan/console/rules.h"

void registerChanRules(console::Registry& registry) {
  Chan::console_json::registerBaiRules(registry);
  Chan::console_json::registerURules(registry);
  Chan::console_json::registerMayRules(registry);
}
