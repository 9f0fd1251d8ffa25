#include "chan/console/rules.h"

void registerChanRules(console::Registry&) {}
