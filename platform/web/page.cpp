#include "platform/web/page.h"

#include <emscripten.h>

namespace platform::web {

namespace {

// Module.vnSyncProfile and Module.vnProfileFailed come from pre.js.
EM_JS(void, vn_sync_profile, (), {
  if (Module.vnSyncProfile) Module.vnSyncProfile();
});

EM_JS(int, vn_profile_failed, (), {
  return Module.vnProfileFailed ? 1 : 0;
});

EM_JS(int, vn_open_url, (const char* url), {
  const w = window.open(UTF8ToString(url), '_blank');
  if (!w) return 0;  // a blocked pop-up
  w.opener = null;   // the new tab gets no handle on the game's page
  return 1;
});

EM_JS(void, vn_set_turn_hint, (const char* text), {
  const e = document.getElementById('turn');
  if (e) e.textContent = UTF8ToString(text);
});

EM_JS(void, vn_show_ended, (const char* text), {
  const e = document.getElementById('ended');
  if (e) {
    e.textContent = UTF8ToString(text);
    e.style.display = 'flex';
  }
});

EM_JS(void, vn_first_frame, (), {
  Module.vnFirstFrameMs = performance.now();
  const e = document.getElementById('loading');
  if (e) e.remove();
});

}  // namespace

std::string profilePath() {
  return "/profile/profile.db";
}

void syncProfile() {
  vn_sync_profile();
}

bool profileStorageFailed() {
  return vn_profile_failed() != 0;
}

UrlOpener::Launcher browserLauncher() {
  // argv is {"xdg-open", address}: the page opens the address itself
  return [](const std::vector<std::string>& argv) {
    return argv.size() == 2 && vn_open_url(argv[1].c_str()) != 0;
  };
}

void setTurnPhoneHint(const std::string& text) {
  vn_set_turn_hint(text.c_str());
}

void showEnded(const std::string& text) {
  vn_show_ended(text.c_str());
}

void firstFrameDrawn() {
  vn_first_frame();
}

}  // namespace platform::web
