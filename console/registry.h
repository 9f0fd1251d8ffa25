#pragma once
// The rules console: every game registers its pure rule functions here under
// (game, fn). A query line is {"game": G, "fn": NAME, "args": {...}}; the answer
// is the function's JSON result, or {"error": "..."}.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace console {

using json = nlohmann::json;

// Thrown by an adapter when its arguments are bad; becomes an {"error"} line.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using RuleFn = std::function<json(const json& args)>;

class Registry {
 public:
  // A function that checks its own argument names.
  void add(const std::string& game, const std::string& fn, RuleFn f);
  // A function that takes only the names listed: a query naming any other
  // argument is refused with the list, so a misspelt name never answers as if
  // that argument were left out.
  void add(const std::string& game, const std::string& fn, std::vector<std::string> takes, RuleFn f);
  bool has(const std::string& game, const std::string& fn) const;
  // The functions registered for a game, by name.
  std::vector<std::string> functions(const std::string& game) const;
  // The argument names a function was registered with (empty when it checks
  // its names itself, or is not registered).
  std::vector<std::string> takes(const std::string& game, const std::string& fn) const;
  // Answers one query (already parsed). Never throws.
  json answer(const json& query) const;
  // Answers one raw text line. Never throws.
  std::string answerLine(const std::string& line) const;

 private:
  struct Entry {
    RuleFn f;
    std::vector<std::string> takes;  // empty: the function checks its names itself
  };
  std::map<std::string, std::map<std::string, Entry>> fns_;
};

// Refuses any argument whose name is not among names, listing them.
void onlyArgs(const json& args, const std::vector<std::string>& names);

// Helpers for adapters: a required argument of a given JSON type.
const json& arg(const json& args, const char* name);
int argInt(const json& args, const char* name);
// Within 64 signed bits: a larger number is refused, never wrapped to a negative one.
long long argInt64(const json& args, const char* name);
bool argBool(const json& args, const char* name);
std::string argString(const json& args, const char* name);

}  // namespace console
