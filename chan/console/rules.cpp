#include "chan/console/rules.h"

namespace Chan::console_json {
void registerBaiRules(console::Registry& r);
void registerURules(console::Registry& r);
void registerMayRules(console::Registry& r);
}  // namespace Chan::console_json

void registerChanRules(console::Registry& registry) {
  Chan::console_json::registerBaiRules(registry);
  Chan::console_json::registerURules(registry);
  Chan::console_json::registerMayRules(registry);
}
