// arrows_check SOURCE_DIR [LIBRARIES_FILE [STAMP_FILE]]: checks every #include
// of the sources under SOURCE_DIR, and the link line of every library listed in
// LIBRARIES_FILE (written by the build), against the arrows of
// SOURCE_DIR/docs/ARCHITECTURE.md. Prints each fault naming the file, the line
// and the arrow, and exits 1; else writes STAMP_FILE (the build step's output)
// and exits 0.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tools/arrows/arrows.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool isSource(const fs::path& p) {
  static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl", ".ipp"};
  return kinds.count(p.extension().string()) > 0;
}

// A folder the walk leaves out: hidden ones and build folders (any folder
// holding a CMake cache, and build/ at the top).
bool skipped(const fs::path& dir, const fs::path& root) {
  std::string name = dir.filename().string();
  return name.starts_with(".") || fs::exists(dir / "CMakeCache.txt") ||
         (dir.parent_path() == root && name.starts_with("build"));
}

// The line of each library's folder's CMakeLists.txt that names it.
void findDeclarations(const fs::path& root, std::vector<arrows::Library>& libraries) {
  for (auto& lib : libraries) {
    std::ifstream in(root / lib.folder / "CMakeLists.txt");
    int n = 0;
    for (std::string s; std::getline(in, s);) {
      ++n;
      if (s.find("(" + lib.target + " ") != std::string::npos || s.find("(" + lib.target + ")") != std::string::npos) {
        lib.line = n;
        break;
      }
    }
  }
}

arrows::Tree loadTree(const fs::path& root) {
  arrows::Tree tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && skipped(it->path(), root)) {
      it.disable_recursion_pending();
    } else if (it->is_regular_file() && isSource(it->path())) {
      tree[it->path().lexically_relative(root).generic_string()] = readFile(it->path());
    }
  }
  return tree;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: arrows_check SOURCE_DIR [LIBRARIES_FILE [STAMP_FILE]]\n";
    return 2;
  }
  try {
    fs::path root = fs::canonical(argv[1]);
    auto rules = arrows::Rules::parse(readFile(root / "docs/ARCHITECTURE.md"));
    auto libraries = argc > 2 ? arrows::parseLibraries(readFile(argv[2])) : std::vector<arrows::Library>{};
    findDeclarations(root, libraries);
    auto faults = arrows::check(rules, loadTree(root), libraries);
    for (const auto& f : faults) std::cerr << f << '\n';
    if (!faults.empty()) {
      std::cerr << "arrows: " << faults.size() << " fault(s) in the layers; the allowed arrows are in docs/ARCHITECTURE.md\n";
      return 1;
    }
    if (argc > 3) std::ofstream(argv[3]) << "ok\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "arrows: " << e.what() << '\n';
    return 2;
  }
}
