/*
 * Prints a deck's log line to standard error, adding the newline.
 */
#include "cards/bo_bai.h"

#include <cstdio>

namespace cards {

void ghiLenStderr(const char* line) { std::fprintf(stderr, "%s\n", line); }

}  // namespace cards
