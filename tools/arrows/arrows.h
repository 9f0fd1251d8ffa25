#pragma once
// The allowed dependency arrows between the source folders, read from the
// ```arrows block of docs/ARCHITECTURE.md, and the check of every #include and
// of every library's link line against them.
//
// A folder declared there is a unit: a file belongs to the longest declared
// folder its path starts with ("tests/*" makes each folder under tests/ a unit
// of its own). A unit may include itself and the units its line names; "*" names
// every unit that is not itself a "*" unit (the program, tests, benchmarks and
// fuzz targets include the libraries, never each other).
#include <map>
#include <set>
#include <string>
#include <vector>

namespace arrows {

class Rules {
 public:
  // Reads the ```arrows block of a document; throws std::runtime_error naming
  // the line of a malformed or unknown entry.
  static Rules parse(const std::string& document);

  // The unit a path relative to the root belongs to, or "" when none.
  std::string unitOf(const std::string& path) const;
  // Whether the unit is declared (a "tests/*" unit: any folder under tests/).
  bool declared(const std::string& unit) const;
  bool allows(const std::string& from, const std::string& to) const;
  // What a unit may include, in the order written ("" when undeclared).
  std::string mayText(const std::string& unit) const;

 private:
  struct Line {
    std::vector<std::string> may;
    int line = 0;
  };
  const Line* lineOf(const std::string& unit) const;
  bool isTop(const std::string& unit) const;

  std::map<std::string, Line> lines_;  // unit, or "dir/*" pattern -> its line
};

// One #include of a source: its line, the name between the quotes or angle
// brackets, and whether it was written with angle brackets.
struct Include {
  int line = 0;
  std::string name;
  bool angled = false;
};
std::vector<Include> includesOf(const std::string& source);

// The sources, by path relative to the root, with their text.
using Tree = std::map<std::string, std::string>;

// A library as the build declares it: its target, its folder relative to the
// root, and the targets on its link line.
struct Library {
  std::string target;
  std::string folder;
  std::vector<std::string> deps;
  int line = 1;  // of its declaration in <folder>/CMakeLists.txt, for the messages
};
// One library a line: target, folder and the ';'-separated link line, separated by tabs.
std::vector<Library> parseLibraries(const std::string& text);

// Every fault, one line each ("path:line: error: ..."), sources in path order
// and then the libraries in the order given.
std::vector<std::string> check(const Rules& rules, const Tree& tree, const std::vector<Library>& libraries);

}  // namespace arrows
