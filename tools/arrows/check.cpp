/*
 * Turns source texts and library descriptions into a list of fault messages. The source pass finds
 * the #include lines, resolves each to a file of the tree and compares the units at both ends with
 * the rules. Cross-unit includes that the rules allow are also recorded in a shared map, which the
 * link pass then compares with the link lines in both directions. The source pass therefore has to
 * run first. Both passes append to one list, so a fault does not stop the check.
 */
#include <filesystem>
#include <sstream>

#include "tools/arrows/arrows.h"

namespace arrows {

namespace {

// Where a file was first seen to include a unit, for the link line's messages.
struct Use {
  std::string path;
  int line = 0;
};
using Uses = std::map<std::string, std::map<std::string, Use>>;  // unit -> unit it includes -> first use

// Works on the text alone, without touching the disk, so the result can be compared with the
// tree's keys: "a/b/../c.h" becomes "a/c.h".
std::string normal(const std::filesystem::path& p) { return p.lexically_normal().generic_string(); }

// The source an #include names: next to the including file for the quoted
// form, else from the root; "" when it is no file of the tree (a system or
// package header).
std::string resolve(const Tree& tree, const std::string& from, const Include& inc) {
  if (!inc.angled) {
    std::string near = normal(std::filesystem::path(from).parent_path() / inc.name);
    if (tree.count(near)) return near;
  }
  std::string root = normal(inc.name);
  return tree.count(root) ? root : "";
}

std::string at(const std::string& path, int line) { return path + ":" + std::to_string(line) + ": error: "; }

void checkSources(const Rules& rules, const Tree& tree, std::vector<std::string>& faults, Uses& uses) {
  for (const auto& [path, text] : tree) {
    std::string from = rules.unitOf(path);
    if (from.empty()) {
      faults.push_back(at(path, 1) + path + " is in no folder of the arrows in docs/ARCHITECTURE.md");
      // Without a unit there is no arrow to test from, so the file's includes are not looked at.
      continue;
    }
    for (const Include& inc : includesOf(text)) {
      std::string target = resolve(tree, path, inc);
      if (target.empty()) continue;
      std::string to = rules.unitOf(target);
      std::string written = "#include " + std::string(inc.angled ? "<" : "\"") + inc.name + (inc.angled ? ">" : "\"");
      if (to.empty()) {
        faults.push_back(at(path, inc.line) + written + " names a file in no declared folder");
      } else if (!rules.allows(from, to)) {
        std::string may = rules.mayText(from);
        faults.push_back(at(path, inc.line) + "the arrow " + from + " -> " + to + " is not allowed (" + written + "); " +
                         from + " may include " + (may.empty() ? "nothing else" : may) +
                         " (arrows in docs/ARCHITECTURE.md)");
      } else if (from != to) {
        // emplace keeps the entry already there, so the use reported is the first in path order,
        // then line order. A forbidden include never gets here, so it does not also ask for a
        // link.
        uses[from].emplace(to, Use{path, inc.line});
      }
    }
  }
}

void checkLinks(const Rules& rules, const std::vector<Library>& libraries, const Uses& uses,
                std::vector<std::string>& faults) {
  std::map<std::string, std::string> unitOfTarget, targetOfUnit;
  for (const auto& lib : libraries) {
    unitOfTarget[lib.target] = lib.folder;
    targetOfUnit[lib.folder] = lib.target;
  }
  for (const auto& lib : libraries) {
    std::string here = at(lib.folder + "/CMakeLists.txt", lib.line) + lib.target;
    // The "/x" stands for some file in the folder. With only "a" declared, a library in "a/b"
    // gives "a" here, which differs from its folder.
    if (rules.unitOf(lib.folder + "/x") != lib.folder) {
      faults.push_back(here + " is a library in " + lib.folder +
                       "/, which has no line of its own in the arrows of docs/ARCHITECTURE.md");
      continue;
    }
    // Targets that are not in the library list, such as outside packages, are dropped here and
    // never reported.
    std::set<std::string> linked;
    for (const auto& d : lib.deps)
      if (auto it = unitOfTarget.find(d); it != unitOfTarget.end()) linked.insert(it->second);
    auto used = uses.find(lib.folder);
    for (const auto& unit : linked)
      if (used == uses.end() || !used->second.count(unit))
        faults.push_back(here + " links " + targetOfUnit[unit] + " but includes nothing of " + unit + "/");
    if (used == uses.end()) continue;
    // An included unit that has no library of its own is passed over, as there is no target to
    // link.
    for (const auto& [unit, use] : used->second)
      if (targetOfUnit.count(unit) && !linked.count(unit))
        faults.push_back(here + " does not link " + targetOfUnit[unit] + " but " + use.path + ":" +
                         std::to_string(use.line) + " includes " + unit + "/");
  }
}

}  // namespace

// Reads line by line without evaluating conditionals, so includes under every #if branch count.
std::vector<Include> includesOf(const std::string& source) {
  std::istringstream in(source);
  std::vector<Include> out;
  int n = 0;
  for (std::string s; std::getline(in, s);) {
    ++n;
    auto p = s.find_first_not_of(" \t");
    if (p == std::string::npos || s[p] != '#') continue;
    p = s.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || s.compare(p, 7, "include") != 0) continue;
    p = s.find_first_not_of(" \t", p + 7);
    if (p == std::string::npos || (s[p] != '"' && s[p] != '<')) continue;
    char close = s[p] == '"' ? '"' : '>';
    auto end = s.find(close, p + 1);
    if (end == std::string::npos) continue;
    // For #include "a.h", p is 9 and end is 13, so the name is the 3 characters from 10.
    out.push_back(Include{n, s.substr(p + 1, end - p - 1), close == '>'});
  }
  return out;
}

std::vector<Library> parseLibraries(const std::string& text) {
  std::istringstream in(text);
  std::vector<Library> out;
  for (std::string s; std::getline(in, s);) {
    std::istringstream fields(s);
    Library lib;
    std::string deps;
    if (!std::getline(fields, lib.target, '\t') || !std::getline(fields, lib.folder, '\t')) continue;
    // A missing third field leaves deps empty, and the library is kept with no links.
    std::getline(fields, deps);
    std::istringstream list(deps);
    for (std::string d; std::getline(list, d, ';');)
      if (!d.empty()) lib.deps.push_back(d);
    out.push_back(lib);
  }
  return out;
}

std::vector<std::string> check(const Rules& rules, const Tree& tree, const std::vector<Library>& libraries) {
  std::vector<std::string> faults;
  Uses uses;
  checkSources(rules, tree, faults, uses);
  checkLinks(rules, libraries, uses, faults);
  return faults;
}

}  // namespace arrows
