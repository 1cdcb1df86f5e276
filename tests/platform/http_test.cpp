/*
 * Sends requests from the platform's HTTP client to a small server inside the test, which runs on
 * its own thread. Answers reach the test thread while it polls or awaits: Settle polls until
 * nothing is under way, and Fetch uses it to return one finished response. The server's paths
 * stand for the cases a client meets, such as a form, a large body, a hanging answer and a
 * redirect. Tuning is fetched over the same client.
 */
#include "platform/http.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "platform/fixture.h"
#include "platform/settings.h"
#include "platform/tuning.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public PlatformTest {
 protected:
  HttpTest() {
    using httplib::Request, httplib::Response;
    // Echoes each part as a space, its name, an equals sign and its bytes, in order of arrival.
    // Both callbacks must return true to keep httplib reading, and they do, since the body is no
    // longer empty after the name.
    server_.Post("/form", [](const Request&, Response& response, const httplib::ContentReader& read) {
      read([&](const httplib::MultipartFormData& part) { return !(response.body += " " + part.name + "=").empty(); },
           [&](const char* bytes, size_t count) { return !response.body.append(bytes, count).empty(); });
    });
    server_.Get("/large", [](const Request&, Response& response) { response.body.assign(5000, 'x'); });
    // Holds its server thread until the fixture is torn down.
    server_.Get("/hang", [this](const Request&, Response&) { ended_.wait(); });
    server_.Get("/away", [](const Request&, Response& response) { response.set_redirect("http://example.org/"); });
    server_.Get("/tuning", [](const Request&, Response& response) { response.body = R"({"a": 2.5, "b": "x"})"; });
    server_.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so the address is known and cannot be taken in
    // between.
    base_ = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    Start();
  }

  ~HttpTest() override {
    // The order matters. The client goes first, then the promise releases handlers still waiting
    // in the hanging path, and only then is the server stopped, which would otherwise wait for
    // them.
    platform_.reset();
    end_.set_value();
    server_.stop();
  }

  void Settle() {
    // There is no limit here, so a call that may hang needs a time limit of its own or Await
    // instead.
    for (; platform_->Busy(); std::this_thread::sleep_for(1ms)) platform_->Poll();
  }

  HttpResponse Fetch(HttpRequest request) {
    // The handle is kept until the response is read, because dropping it drops the call.
    const HttpCall call = Http().Send(std::move(request));
    Settle();
    return call.Response();
  }

  std::promise<void> end_;
  // Shared, so that several handlers can wait on it. It is made from the promise and must be
  // declared after it.
  std::shared_future<void> ended_ = end_.get_future();
  httplib::Server server_;
  std::string base_;
  // Declared last and so destroyed first: the thread is joined while the server still exists.
  std::jthread thread_;
};

TEST_F(HttpTest, AFormArrivesInOrderAndItsAnswerOnTheMainThread) {
  std::thread::id answeredOn;
  const HttpCall call = Http().Send({base_ + "/form", HttpRequest::Method::Post, {{"z", "é\r\n"}, {"a", ""}}},
                                    [&](const HttpResponse&) { answeredOn = std::this_thread::get_id(); });
  EXPECT_TRUE(call.InFlight());
  Http().Await(call, 60s);
  ASSERT_FALSE(call.InFlight());
  // The line break inside the first value survives, and the empty second value still arrives as a
  // part.
  EXPECT_EQ(call.Response().body, " z=é\r\n a=");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpTest, WhatIsUnsafeTooLargeOrTooSlowIsAnError) {
  // The limit of 4999 is one byte below the body. Plain http is accepted for the test's own
  // address, but not for hosts that merely begin with it or carry localhost as a user name.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = base_ + "/missing"}, "404"},
      {{.url = base_ + "/large", .sizeLimit = 4999}, "too large"},
      {{.url = base_ + "/hang", .timeLimit = 50ms}, "Timeout"},
      {{.url = base_ + "/away"}, "Unsupported protocol"},
      {{.url = "http://example.org/"}, "must be https"},
      {{.url = "http://127.0.0.1.example.org/"}, "must be https"},
      {{.url = "http://localhost@example.org/"}, "must be https"},
      {{.url = "file:///etc/passwd"}, "must be https"},
  };
  for (const auto& [request, error] : cases) EXPECT_THAT(Fetch(request).error, HasSubstr(error)) << request.url;

  ASSERT_FALSE(Settings().Set("network.offline", "true"));
  EXPECT_THAT(Fetch({.url = base_ + "/large"}).error, HasSubstr("offline"));
}

TEST_F(HttpTest, ADroppedCallIsNeverAnsweredAndAHangingOneHoldsNothingUp) {
  (void)Http().Send({.url = base_ + "/large"}, [](const HttpResponse&) { FAIL(); });
  // The handle was discarded at once, so nothing is left to do and the callback, which would fail
  // the test, does not run.
  EXPECT_FALSE(platform_->Busy());

  const HttpCall hanging = Http().Send({.url = base_ + "/hang", .timeLimit = 1h});
  const HttpCall quick = Http().Send({.url = base_ + "/large"});
  Http().Await(quick, 60s);
  // Await gives up after its 20 milliseconds but leaves the call in flight.
  Http().Await(hanging, 20ms);
  EXPECT_FALSE(quick.InFlight());
  EXPECT_TRUE(hanging.InFlight());
}

TEST_F(HttpTest, TuningKeepsItsLastGoodCopy) {
  // The good source must come first: the second answers with 5000 letters, and the values checked
  // afterwards can only be those of the first.
  for (const auto& [path, expected] : {std::pair{"/tuning", true}, {"/large", false}}) {
    ASSERT_FALSE(Settings().Set("tuning.source", base_ + path));
    std::optional<bool> succeeded;
    Tuning().Fetch([&](bool result) { succeeded = result; });
    Settle();
    EXPECT_EQ(succeeded, expected);
    EXPECT_EQ(Tuning().Value("a"), "2.5");
    EXPECT_EQ(Tuning().Value("b"), "x");
    EXPECT_EQ(Tuning().Value("c"), std::nullopt);
  }
}

TEST(Links, QueryValuesSurviveEncoding) {
  // The name must match in full, so xcamp is passed over. The encoded ampersand does not end the
  // value, and the part after the hash is not searched.
  EXPECT_EQ(QueryParameter("zaffrin://x?xcamp=1&camp=" + UrlEncode("a&b é") + "#camp=2", "camp"), "a&b é");
  EXPECT_EQ(QueryParameter("zaffrin://x", "camp"), "");
}

}  // namespace
}  // namespace platform
