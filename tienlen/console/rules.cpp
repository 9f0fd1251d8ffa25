#include "tienlen/console/rules.h"

void registerTienLenRules(console::Registry&) {}
