#pragma once
// A small real HTTP server on 127.0.0.1 for the length of one test, on a port
// the system picks: one thread per connection, every wait bounded, so it
// stops at once with the test. Each path answers as it is told: a status and
// a body, after a pause, dripping, or never; it counts the requests it got.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vn_test {

struct HttpReply {
  HttpReply(int status = 200, std::string body = {}, std::string headers = {})
      : status(status), body(std::move(body)), headers(std::move(headers)) {}
  int status = 200;
  std::string body;
  std::string headers;   // extra header lines, each ending in \r\n
  int delayMs = 0;       // before anything is sent
  bool silent = false;   // never answers (until the client gives up)
  bool noLength = false; // no Content-Length: the body ends when the connection closes
  int dripMs = 0;        // > 0: the body one byte at a time, this far apart
};

class LoopbackHttp {
 public:
  LoopbackHttp() {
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
  ~LoopbackHttp() {
    stop_ = true;
    acceptor_.join();
    for (std::thread& t : clients_) t.join();
    close(fd_);
  }
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void route(const std::string& path, HttpReply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
  }
  int hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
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
  // Waits up to ms for the client to send (or close); false when the server stops first.
  bool readable(int c, int ms) {
    for (int waited = 0; waited < ms && !stop_; waited += 20) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }
  void pause(int ms) {
    for (int waited = 0; waited < ms && !stop_; waited += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  static bool send(int c, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
      ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;
      off += static_cast<std::size_t>(n);
    }
    return true;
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
    const std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
    HttpReply r;
    {
      std::lock_guard lock(mutex_);
      ++hits_[path];
      auto it = routes_.find(path);
      if (it != routes_.end())
        r = it->second;
      else
        r = HttpReply{404, "not here"};
    }
    if (r.silent) {
      while (!stop_ && !peerClosed(c)) readable(c, 100);
      close(c);
      return;
    }
    pause(r.delayMs);
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\n" + r.headers + "Connection: close\r\n";
    if (!r.noLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    head += "\r\n";
    if (stop_ || !send(c, head)) {
      close(c);
      return;
    }
    if (r.dripMs > 0) {
      for (char ch : r.body) {
        if (stop_ || !send(c, std::string(1, ch))) break;
        pause(r.dripMs);
      }
    } else {
      send(c, r.body);
    }
    close(c);
  }
  static bool peerClosed(int c) {
    char ch;
    pollfd p{c, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    return recv(c, &ch, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> clients_;  // touched by the acceptor thread only, joined after it
  mutable std::mutex mutex_;
  std::map<std::string, HttpReply> routes_;
  std::map<std::string, int> hits_;
};

}  // namespace vn_test
