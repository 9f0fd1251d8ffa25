// The address check and the offline downloader (CurlWeb is in curl_web.cpp).
#include "platform/services/web.h"

#include "platform/log.h"

namespace platform {

bool WebDownloader::allowedUrl(std::string_view url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  std::string_view rest;
  if (url.size() > 7 && (url.substr(0, 7) == "http://" || url.substr(0, 7) == "HTTP://"))
    rest = url.substr(7);
  else if (url.size() > 8 && (url.substr(0, 8) == "https://" || url.substr(0, 8) == "HTTPS://"))
    rest = url.substr(8);
  else
    return false;
  return !rest.empty() && rest[0] != '/';
}

WebResult WebDownloader::refused(std::string url) {
  WebResult r;
  // Built before the move below, which may leave url empty.
  r.error = "refused address (only http and https): " + url;
  r.url = std::move(url);
  return r;
}

// ---------------------------------------------------------------- OfflineWeb

WebRequestId OfflineWeb::fetch(std::string url, Callback done, std::size_t) {
  WebResult r;
  if (!allowedUrl(url)) {
    r = refused(url);
  } else {
    r.url = url;
    r.error = "offline: no network on this device";
  }
  // A refused address is queued like the offline failure, so both reach the caller through poll().
  // Ids start at 1.
  items_.push_back({++last_, std::move(r), std::move(done)});
  return last_;
}

void OfflineWeb::cancel(WebRequestId id) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if (it->id == id) {
      items_.erase(it);
      return;
    }
}

int OfflineWeb::poll() {
  // The queue is emptied before callbacks run: one may call fetch(), whose push_back could
  // otherwise invalidate the loop. Its result waits for the next poll().
  std::vector<Item> items;
  items.swap(items_);
  for (Item& i : items)
    if (i.done) i.done(i.result);
  return static_cast<int>(items.size());
}

std::size_t OfflineWeb::pending() const {
  return items_.size();
}

}  // namespace platform
