// The desktop HTTP GET: libcurl on a worker thread per request, so the game's
// one thread never waits for the network. The finished result is posted to the
// scheduler of the runtime that made the request and reaches `done` on the game
// thread at its next turn.
//  - Bounded: a connect time, a total time, and a size cap (16 MiB) past which
//    the transfer is cut off; a status of 400 or more is a failure as well.
//  - A transfer slower than a small floor for a few seconds is dropped.
//  - Redirects are followed (3 at most) only on the scheme, host and port of
//    the address asked for; one that leaves them is refused.
//  - Destruction stops the transfers still running and joins every worker, so
//    no thread outlives the object; their callbacks then never run. The object
//    must not outlive the runtime whose scheduler it posts to (as a member of
//    that runtime's services it does not).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/services.h"

namespace rt::platform {

class CurlHttp : public Http {
 public:
  struct Limits {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{60000};
    std::size_t maxBytes = 16u << 20;
    // Slower than this over the whole period and the transfer is dropped: a
    // server trickling 2 bytes a second would hold the level page a minute.
    long lowSpeedBytesPerSecond = 1000;
    std::chrono::seconds lowSpeedPeriod{5};
  };

  CurlHttp() : CurlHttp(Limits{}) {}
  explicit CurlHttp(Limits limits);
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void get(const std::string& url, std::function<void(HttpResult)> done) override;

 private:
  // The callbacks waiting for their result; touched on the game thread only.
  // Posted results hold it weakly, so a result that lands after this object
  // is gone finds nothing to call.
  using Waiting = std::map<uint64_t, std::function<void(HttpResult)>>;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void joinFinished();

  Limits limits_;
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
  std::vector<Worker> workers_;
  uint64_t nextId_ = 1;
};

}  // namespace rt::platform
