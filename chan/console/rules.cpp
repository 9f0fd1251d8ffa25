#include "chan/console/rules.h"

namespace Chan::console_json {
void registerBaiRules(console::Registry& r);
}

void registerChanRules(console::Registry& registry) { Chan::console_json::registerBaiRules(registry); }
