/*
 * Downloads from a local test server and checks how results succeed, fail and are delivered. A
 * fetch only queues the request with its callback; polling later runs the callbacks of finished
 * requests on the polling thread, so the tests drain the downloader before they read anything.
 * Failures such as a refused address, an error status, an oversized body or a timeout arrive
 * through the same callback, as a result with an error text.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "platform/services/web.h"
#include "tests/support/loopback_http.h"

using platform::CurlWeb;
using platform::WebResult;

namespace {

// The answers of the downloader tests' server.
struct LoopbackServer : vn_test::LoopbackHttp {
  // Paths without a route, such as /missing, are expected to answer 404.
  LoopbackServer() {
    // The hex escape ends before the o, which is no hex digit, so the body holds the two UTF-8
    // bytes of one accented letter.
    route("/ok", {200, "xin ch\xc3\xa0o"});
    route("/big", {200, std::string(5000, 'x')});
    vn_test::HttpReply stream{200, std::string(5000, 'y')};
    stream.noLength = true;  // no length given: the limit is checked while reading
    route("/bigstream", stream);
    route("/tofile", {302, "", "Location: file:///etc/passwd\r\n"});
    vn_test::HttpReply silent;
    silent.silent = true;
    route("/silent", silent);
  }
};

void drain(platform::WebDownloader& web) {
  // Bounded, so a request that never finishes leaves a pending count for the caller to check
  // instead of hanging the test.
  for (int i = 0; i < 100 && web.pending() > 0; ++i) {
    web.waitForResult(100);
    web.poll();
  }
}

}  // namespace

TEST(Web, DownloadsOnAWorkerAndDeliversOnTheMainThread) {
  LoopbackServer srv;
  // The first value is the size limit in bytes, which the bodies of 5000 exceed.
  CurlWeb web(platform::WebLimits{1000, 400, 400});  // short: one request waits out its timeout
  const auto mainThread = std::this_thread::get_id();
  std::map<std::string, WebResult> got;
  bool offThread = false;
  for (const char* path : {"/ok", "/missing", "/big", "/bigstream", "/tofile", "/silent"}) {
    // The path is captured by value because the loop variable changes before the callback runs;
    // the other captures are locals that must live until the drain.
    web.fetch(srv.url(path), [&, path](const WebResult& r) {
      // Accumulated with or, so one callback on a wrong thread is not hidden by later ones.
      offThread |= std::this_thread::get_id() != mainThread;
      got[path] = r;
    });
  }
  bool refusedRan = false, cancelledRan = false;
  // A refused address still gets its callback, at a later poll like the others.
  web.fetch("file:///etc/passwd", [&](const WebResult& r) {
    refusedRan = true;
    EXPECT_NE(r.error.find("refused"), std::string::npos);
  });
  web.cancel(web.fetch(srv.url("/ok"), [&](const WebResult&) { cancelledRan = true; }));
  EXPECT_TRUE(got.empty());  // nothing is delivered inside fetch()
  drain(web);
  EXPECT_EQ(web.pending(), 0u);
  EXPECT_FALSE(offThread);
  EXPECT_TRUE(refusedRan);
  EXPECT_FALSE(cancelledRan);

  EXPECT_TRUE(got["/ok"].ok()) << got["/ok"].error;
  EXPECT_EQ(got["/ok"].status, 200);
  EXPECT_EQ(got["/ok"].bytes, "xin ch\xc3\xa0o");
  EXPECT_FALSE(got["/missing"].ok());
  EXPECT_EQ(got["/missing"].status, 404);
  EXPECT_NE(got["/missing"].error.find("404"), std::string::npos) << got["/missing"].error;
  // One reply states its length and the other does not, yet both must end in the same error with
  // no partial body kept.
  for (const char* big : {"/big", "/bigstream"}) {
    EXPECT_FALSE(got[big].ok()) << big;
    EXPECT_NE(got[big].error.find("limit of 1000 bytes"), std::string::npos) << got[big].error;
    EXPECT_TRUE(got[big].bytes.empty());
  }
  EXPECT_FALSE(got["/tofile"].ok());  // a redirect to another scheme is not followed
  EXPECT_FALSE(got["/silent"].ok());
  EXPECT_NE(got["/silent"].error.find("timed out"), std::string::npos) << got["/silent"].error;
}

// A request may ask for a smaller size limit than the downloader's, never a larger one.
TEST(Web, ARequestCanOnlyLowerTheSizeLimit) {
  LoopbackServer srv;
  CurlWeb web(platform::WebLimits{6000, 2000, 2000});
  std::map<std::string, WebResult> got;
  web.fetch(srv.url("/big"), [&](const WebResult& r) { got["small"] = r; }, 100);
  // Asks for 1 GiB; the body of 5000 bytes also fits the downloader's own 6000.
  web.fetch(srv.url("/big"), [&](const WebResult& r) { got["large"] = r; }, 1u << 30);
  web.fetch(srv.url("/ok"), [&](const WebResult& r) { got["ok"] = r; }, 100);
  drain(web);
  EXPECT_NE(got["small"].error.find("limit of 100 bytes"), std::string::npos) << got["small"].error;
  EXPECT_TRUE(got["large"].ok()) << got["large"].error;
  EXPECT_EQ(got["large"].bytes.size(), 5000u);
  EXPECT_TRUE(got["ok"].ok()) << got["ok"].error;
}

TEST(Web, OfflineFailsEveryDownloadAtTheNextPoll) {
  platform::OfflineWeb web;
  std::vector<std::string> errors;
  web.fetch("https://example.com/a.png", [&](const WebResult& r) { errors.push_back(r.error); });
  web.fetch("ftp://example.com/a.png", [&](const WebResult& r) { errors.push_back(r.error); });
  EXPECT_TRUE(errors.empty());
  // Returns the number of callbacks run. The scheme is checked even offline, which is why the
  // second error differs from the first.
  EXPECT_EQ(web.poll(), 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("offline"), std::string::npos);
  EXPECT_NE(errors[1].find("refused"), std::string::npos);
  EXPECT_EQ(web.pending(), 0u);
}
