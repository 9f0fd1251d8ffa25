/*
 * Finds the folder of the game's files by testing candidates in order. assetsCandidates() builds
 * the list, findAssets() stops at the first folder that has the marker file, and assetsDir() logs
 * an error and falls back to a guess when none has it. The result is not cached, so each call
 * searches again.
 */
#include "platform/assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The installed assets relative to the folder of the executable.
#ifndef VN_INSTALLED_ASSETS
#define VN_INSTALLED_ASSETS "../share/vncards"
#endif

std::string besideExecutable() {
  std::error_code ec;
  // This link is Linux's; where it can't be read the result is empty and assetsCandidates() leaves
  // the folder out.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  // The ".." is folded as text: /opt/x/bin/game gives /opt/x/share/vncards.
  return (exe.parent_path() / VN_INSTALLED_ASSETS).lexically_normal().string();
}

bool holdsAssets(const std::string& dir) {
  std::error_code ec;
  // With the error_code form a missing or unreadable folder gives false instead of throwing.
  return fs::is_regular_file(fs::path(dir) / "lang" / "en.json", ec);
}

}  // namespace

std::vector<std::string> assetsCandidates() {
  std::vector<std::string> r;
  if (std::string d = besideExecutable(); !d.empty()) r.push_back(std::move(d));
  if (const char* env = std::getenv("VN_ASSETS"); env && *env) r.emplace_back(env);
#ifdef VN_DEFAULT_ASSETS
  r.emplace_back(VN_DEFAULT_ASSETS);
#endif
  return r;
}

AssetsLookup findAssets(std::vector<std::string> folders) {
  AssetsLookup r;
  r.tried = std::move(folders);
  for (const std::string& d : r.tried)
    if (holdsAssets(d)) {
      r.dir = d;
      break;
    }
  return r;
}

std::string assetsMissing(const AssetsLookup& lookup) {
  std::string tried;
  for (const std::string& d : lookup.tried) tried += (tried.empty() ? "" : ", ") + d;
  if (tried.empty()) tried = "(none)";
  return "vncards: the game's files (texts, fonts, sounds) are in none of these folders: " + tried +
         ". Reinstall vncards, or set VN_ASSETS to the folder that holds lang/en.json.";
}

std::string assetsDir() {
  AssetsLookup r = findAssets();
  if (r.found()) return r.dir;
  log::errorOnce("assets.missing", assetsMissing(r));
  return r.tried.empty() ? std::string("assets") : r.tried.front();
}

}  // namespace platform
