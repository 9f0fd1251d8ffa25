/*
 * Turns the fenced arrows block of a document into a table of folders and the folders each may
 * include, then answers questions from that table. Parsing expands game placeholders and throws on
 * a malformed block, so a returned Rules names no undeclared folder except the "*" wildcard. A
 * caller would map a file path to its unit with unitOf, then pass two units to allows; both rest
 * on the same table, and lineOf resolves wildcard entries for the other queries.
 */
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "tools/arrows/arrows.h"

namespace arrows {

namespace {

const std::string kGame = "<game>";

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string replaced(std::string text, const std::string& game) {
  // The search resumes after the inserted name, so a name that itself contained the placeholder
  // could not loop forever.
  for (auto at = text.find(kGame); at != std::string::npos; at = text.find(kGame, at + game.size()))
    text.replace(at, kGame.size(), game);
  return text;
}

[[noreturn]] void fail(int line, const std::string& what) {
  throw std::runtime_error("docs/ARCHITECTURE.md, arrows line " + std::to_string(line) + ": " + what);
}

// The block's lines with their number in the block, comments and blank lines dropped.
std::vector<std::pair<int, std::string>> blockLines(const std::string& document) {
  std::istringstream in(document);
  std::vector<std::pair<int, std::string>> out;
  bool inside = false, closed = false;
  int n = 0;
  for (std::string s; std::getline(in, s);) {
    if (!inside) {
      inside = s.rfind("```arrows", 0) == 0;
      continue;
    }
    if (s.rfind("```", 0) == 0) {
      closed = true;
      break;
    }
    // Counted before comments and blanks are dropped, so error messages give the true position,
    // with 1 being the line after the opening fence.
    ++n;
    if (auto hash = s.find('#'); hash != std::string::npos) s.erase(hash);
    if (s.find_first_not_of(" \t") != std::string::npos) out.emplace_back(n, s);
  }
  if (!inside || !closed) throw std::runtime_error("docs/ARCHITECTURE.md has no closed ```arrows block");
  return out;
}

}  // namespace

Rules Rules::parse(const std::string& document) {
  std::vector<std::string> games;
  std::vector<std::pair<int, std::string>> entries;
  // The first pass collects the game names, so the games line may stand anywhere in the block,
  // even below lines that use the placeholder.
  for (const auto& [n, s] : blockLines(document)) {
    auto colon = s.find(':');
    if (colon == std::string::npos) fail(n, "expected \"folder: folders it may include\"");
    auto left = words(s.substr(0, colon));
    if (left.size() != 1) fail(n, "one folder before the colon");
    if (left[0] == "games")
      games = words(s.substr(colon + 1));
    else
      entries.emplace_back(n, s);
  }
  Rules r;
  for (const auto& [n, s] : entries) {
    auto colon = s.find(':');
    // Index 0 exists because the first pass rejected lines without exactly one word before the
    // colon.
    std::string left = words(s.substr(0, colon))[0];
    std::vector<std::string> right = words(s.substr(colon + 1));
    // A <game> line is one line per game; a <game> on the right of another
    // line stands for every game.
    bool perGame = left.find(kGame) != std::string::npos;
    // An ordinary line runs the loop once with an unused empty name. A per-game line runs once per
    // game, so it declares nothing if there are no games.
    for (const auto& g : perGame ? games : std::vector<std::string>{""}) {
      std::string unit = perGame ? replaced(left, g) : left;
      if (r.lines_.count(unit)) fail(n, unit + " is declared twice");
      Line& l = r.lines_[unit];
      l.line = n;
      // With games a and b, "x/<game>: y/<game>" gives x/a only y/a, while "z: y/<game>" gives z
      // both y/a and y/b.
      for (const auto& w : right)
        if (perGame || w.find(kGame) == std::string::npos)
          l.may.push_back(perGame ? replaced(w, g) : w);
        else
          for (const auto& each : games) l.may.push_back(replaced(w, each));
    }
  }
  // Checked once the table is complete, so a line may name folders declared further down.
  for (const auto& [unit, l] : r.lines_)
    for (const auto& m : l.may)
      if (m != "*" && !r.declared(m)) fail(l.line, m + " is not a declared folder");
  return r;
}

const Rules::Line* Rules::lineOf(const std::string& unit) const {
  if (auto it = lines_.find(unit); it != lines_.end()) return &it->second;
  auto slash = unit.rfind('/');
  if (slash == std::string::npos) return nullptr;
  auto it = lines_.find(unit.substr(0, slash) + "/*");
  return it == lines_.end() ? nullptr : &it->second;
}

bool Rules::declared(const std::string& unit) const { return lineOf(unit) != nullptr; }

bool Rules::isTop(const std::string& unit) const {
  const Line* l = lineOf(unit);
  return l && std::count(l->may.begin(), l->may.end(), "*") > 0;
}

std::string Rules::unitOf(const std::string& path) const {
  std::string best;
  for (const auto& [unit, l] : lines_) {
    std::string u = unit;
    if (u.size() > 2 && u.ends_with("/*")) {
      std::string parent = u.substr(0, u.size() - 1);  // "tests/"
      if (!path.starts_with(parent)) continue;
      auto slash = path.find('/', parent.size());
      if (slash == std::string::npos) continue;  // a file directly in tests/
      u = path.substr(0, slash);
    } else if (!path.starts_with(u + "/")) {
      continue;
    }
    if (u.size() > best.size()) best = u;
  }
  return best;
}

// A unit may include itself even if undeclared. "*" covers declared units except those that hold
// "*" themselves, which must be listed by name.
bool Rules::allows(const std::string& from, const std::string& to) const {
  if (from == to) return true;
  const Line* l = lineOf(from);
  if (!l || !declared(to)) return false;
  for (const auto& m : l->may)
    if (m == to || (m == "*" && !isTop(to))) return true;
  return false;
}

// Empty both for an undeclared unit and for one that may include nothing.
std::string Rules::mayText(const std::string& unit) const {
  const Line* l = lineOf(unit);
  if (!l) return "";
  std::string out;
  for (const auto& m : l->may) out += (out.empty() ? "" : " ") + m;
  return out;
}

}  // namespace arrows
