// Level servers for tests, all on 127.0.0.1 and started inside the test:
//  - LocalServer: answers GETs from a table of path -> status and body, counts
//    the requests, and can stream a body that never ends, trickle one, or
//    redirect;
//  - SilentPort: takes connections and never answers;
//  - closedPort(): a port where nothing listens.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

class LocalServer {
 public:
  LocalServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    server_.stop();
    thread_.join();
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // `delayMs` holds the answer back, as a slow server would.
  void serve(const std::string& path, std::string body, int status = 200, int delayMs = 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = Route{status, std::move(body), false, delayMs, 0, 0, ""};
  }
  // A body sent in chunks until the client hangs up.
  void serveEndless(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = Route{200, "", true, 0, 0, 0, ""};
  }
  // A body sent `bytes` at a time, one send every `everyMs`, until the client hangs up.
  void serveTrickle(const std::string& path, int bytes, int everyMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = Route{200, "", false, 0, bytes, everyMs, ""};
  }
  // A redirect (302) to `location`.
  void serveRedirect(const std::string& path, std::string location) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = Route{302, "", false, 0, 0, 0, std::move(location)};
  }
  int requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }
  int port() const { return port_; }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string url(const std::string& path) const { return host() + path; }

 private:
  struct Route {
    int status = 200;
    std::string body;
    bool endless = false;
    int delayMs = 0;
    int trickleBytes = 0;  // a trickle: this many bytes every trickleMs
    int trickleMs = 0;
    std::string location;  // a redirect
  };
  void answer(const httplib::Request& req, httplib::Response& res) {
    Route route{404, "not here", false, 0, 0, 0, ""};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++counts_[req.path];
      auto it = routes_.find(req.path);
      if (it != routes_.end()) route = it->second;
    }
    if (route.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(route.delayMs));
    res.status = route.status;
    if (!route.location.empty()) {
      res.set_redirect(route.location, route.status);
      return;
    }
    if (route.trickleBytes) {
      res.set_chunked_content_provider("application/octet-stream", [route](size_t sent, httplib::DataSink& sink) {
        if (sent > (1u << 20)) return false;  // never reached: the client hangs up first
        std::this_thread::sleep_for(std::chrono::milliseconds(route.trickleMs));
        const std::string chunk(static_cast<std::size_t>(route.trickleBytes), 'x');
        return sink.write(chunk.data(), chunk.size());
      });
      return;
    }
    if (!route.endless) {
      res.set_content(route.body, "application/octet-stream");
      return;
    }
    res.set_chunked_content_provider("application/octet-stream", [](size_t sent, httplib::DataSink& sink) {
      static const std::string chunk(1 << 16, 'x');
      if (sent > (256u << 20)) return false;  // never reached: the client hangs up first
      return sink.write(chunk.data(), chunk.size());
    });
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> counts_;
};

// A listening socket that is never accepted from: the connection is made, the
// request is sent, and no answer ever comes.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentPort() { ::close(fd_); }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port that was free a moment ago: connections to it are refused.
inline std::string closedPortHost() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

}  // namespace testing_support
