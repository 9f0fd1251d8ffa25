#pragma once
// Where the game's files are: the texts (lang/), the fonts with their licence
// (fonts/), the sounds (sounds/) and the deployment settings (settings.json).
// Looked for, in order, in
//   1. the installed folder beside the program: <folder of the executable>/
//      ../share/vncards (whatever prefix the program was installed to, and
//      wherever that install was moved to afterwards);
//   2. $VN_ASSETS, when it is set;
//   3. the build tree's assets/ (a program run where it was built).
// A folder holds the assets when it has lang/en.json.
#include <string>
#include <vector>

namespace platform {

struct AssetsLookup {
  std::string dir;                 // the first folder that holds the assets; empty when none does
  std::vector<std::string> tried;  // every folder looked in, in order
  bool found() const { return !dir.empty(); }
};

// The folders looked in, in the order above (computed anew on each call: the
// environment may have changed).
std::vector<std::string> assetsCandidates();
// The first of the folders that holds the assets.
AssetsLookup findAssets(std::vector<std::string> folders = assetsCandidates());
// The error for a lookup that found nothing: the folders tried and the remedy.
std::string assetsMissing(const AssetsLookup& lookup);

// findAssets().dir. When no folder holds the assets, assetsMissing() is
// logged (once) and the first folder tried is returned, so each file that
// then fails to load names where it was expected.
std::string assetsDir();

}  // namespace platform
