#pragma once
// Web downloads in a browser: the page's own requests (emscripten's fetch,
// an XMLHttpRequest underneath), with no thread. Results are taken when the
// browser delivers them and handed to their callbacks in the next poll(), as
// on the desktop. The browser follows redirects itself (and never lets an
// https page load from plain http); an address on another site needs that
// site's permission (CORS), or the download fails. The size limit is checked
// on the whole body; the time limit is the request's.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/services/web.h"

struct emscripten_fetch_t;

namespace platform::web {

class BrowserWeb : public WebDownloader {
 public:
  explicit BrowserWeb(WebLimits limits = {});
  ~BrowserWeb() override;  // requests still open are aborted; their callbacks never run
  using WebDownloader::fetch;
  WebRequestId fetch(std::string url, Callback done, std::size_t maxBytes) override;
  void cancel(WebRequestId id) override;
  int poll() override;
  std::size_t pending() const override;
  // A page cannot block: true when a result is ready for poll().
  bool waitForResult(long) override { return !finished_.empty(); }

 private:
  struct Transfer {
    BrowserWeb* owner;
    WebRequestId id;
    std::string url;
    std::size_t maxBytes;
  };
  static void onSuccess(emscripten_fetch_t* f);
  static void onError(emscripten_fetch_t* f);
  void finish(emscripten_fetch_t* f, WebResult r);

  WebLimits limits_;
  std::unordered_map<WebRequestId, Callback> callbacks_;
  std::unordered_map<WebRequestId, emscripten_fetch_t*> open_;
  std::vector<std::pair<WebRequestId, WebResult>> finished_;
  WebRequestId last_ = 0;
  bool closing_ = false;
};

}  // namespace platform::web
