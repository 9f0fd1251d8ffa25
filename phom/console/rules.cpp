#include "phom/console/rules.h"

void registerPhomRules(console::Registry&) {}
