// The desktop HTTP GET against servers on 127.0.0.1: bodies arrive on the game
// thread; every way a download can go wrong ends as a failure within its bound.
#include "runtime/platform/curl_http.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/platform/local_server.h"
#include "tests/platform/pump.h"

namespace {

using namespace std::chrono_literals;
using rt::platform::CurlHttp;
using testing_support::LocalServer;
using testing_support::pumpUntil;
using testing_support::SilentPort;

// Limits that keep the failing cases quick: a request that gets no answer ends after 700 ms, well
// inside the 3 s that the tests allow. A test that needs other limits starts from these and
// changes single fields.
CurlHttp::Limits shortLimits() {
  CurlHttp::Limits l;
  l.connect = 1000ms;
  l.total = 700ms;
  return l;  // the size cap stays at its 16 MiB
}

// Gives each test its own runtime, server and client. Answers come only while the runtime is
// pumped, so a test makes a request and then pumps until its callback has run. A test with other
// limits replaces `http` before its first request.
class CurlHttpTest : public ::testing::Test {
 protected:
  // Makes the request and waits for its answer (at most `bound`).
  std::optional<rt::HttpResult> fetch(const std::string& url, std::chrono::milliseconds bound = 5s) {
    // Stays empty when no answer came within `bound`, which is different from an answer with `ok`
    // false. `bound` has to outlast the client's own limits, or a slow failure would look like no
    // answer.
    std::optional<rt::HttpResult> got;
    http->get(url, [&got](rt::HttpResult r) { got = std::move(r); });
    // Nothing has been pumped yet, so a value here would mean that the callback ran inside the
    // caller's own call.
    EXPECT_FALSE(got) << "answered inside get()";
    pumpUntil(runtime, [&] { return got.has_value(); }, bound);
    return got;
  }

  // The order of these members matters: `scope` refers to `runtime`, and `http`, declared last, is
  // destroyed first, while the server and the runtime still exist.
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  LocalServer server;
  std::unique_ptr<CurlHttp> http = std::make_unique<CurlHttp>(shortLimits());
};

TEST_F(CurlHttpTest, DeliversTheBodyOnTheGameThread) {
  std::string body(300000, '\0');
  // Multiplying by 7 and keeping the low byte goes through all 256 byte values, starting with zero
  // (0, 7, 14, ...). A body handled as zero-terminated text would come out empty.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
  server.serve("/games/halvisto/level10", body);

  const auto gameThread = std::this_thread::get_id();
  std::optional<rt::HttpResult> got;
  std::thread::id ranOn;
  http->get(server.url("/games/halvisto/level10"), [&](rt::HttpResult r) {
    ranOn = std::this_thread::get_id();
    got = std::move(r);
  });
  // Has to be an ASSERT: the lines below dereference `got`.
  ASSERT_TRUE(pumpUntil(runtime, [&] { return got.has_value(); }));
  EXPECT_EQ(ranOn, gameThread);
  ASSERT_TRUE(got->ok) << got->error;
  EXPECT_EQ(std::string(got->body.begin(), got->body.end()), body);
}

TEST_F(CurlHttpTest, EveryFaultEndsAsAFailureWithinItsBound) {
  SilentPort silent;
  server.serve("/missing", "gone", 404);
  server.serve("/broken", "oops", 500);
  // 16 * 1024 * 1024 + 1 = 16777217 bytes, one more than the cap named in the expected message.
  server.serve("/big", std::string((16u << 20) + 1, 'x'));
  struct Case {
    const char* what;
    std::string url;
    // A part of the expected error. "onnect" and "rotocol" leave out the first letter, so they
    // match with a capital or without.
    const char* says;
  };
  const Case cases[] = {
      {"server down", testing_support::closedPortHost() + "/games/halvisto/level10", "onnect"},
      {"not found", server.url("/missing"), "HTTP status 404"},
      {"server error", server.url("/broken"), "HTTP status 500"},
      {"never answers", silent.host() + "/games/halvisto/level10", "timed out"},
      {"body one byte past 16 MiB", server.url("/big"), "larger than 16777216 bytes"},
      {"not an HTTP address", "file:///etc/hostname", "rotocol"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto start = std::chrono::steady_clock::now();
    auto got = fetch(c.url);
    ASSERT_TRUE(got) << "no answer within 5 s";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_FALSE(got->ok);
    // The 404 and 500 answers do carry a body ("gone", "oops"); it must not reach the caller as if
    // it were the download.
    EXPECT_TRUE(got->body.empty());
    EXPECT_NE(got->error.find(c.says), std::string::npos) << got->error;
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // error begins with the address.
    EXPECT_EQ(got->error.rfind(c.url, 0), 0u) << "names the address: " << got->error;
  }
}

// A trickling server and a redirect that leaves the address's scheme, host or
// port each end as a failure, well before the total time.
TEST_F(CurlHttpTest, ATrickleAndARedirectElsewhereFailFast) {
  CurlHttp::Limits limits = shortLimits();
  // With the total this long, only the speed floor can end the trickle within the 4 s checked
  // below.
  limits.total = 60s;
  limits.lowSpeedPeriod = 1s;  // the floor stays at its 1000 bytes a second
  http = std::make_unique<CurlHttp>(limits);
  LocalServer other;
  other.serve("/games/halvisto/level10", "elsewhere");
  server.serveTrickle("/trickle", 10, 100);  // 100 bytes a second
  // Same port and same path as a page that exists, so only the host's name differs. If the
  // redirect were followed, the request count of "/here" would show it.
  server.serveRedirect("/to-other-host", "http://localhost:" + std::to_string(server.port()) + "/here");
  server.serveRedirect("/to-other-port", other.url("/games/halvisto/level10"));
  server.serveRedirect("/to-https", "https://127.0.0.1:" + std::to_string(server.port()) + "/here");
  server.serveRedirect("/to-file", "file:///etc/hostname");
  // Stays on the same scheme, host and port, so the limit on the number of redirects has to end
  // it.
  server.serveRedirect("/loop", "/loop");
  server.serve("/here", "here");
  struct Case {
    const char* what;
    std::string path;
    const char* says;
  };
  const Case cases[] = {
      {"trickling body", "/trickle", "too slow"},
      {"redirect to another host", "/to-other-host", "redirect to http://localhost:"},
      {"redirect to another port", "/to-other-port", "refused"},
      {"redirect to another scheme", "/to-https", "redirect to https://127.0.0.1:"},
      {"redirect to a file", "/to-file", "refused"},
      {"redirects without end", "/loop", "more than 3 redirects"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto start = std::chrono::steady_clock::now();
    auto got = fetch(server.url(c.path), 10s);
    ASSERT_TRUE(got) << "no answer within 10 s";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_FALSE(got->ok);
    EXPECT_NE(got->error.find(c.says), std::string::npos) << got->error;
  }
  // Must come before the "/moved" fetch below, which does request "/here".
  EXPECT_EQ(server.requests("/here"), 0);  // nothing was asked of where the redirects pointed
  EXPECT_EQ(other.requests("/games/halvisto/level10"), 0);

  // On the same scheme, host and port a redirect is followed.
  server.serveRedirect("/moved", "/here");
  auto moved = fetch(server.url("/moved"));
  ASSERT_TRUE(moved);
  EXPECT_TRUE(moved->ok) << moved->error;
  EXPECT_EQ(std::string(moved->body.begin(), moved->body.end()), "here");
}

TEST_F(CurlHttpTest, TheSizeCapHoldsAtItsLimit) {
  CurlHttp::Limits small = shortLimits();
  small.maxBytes = 1000;
  http = std::make_unique<CurlHttp>(small);
  // The cap is inclusive: 1000 bytes pass and 1001 fail.
  server.serve("/at-cap", std::string(1000, 'a'));
  server.serve("/past-cap", std::string(1001, 'a'));
  auto at = fetch(server.url("/at-cap"));
  ASSERT_TRUE(at);
  EXPECT_TRUE(at->ok) << at->error;
  EXPECT_EQ(at->body.size(), 1000u);
  auto past = fetch(server.url("/past-cap"));
  ASSERT_TRUE(past);
  EXPECT_FALSE(past->ok);
  // A body without a length is cut off as it passes the cap.
  server.serveEndless("/endless");
  auto endless = fetch(server.url("/endless"));
  ASSERT_TRUE(endless);
  EXPECT_FALSE(endless->ok);
  // The 700 ms total would end this transfer too, so the text is what shows that the cap did it.
  EXPECT_NE(endless->error.find("larger than 1000 bytes"), std::string::npos) << endless->error;
}

TEST_F(CurlHttpTest, RequestsRunSideBySide) {
  SilentPort silent;
  server.serve("/games/halvisto/level12", "twelve");
  int answers = 0;
  bool slowAnswered = false;
  // Started first, so a client that served one request at a time would hold the other two behind
  // it.
  http->get(silent.host() + "/slow", [&](rt::HttpResult) { slowAnswered = true; });
  for (int i = 0; i < 2; ++i)
    http->get(server.url("/games/halvisto/level12"), [&](rt::HttpResult r) { answers += r.ok ? 1 : 0; });
  // Only successful answers are counted, so a failed one leaves the count under 2 and the wait
  // runs out.
  ASSERT_TRUE(pumpUntil(runtime, [&] { return answers == 2; }, 5s));
  EXPECT_FALSE(slowAnswered);  // a hanging request holds up no other
  EXPECT_EQ(server.requests("/games/halvisto/level12"), 2);
}

TEST_F(CurlHttpTest, DestroyingItStopsHangingTransfersAndTheirCallbacksNeverRun) {
  SilentPort silent;
  CurlHttp::Limits patient = shortLimits();
  // Far longer than the 3 s allowed below, so a destructor that waited for the transfer to time
  // out would fail the test.
  patient.total = 60s;
  http = std::make_unique<CurlHttp>(patient);
  bool answered = false;
  http->get(silent.host() + "/games/halvisto/level10", [&answered](rt::HttpResult) { answered = true; });
  std::this_thread::sleep_for(50ms);  // the transfer is under way

  const auto start = std::chrono::steady_clock::now();
  http.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  // The condition is never true, so this pumps for the full 100 ms and gives a callback that was
  // still queued its chance to run.
  pumpUntil(runtime, [] { return false; }, 100ms);
  EXPECT_FALSE(answered);
}

}  // namespace
