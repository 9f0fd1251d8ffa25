// The desktop's downloader: libcurl multi on one worker thread.
#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/log.h"
#include "platform/services/system_info.h"
#include "platform/services/web.h"

namespace platform {

// ---------------------------------------------------------------- CurlWeb

namespace {

std::mutex g_curlMutex;
int g_curlUsers = 0;

// The first live CurlWeb initialises libcurl and later ones only raise the count, so each curlUp()
// needs one curlDown().
void curlUp() {
  std::lock_guard lock(g_curlMutex);
  if (g_curlUsers++ == 0) curl_global_init(CURL_GLOBAL_DEFAULT);
}

void curlDown() {
  std::lock_guard lock(g_curlMutex);
  if (--g_curlUsers == 0) curl_global_cleanup();
}

// State of one transfer, reached through the easy handle's private pointer. It must outlive that
// handle, which keeps raw pointers to it and to errbuf.
struct Transfer {
  WebRequestId id = 0;
  std::string url;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooBig = false;
  char errbuf[CURL_ERROR_SIZE] = {};
};

// Checks before appending, so body never passes maxBytes: with a limit of 100 and 90 held, a block
// of 10 fits and one of 11 is refused. tooBig tells complete() why the transfer failed.
std::size_t onData(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t len = size * n;
  if (t->body.size() + len > t->maxBytes) {
    t->tooBig = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, len);
  return len;
}

}  // namespace

// Requests reach the worker through incoming and results return through finished. limits is set
// before the worker starts and only read afterwards, so it needs no lock.
struct CurlWeb::Impl {
  WebLimits limits;
  CURLM* multi = nullptr;
  std::thread worker;
  std::unordered_set<CURL*> active;  // worker thread only

  std::mutex mutex;  // guards incoming, finished, quit
  std::condition_variable ready;
  struct Request {
    WebRequestId id;
    std::string url;
    std::size_t maxBytes;
  };
  std::deque<Request> incoming;
  std::vector<std::pair<WebRequestId, WebResult>> finished;
  bool quit = false;

  // main thread only
  std::unordered_map<WebRequestId, Callback> callbacks;
  WebRequestId last = 0;

  void add(WebRequestId id, const std::string& url, std::size_t maxBytes) {
    auto* t = new Transfer;
    t->id = id;
    t->url = url;
    t->maxBytes = maxBytes;
    CURL* e = curl_easy_init();
    if (!e) {
      deliver(id, url, 0, "out of memory");
      delete t;
      return;
    }
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    // A status of 400 or above becomes a transfer error, so an error page is not delivered as a
    // good result.
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // a redirect keeps to http(s), and an https address never goes down to http
    const bool secure = url.size() > 5 && (url[4] == 's' || url[4] == 'S');
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    const std::string agent = "vncards/" + appVersion();
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
    curl_multi_add_handle(multi, e);
    active.insert(e);
  }

  void deliver(WebRequestId id, const std::string& url, long status, std::string error,
               std::string bytes = {}) {
    WebResult r;
    r.url = url;
    r.status = status;
    r.error = std::move(error);
    r.bytes = std::move(bytes);
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(r));
    ready.notify_all();
  }

  void complete(CURL* e, CURLcode code) {
    Transfer* t = nullptr;
    curl_easy_getinfo(e, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // Tested first, since a stop by onData arrives as a plain write error that would hide the real
    // reason.
    if (t->tooBig || code == CURLE_FILESIZE_EXCEEDED)
      error = "larger than the limit of " + std::to_string(t->maxBytes) + " bytes";
    else if (code != CURLE_OK)
      error = t->errbuf[0] ? t->errbuf : curl_easy_strerror(code);
    // The handle leaves multi before its cleanup, and t is deleted last because the handle points
    // into it.
    curl_multi_remove_handle(multi, e);
    curl_easy_cleanup(e);
    active.erase(e);
    if (error.empty())
      deliver(t->id, t->url, status, {}, std::move(t->body));
    else
      deliver(t->id, t->url, status, std::move(error));
    delete t;
  }

  void run() {
    for (;;) {
      std::deque<Request> todo;
      {
        std::lock_guard lock(mutex);
        if (quit) break;
        // Takes the whole queue so that add() runs unlocked; add() may call deliver(), which locks
        // the same mutex.
        todo.swap(incoming);
      }
      for (Request& q : todo) add(q.id, q.url, q.maxBytes);
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      // The handle and result are passed by value because removing the handle invalidates m.
      while (CURLMsg* m = curl_multi_info_read(multi, &left))
        if (m->msg == CURLMSG_DONE) complete(m->easy_handle, m->data.result);
      // Sleeps until a socket is active, a wakeup comes or a second passes. A wakeup sent before
      // this call still ends it at once, so a request queued after the swap is not left waiting.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: drop what is still in flight.
    for (CURL* e : active) {
      Transfer* t = nullptr;
      curl_easy_getinfo(e, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      curl_multi_remove_handle(multi, e);
      curl_easy_cleanup(e);
      delete t;
    }
    active.clear();
  }
};

// The worker starts last, as run() uses limits and multi without a lock.
CurlWeb::CurlWeb(WebLimits limits) : impl_(std::make_unique<Impl>()) {
  curlUp();
  impl_->limits = limits;
  impl_->multi = curl_multi_init();
  impl_->worker = std::thread([this] { impl_->run(); });
}

// quit is set before the wakeup so that the woken worker sees it, and multi is cleaned up only
// after the join. Callbacks still pending are dropped without running.
CurlWeb::~CurlWeb() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->quit = true;
  }
  curl_multi_wakeup(impl_->multi);
  impl_->worker.join();
  curl_multi_cleanup(impl_->multi);
  curlDown();
}

// The callback runs in a later poll(), even for a refused address. maxBytes can only lower the
// configured limit: with a limit of 1000, 200 gives 200, while 0 or 5000 gives 1000.
WebRequestId CurlWeb::fetch(std::string url, Callback done, std::size_t maxBytes) {
  const WebRequestId id = ++impl_->last;
  impl_->callbacks.emplace(id, std::move(done));
  if (!allowedUrl(url)) {
    log::error("Web: refused " + url + " (only http and https)");
    WebResult r = refused(url);
    std::lock_guard lock(impl_->mutex);
    impl_->finished.emplace_back(id, std::move(r));
    return id;
  }
  {
    std::lock_guard lock(impl_->mutex);
    const std::size_t limit = impl_->limits.maxBytes;
    impl_->incoming.push_back({id, std::move(url), maxBytes > 0 && maxBytes < limit ? maxBytes : limit});
  }
  curl_multi_wakeup(impl_->multi);
  return id;
}

// Forgets just the callback; the transfer runs on and poll() drops its result.
void CurlWeb::cancel(WebRequestId id) {
  impl_->callbacks.erase(id);
}

// Swaps the results out so that callbacks run without the mutex and may call fetch() or cancel().
// Each callback leaves the map before it runs, and one cancelled earlier in the same batch is
// skipped.
int CurlWeb::poll() {
  std::vector<std::pair<WebRequestId, WebResult>> results;
  {
    std::lock_guard lock(impl_->mutex);
    results.swap(impl_->finished);
  }
  int ran = 0;
  for (auto& [id, result] : results) {
    auto it = impl_->callbacks.find(id);
    if (it == impl_->callbacks.end()) continue;  // cancelled
    Callback cb = std::move(it->second);
    impl_->callbacks.erase(it);
    if (!result.ok()) log::info("Web: " + result.url + ": " + result.error);
    if (cb) cb(result);
    ++ran;
  }
  return ran;
}

std::size_t CurlWeb::pending() const {
  return impl_->callbacks.size();
}

// A cancelled request's result also counts, so poll() may run nothing after a true.
bool CurlWeb::waitForResult(long timeoutMs) {
  std::unique_lock lock(impl_->mutex);
  return impl_->ready.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return !impl_->finished.empty(); });
}

}  // namespace platform
