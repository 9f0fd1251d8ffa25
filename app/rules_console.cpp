/*
 * Answers rule queries as a line-by-line filter: the four games register their rules in one
 * registry, which then answers each non-blank line until the input ends.
 */
#include <iostream>
#include <string>

#include "app/verbs.h"
#include "chan/console/rules.h"
#include "phom/console/rules.h"
#include "samloc/console/rules.h"
#include "tienlen/console/rules.h"

namespace app {

int rulesConsole(std::istream& in, std::ostream& out) {
  console::Registry registry;
  registerTienLenRules(registry);
  registerSamLocRules(registry);
  registerPhomRules(registry);
  registerChanRules(registry);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed after each answer, so a program on a pipe can wait for it before sending its next
    // query.
    out << registry.answerLine(line) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace app
