#pragma once
// Web downloads (pictures of the cross-promotion tiles, the remote settings
// document). Transfers run on a worker thread (libcurl); results come back on
// the main thread through poll(), which the frame loop calls every frame, so a
// callback never runs on another thread nor inside fetch(). Only http and
// https (redirects too, and never from https down to http); an HTTP error
// status is a failure; the body is limited in size (the downloader's limit,
// or a smaller one a request asks for) and the transfer in time (to connect,
// and in all).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WebResult {
  std::string url;
  long status = 0;    // HTTP status, 0 when none came back
  std::string bytes;  // the body, on success
  std::string error;  // empty on success, else a readable reason
  bool ok() const { return error.empty(); }
};

struct WebLimits {
  std::size_t maxBytes = 8 * 1024 * 1024;
  long timeoutMs = 20000;
  long connectTimeoutMs = 8000;
};

using WebRequestId = std::uint64_t;

class WebDownloader {
 public:
  using Callback = std::function<void(const WebResult&)>;
  virtual ~WebDownloader() = default;
  // Starts a download; its callback runs in a later poll(). A refused address
  // (not http/https) fails the same way, with its reason in error.
  // maxBytes (0: the downloader's limit) can only lower the limit.
  virtual WebRequestId fetch(std::string url, Callback done, std::size_t maxBytes) = 0;
  WebRequestId fetch(std::string url, Callback done) { return fetch(std::move(url), std::move(done), 0); }
  // The callback of this request will not run (the transfer may finish unseen).
  virtual void cancel(WebRequestId id) = 0;
  // Runs the callbacks of finished downloads (main thread). Returns how many ran.
  virtual int poll() = 0;
  // Requests whose callbacks have not run yet.
  virtual std::size_t pending() const = 0;
  // Blocks up to timeoutMs until a result is ready for poll() (tests, and
  // shutdown). Returns true when one is.
  virtual bool waitForResult(long timeoutMs) = 0;

  static bool allowedUrl(std::string_view url);  // http:// or https:// with a host

 protected:
  static WebResult refused(std::string url);  // the failure for an address that is not allowed
};

// No network: every download fails with "offline" at the next poll().
class OfflineWeb : public WebDownloader {
 public:
  using WebDownloader::fetch;
  WebRequestId fetch(std::string url, Callback done, std::size_t maxBytes) override;
  void cancel(WebRequestId id) override;
  int poll() override;
  std::size_t pending() const override;
  bool waitForResult(long) override { return pending() > 0; }

 private:
  struct Item {
    WebRequestId id;
    WebResult result;
    Callback done;
  };
  std::vector<Item> items_;
  WebRequestId last_ = 0;
};

// libcurl multi on one worker thread.
class CurlWeb : public WebDownloader {
 public:
  explicit CurlWeb(WebLimits limits = {});
  ~CurlWeb() override;  // stops the worker; unfinished callbacks never run
  using WebDownloader::fetch;
  WebRequestId fetch(std::string url, Callback done, std::size_t maxBytes) override;
  void cancel(WebRequestId id) override;
  int poll() override;
  std::size_t pending() const override;
  bool waitForResult(long timeoutMs) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
