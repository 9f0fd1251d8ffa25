/*
 * Keeps rule functions in a two-level map, game then function name, and turns JSON queries into
 * JSON answers. Registration fills the map; the const methods only look things up in it. A text
 * line passes a nesting check, is parsed, and goes to answer(), which validates the envelope,
 * finds the entry, checks argument names if the entry lists them, and calls the rule. The arg
 * helpers throw BadInput when an argument is missing or has the wrong type, and answer() turns
 * that into an error object.
 */
#include "console/registry.h"

namespace console {

void Registry::add(const std::string& game, const std::string& fn, RuleFn f) {
  // Registering the same pair again replaces the earlier entry. The empty list switches off the
  // name check in answer().
  fns_[game][fn] = Entry{std::move(f), {}};
}

void Registry::add(const std::string& game, const std::string& fn, std::vector<std::string> takes, RuleFn f) {
  fns_[game][fn] = Entry{std::move(f), std::move(takes)};
}

std::vector<std::string> Registry::functions(const std::string& game) const {
  std::vector<std::string> out;
  if (auto g = fns_.find(game); g != fns_.end())
    for (const auto& [name, e] : g->second) out.push_back(name);
  return out;
}

std::vector<std::string> Registry::takes(const std::string& game, const std::string& fn) const {
  auto g = fns_.find(game);
  if (g == fns_.end()) return {};
  auto f = g->second.find(fn);
  return f == g->second.end() ? std::vector<std::string>{} : f->second.takes;
}

void onlyArgs(const json& args, const std::vector<std::string>& names) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    bool known = false;
    // An empty args object passes, since missing arguments are left for arg() to report.
    for (const std::string& n : names) known = known || it.key() == n;
    if (known) continue;
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    // Dumping the name quotes and escapes it; the replace handler keeps invalid UTF-8 from
    // throwing here.
    const std::string name = json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace);
    throw BadInput("unknown argument " + name + " (this function takes: " + list + ")");
  }
}

bool Registry::has(const std::string& game, const std::string& fn) const {
  auto g = fns_.find(game);
  return g != fns_.end() && g->second.count(fn) > 0;
}

json Registry::answer(const json& query) const {
  // The specific handlers must precede std::exception, their common base, or their messages would
  // get the "failed: " prefix.
  try {
    if (!query.is_object()) return {{"error", "a query must be a JSON object"}};
    // contains() has to come first: operator[] on a const object requires the key to exist.
    if (!query.contains("game") || !query["game"].is_string())
      return {{"error", "missing text field \"game\""}};
    if (!query.contains("fn") || !query["fn"].is_string())
      return {{"error", "missing text field \"fn\""}};
    const std::string game = query["game"];
    const std::string fn = query["fn"];
    auto g = fns_.find(game);
    if (g == fns_.end()) return {{"error", "unknown game \"" + game + "\""}};
    auto f = g->second.find(fn);
    if (f == g->second.end())
      return {{"error", "unknown function \"" + fn + "\" for game \"" + game + "\""}};
    // Without "args" the rule still receives an empty object, never null.
    json args = json::object();
    if (query.contains("args")) {
      if (!query["args"].is_object()) return {{"error", "\"args\" must be an object"}};
      args = query["args"];
    }
    if (!f->second.takes.empty()) onlyArgs(args, f->second.takes);
    return f->second.f(args);
  } catch (const BadInput& e) {
    return {{"error", e.what()}};
  } catch (const json::exception& e) {
    return {{"error", std::string("bad argument: ") + e.what()}};
  } catch (const std::exception& e) {
    return {{"error", std::string("failed: ") + e.what()}};
  }
}

namespace {
// No rule takes more than a few levels of lists; a line nested deeper is refused before
// parsing, so copying or walking the value can never exhaust the stack.
constexpr int kMaxDepth = 32;

bool nestedTooDeeply(const std::string& line) {
  int depth = 0;
  bool inText = false, escaped = false;
  for (char c : line) {
    if (inText) {
      // The character after a backslash is skipped, so an escaped quote does not end the text and
      // brackets inside texts are not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // 32 open levels pass and the 33rd is refused. Depth drops below zero only on a line such as
      // "]", which the parser rejects anyway.
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}
}  // namespace

std::string Registry::answerLine(const std::string& line) const {
  if (nestedTooDeeply(line)) return json{{"error", "the query is nested too deeply"}}.dump();
  json q;
  try {
    q = json::parse(line);
  } catch (const json::exception&) {
    return json{{"error", "not a JSON line"}}.dump();
  }
  // Indent -1 keeps the answer on one line. This dump is outside the try block, so a rule's
  // invalid UTF-8 is replaced rather than thrown on.
  return answer(q).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The result refers into args, so args must outlive it. A null value counts as present.
const json& arg(const json& args, const char* name) {
  if (!args.contains(name)) throw BadInput(std::string("missing argument \"") + name + "\"");
  return args[name];
}

int argInt(const json& args, const char* name) {
  const json& v = arg(args, name);
  if (!v.is_number_integer()) throw BadInput(std::string("\"") + name + "\" must be an integer");
  long long x = v.get<long long>();
  if (x < INT32_MIN || x > INT32_MAX) throw BadInput(std::string("\"") + name + "\" is out of range");
  return static_cast<int>(x);
}

long long argInt64(const json& args, const char* name) {
  const json& v = arg(args, name);
  if (!v.is_number_integer()) throw BadInput(std::string("\"") + name + "\" must be an integer");
  // The parser stores non-negative integers as unsigned, so the limit is tested before converting:
  // 9223372036854775808 is refused here, while -5 is signed and skips the test.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(INT64_MAX))
    throw BadInput(std::string("\"") + name + "\" is out of range (at most 9223372036854775807)");
  return v.get<long long>();
}

bool argBool(const json& args, const char* name) {
  const json& v = arg(args, name);
  if (!v.is_boolean()) throw BadInput(std::string("\"") + name + "\" must be true or false");
  return v.get<bool>();
}

std::string argString(const json& args, const char* name) {
  const json& v = arg(args, name);
  if (!v.is_string()) throw BadInput(std::string("\"") + name + "\" must be a text");
  return v.get<std::string>();
}

}  // namespace console
