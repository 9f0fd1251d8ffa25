#pragma once
// The rules console: every game registers its pure rule functions here under
// (game, fn). A query line is {"game": G, "fn": NAME, "args": {...}}; the answer
// is the function's JSON result, or {"error": "..."}.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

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
  void add(const std::string& game, const std::string& fn, RuleFn f);
  bool has(const std::string& game, const std::string& fn) const;
  // Answers one query (already parsed). Never throws.
  json answer(const json& query) const;
  // Answers one raw text line. Never throws.
  std::string answerLine(const std::string& line) const;

 private:
  std::map<std::string, std::map<std::string, RuleFn>> fns_;
};

// Helpers for adapters: a required argument of a given JSON type.
const json& arg(const json& args, const char* name);
int argInt(const json& args, const char* name);
long long argInt64(const json& args, const char* name);
bool argBool(const json& args, const char* name);
std::string argString(const json& args, const char* name);

}  // namespace console
