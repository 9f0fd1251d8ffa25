#pragma once
// What the program asks of the web page around it (index.html, pre.js).
#include <string>

#include "platform/services/url_opener.h"

namespace platform::web {

// The profile's file, in the folder the page keeps in IndexedDB (pre.js).
std::string profilePath();
// Asks the page to copy that folder to IndexedDB (after each committed write).
void syncProfile();
// The browser's storage could not be read or written: the profile is kept
// for the visit only.
bool profileStorageFailed();

// Opens addresses in a new browser tab (window.open); the address is one
// argument, never evaluated as script.
UrlOpener::Launcher browserLauncher();

// The text of the hint the page shows while the phone is held upright.
void setTurnPhoneHint(const std::string& text);

// The program has ended (the player left the game): the page says so with
// this text over the last frame.
void showEnded(const std::string& text);

// Notes the time (ms since the page began loading) of the first drawn frame
// in Module.vnFirstFrameMs, and hides the page's loading line.
void firstFrameDrawn();

}  // namespace platform::web
