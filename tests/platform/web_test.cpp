#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/web.h"

using platform::CurlWeb;
using platform::WebResult;

namespace {

// A tiny HTTP server on 127.0.0.1 for the duration of one test; one thread per
// connection, every wait bounded.
class LoopbackServer {
 public:
  LoopbackServer() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 16);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    acceptor_.join();
    for (std::thread& t : clients_) t.join();
    close(fd_);
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c >= 0) clients_.emplace_back([this, c] { handle(c); });
    }
  }
  bool readable(int c, int ms) {
    pollfd p{c, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }
  static void send(int c, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
      ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return;
      off += static_cast<std::size_t>(n);
    }
  }
  void handle(int c) {
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos && req.size() < 8192 && readable(c, 2000)) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t sp = req.find(' ');
    const std::string path =
        sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
    if (path == "/ok") {
      send(c, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\nxin ch\xc3\xa0o");
    } else if (path == "/big") {
      send(c,
           "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + std::string(5000, 'x'));
    } else if (path == "/bigstream") {  // no length given: the limit is checked while reading
      send(c, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'y'));
    } else if (path == "/tofile") {
      send(c,
           "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\nConnection: "
           "close\r\n\r\n");
    } else if (path == "/silent") {
      readable(c, 3000);  // until the client gives up
    } else {
      send(c, "HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\nConnection: close\r\n\r\nnot here");
    }
    close(c);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> clients_;  // touched by the acceptor thread only, joined after it
};

void drain(platform::WebDownloader& web) {
  for (int i = 0; i < 100 && web.pending() > 0; ++i) {
    web.waitForResult(100);
    web.poll();
  }
}

}  // namespace

TEST(Web, DownloadsOnAWorkerAndDeliversOnTheMainThread) {
  LoopbackServer srv;
  CurlWeb web(platform::WebLimits{1000, 400, 400});  // short: one request waits out its timeout
  const auto mainThread = std::this_thread::get_id();
  std::map<std::string, WebResult> got;
  bool offThread = false;
  for (const char* path : {"/ok", "/missing", "/big", "/bigstream", "/tofile", "/silent"}) {
    web.fetch(srv.url(path), [&, path](const WebResult& r) {
      offThread |= std::this_thread::get_id() != mainThread;
      got[path] = r;
    });
  }
  bool refusedRan = false, cancelledRan = false;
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
  for (const char* big : {"/big", "/bigstream"}) {
    EXPECT_FALSE(got[big].ok()) << big;
    EXPECT_NE(got[big].error.find("limit of 1000 bytes"), std::string::npos) << got[big].error;
    EXPECT_TRUE(got[big].bytes.empty());
  }
  EXPECT_FALSE(got["/tofile"].ok());  // a redirect to another scheme is not followed
  EXPECT_FALSE(got["/silent"].ok());
  EXPECT_NE(got["/silent"].error.find("timed out"), std::string::npos) << got["/silent"].error;
}

TEST(Web, OfflineFailsEveryDownloadAtTheNextPoll) {
  platform::OfflineWeb web;
  std::vector<std::string> errors;
  web.fetch("https://example.com/a.png", [&](const WebResult& r) { errors.push_back(r.error); });
  web.fetch("ftp://example.com/a.png", [&](const WebResult& r) { errors.push_back(r.error); });
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(web.poll(), 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("offline"), std::string::npos);
  EXPECT_NE(errors[1].find("refused"), std::string::npos);
  EXPECT_EQ(web.pending(), 0u);
}
