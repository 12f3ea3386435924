/*
 * Fetches a URL on a worker thread and hands the result back through the scheduler. get() files
 * the callback under an id and starts a thread; fetch() runs the transfer with its redirects;
 * deliver posts the result, and the posted step looks the id up again and calls what it finds. The
 * worker threads share the stopping flag with the object, while the callback table stays with the
 * code that runs on the game thread. Each worker also has a finished flag, by which later get()
 * calls find the threads to join.
 */
#include "runtime/platform/curl_http.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "runtime/runtime.h"

namespace rt::platform {

namespace {

// What one fetch shares with its libcurl callbacks. It lives on the stack of fetch, and one
// Transfer serves all hops.
struct Transfer {
  Bytes body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

// Appends a chunk to the body. libcurl may call it many times per transfer, and a return value
// other than the chunk's size ends the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->body.size() + n > t->maxBytes) {
    // For the short count libcurl reports just a write error; this flag lets fetch name the size
    // as the cause.
    t->tooLarge = true;
    return 0;  // cuts the transfer off: a body past the cap is never kept
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

// libcurl calls this regularly during a transfer, even while no data arrives; a non-zero return
// aborts it, which is how destruction cuts a running download short.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

HttpResult failure(const std::string& url, const std::string& why) {
  HttpResult r;
  r.error = url + ": " + why;
  return r;
}

// Three redirects make four requests at most, hops 0 to 3; if the answer to hop 3 redirects again,
// the fetch fails.
constexpr int kMaxRedirects = 3;

// "scheme://host:port" of an address, lower case, the scheme's port filled in;
// empty when it is no address.
std::string origin(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return "";
  std::string out;
  char *scheme = nullptr, *host = nullptr, *port = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    out = std::string(scheme) + "://" + host + ":" + port;
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Parts that were not reached are still null, which curl_free accepts, so one exit path serves
  // success and failure.
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(u);
  return out;
}

// Runs on a worker thread: the whole transfer, start to end, redirects
// followed here so that each is checked before it is asked for.
HttpResult fetch(const std::string& url, const CurlHttp::Limits& limits, const std::atomic<bool>& stopping) {
  CURL* curl = curl_easy_init();
  if (!curl) return failure(url, "libcurl could not start a transfer");
  Transfer t;
  t.maxBytes = limits.maxBytes;
  t.stopping = &stopping;
  char errorText[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from another thread
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Off, so that libcurl returns each 3xx answer to the loop below instead of following it
  // unchecked.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedPeriod.count()));
  // Refuses early when the server announces a larger size; onBody enforces the cap when no size is
  // announced or decoding makes the body grow.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts decoded bytes
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // The progress callback runs only with NOPROGRESS off; without this line the stopping flag would
  // go unseen.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  const auto end = std::chrono::steady_clock::now() + limits.total;  // over every hop
  const std::string home = origin(url);
  std::string at = url;
  CURLcode code = CURLE_OK;
  long status = 0;
  for (int hop = 0;; ++hop) {
    t.body.clear();  // a redirect's own body is not the answer
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // Must not reach libcurl as 0, which there means no time limit at all. Each hop gets what
    // remains: with 60000 ms in total and 45000 ms used, the next has 15000 ms.
    if (left.count() <= 0) {
      code = CURLE_OPERATION_TIMEDOUT;
      std::snprintf(errorText, sizeof errorText, "%s", "no time left for the redirect");
      break;
    }
    curl_easy_setopt(curl, CURLOPT_URL, at.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* next = nullptr;
    if (code != CURLE_OK || curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) break;
    // Copied because the pointer belongs to the handle, and the text is still needed after the
    // handle is cleaned up.
    const std::string to = next;
    if (hop == kMaxRedirects) {
      curl_easy_cleanup(curl);
      return failure(url, "more than " + std::to_string(kMaxRedirects) + " redirects");
    }
    // An https address sent on to plain http, or to another server, is not the level server's answer.
    if (home.empty() || origin(to) != home) {
      curl_easy_cleanup(curl);
      return failure(url, "redirect to " + to + " refused: it leaves " + home);
    }
    at = to;
  }
  curl_easy_cleanup(curl);

  const std::string cap = std::to_string(limits.maxBytes) + " bytes";
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return failure(url, "body larger than " + cap);
  if (code == CURLE_OPERATION_TIMEDOUT)
    return failure(url, std::string("timed out (") + (errorText[0] ? errorText : curl_easy_strerror(code)) + ")");
  if (code != CURLE_OK) return failure(url, errorText[0] ? errorText : curl_easy_strerror(code));
  // Also catches a 3xx answer that offered no address to go on to.
  if (status >= 300) return failure(url, "HTTP status " + std::to_string(status));
  HttpResult r;
  r.ok = true;
  r.body = std::move(t.body);
  return r;
}

// Global setup has to be complete before a handle is made; call_once makes constructors running at
// the same time wait for it.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttp::CurlHttp(Limits limits) : limits_(limits) { initCurlOnce(); }

// The flag goes up before the first join, so all the transfers wind down together instead of one
// after another. The callback table goes after the joins, and results already posted then find it
// gone.
CurlHttp::~CurlHttp() {
  stopping_->store(true);
  for (auto& w : workers_) w.thread.join();
}

// Called at each get(), so that ended threads do not pile up in workers_ over a long run.
void CurlHttp::joinFinished() {
  std::erase_if(workers_, [](Worker& w) {
    if (!w.finished->load()) return false;
    w.thread.join();
    return true;
  });
}

void CurlHttp::get(const std::string& url, std::function<void(HttpResult)> done) {
  joinFinished();
  Scheduler& scheduler = current().scheduler;
  const uint64_t id = nextId_++;
  // Filed before the thread starts, so even the quickest result finds its callback.
  waiting_->emplace(id, std::move(done));

  // Runs on the game thread: hands the result to the callback still waiting for it.
  auto deliver = [&scheduler, waiting = std::weak_ptr<Waiting>(waiting_), id](HttpResult result) {
    scheduler.post([waiting, id, result = std::move(result)]() mutable {
      auto table = waiting.lock();
      if (!table) return;
      auto it = table->find(id);
      if (it == table->end()) return;
      // Taken out of the table before the call, so the callback may itself call get() and change
      // the table.
      auto fn = std::move(it->second);
      table->erase(it);
      fn(std::move(result));
    });
  };

  auto finished = std::make_shared<std::atomic<bool>>(false);
  try {
    std::thread thread([url, limits = limits_, stopping = stopping_, finished, deliver] {
      HttpResult result = fetch(url, limits, *stopping);
      if (!stopping->load()) deliver(std::move(result));
      // Set last: a thread seen as finished has nothing left to do, so joining it does not hold up
      // the game thread.
      finished->store(true);
    });
    workers_.push_back(Worker{std::move(thread), finished});
  } catch (const std::system_error& e) {
    // This failure takes the same posted route as a normal result, so callers handle both alike.
    deliver(failure(url, std::string("no worker thread: ") + e.what()));
  }
}

}  // namespace rt::platform
