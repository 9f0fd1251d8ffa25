/*
 * Starts browser requests and queues their results until poll() hands them to the callbacks. The
 * browser's success or error event fills a result, and finish() frees the request and queues it
 * under its id. Cancelling removes only the callback: the transfer runs on and poll() discards
 * what it brings.
 */
#include "platform/web/browser_web.h"

#include <emscripten/fetch.h>

#include <cstring>

#include "platform/log.h"

namespace platform::web {

BrowserWeb::BrowserWeb(WebLimits limits) : limits_(limits) {}

BrowserWeb::~BrowserWeb() {
  closing_ = true;  // the aborts below call onError: it lets them go
  for (auto& [id, f] : open_) {
    if (!f) continue;
    delete static_cast<Transfer*>(f->userData);
    // Cleared before the close, so an onError called from it finds null and not the deleted
    // Transfer.
    f->userData = nullptr;
    emscripten_fetch_close(f);
  }
}

WebRequestId BrowserWeb::fetch(std::string url, Callback done, std::size_t maxBytes) {
  const WebRequestId id = ++last_;
  callbacks_.emplace(id, std::move(done));
  if (!allowedUrl(url)) {
    log::error("Web: refused " + url + " (only http and https)");
    // A refused address takes the same queue, so the callback does not run inside fetch().
    finished_.emplace_back(id, refused(url));
    return id;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(limits_.timeoutMs);
  attr.onsuccess = onSuccess;
  attr.onerror = onError;
  // A caller can only lower the limit: with a limit of 1000, asking for 200 gives 200, while 5000
  // or 0 gives 1000.
  const std::size_t limit = maxBytes > 0 && maxBytes < limits_.maxBytes ? maxBytes : limits_.maxBytes;
  // Belongs to the request through userData until finish() or the destructor deletes it.
  attr.userData = new Transfer{this, id, url, limit};
  // Entered before the request starts: if it finishes inside the call, finish() erases the entry
  // and the freed handle is not stored.
  open_.emplace(id, nullptr);
  emscripten_fetch_t* f = emscripten_fetch(&attr, url.c_str());
  // (a request the browser refused at once has finished already)
  if (auto it = open_.find(id); it != open_.end()) it->second = f;
  return id;
}

void BrowserWeb::onSuccess(emscripten_fetch_t* f) {
  auto* t = static_cast<Transfer*>(f->userData);
  WebResult r;
  r.url = t->url;
  r.status = f->status;
  if (static_cast<std::size_t>(f->numBytes) > t->maxBytes)
    r.error = "larger than the limit of " + std::to_string(t->maxBytes) + " bytes";
  else
    r.bytes.assign(f->data, static_cast<std::size_t>(f->numBytes));
  t->owner->finish(f, std::move(r));
}

void BrowserWeb::onError(emscripten_fetch_t* f) {
  auto* t = static_cast<Transfer*>(f->userData);
  if (!t || t->owner->closing_) return;
  WebResult r;
  r.url = t->url;
  // the browser tells no more than this: no answer (no network, refused by
  // the site's permissions, timed out) or an HTTP error status
  r.status = f->status == static_cast<unsigned short>(-1) ? 0 : f->status;
  r.error = r.status == 0 ? "no answer (offline, not allowed for this page, or timed out)"
                          : "HTTP status " + std::to_string(r.status);
  t->owner->finish(f, std::move(r));
}

void BrowserWeb::finish(emscripten_fetch_t* f, WebResult r) {
  auto* t = static_cast<Transfer*>(f->userData);
  // Read before the Transfer that holds it is deleted.
  const WebRequestId id = t->id;
  delete t;
  f->userData = nullptr;
  open_.erase(id);
  emscripten_fetch_close(f);  // done: frees it, calls nothing
  finished_.emplace_back(id, std::move(r));
}

void BrowserWeb::cancel(WebRequestId id) {
  callbacks_.erase(id);
}

int BrowserWeb::poll() {
  std::vector<std::pair<WebRequestId, WebResult>> results;
  // Swapped out first, so a fetch() made by a callback can queue a result without disturbing this
  // loop; it waits for the next poll().
  results.swap(finished_);
  int ran = 0;
  for (auto& [id, result] : results) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) continue;  // cancelled
    // Moved out and erased before it runs, since a callback that fetches or cancels changes this
    // map.
    Callback cb = std::move(it->second);
    callbacks_.erase(it);
    if (!result.ok()) log::info("Web: " + result.url + ": " + result.error);
    if (cb) cb(result);
    ++ran;
  }
  return ran;
}

// Counts results still waiting for poll(), but not cancelled requests that are still open.
std::size_t BrowserWeb::pending() const {
  return callbacks_.size();
}

}  // namespace platform::web
