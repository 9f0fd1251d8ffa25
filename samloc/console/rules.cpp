#include "samloc/console/rules.h"

void registerSamLocRules(console::Registry&) {}
