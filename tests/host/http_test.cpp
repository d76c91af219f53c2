/*
 * Tests HTTP requests end to end against a local HTTPS server: redirects, error statuses,
 * refusals, being offline, timeouts, aborting and lifetime. A request advances as the app runs
 * frames, so Fetch steps the app until it is done, while tests about timing or ownership call
 * HttpRequest::Get and step the app themselves. Answers with an error status are kept apart from
 * failures to get an answer, which are all a ConnectionError.
 */
#include "platform/ports/http.h"

#include "platform/core/text.h"
#include "support/app_test.h"
#include "support/https_server.h"

namespace {

using namespace platform;
using support::Reply;

class HttpTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  std::shared_ptr<HttpRequest> Fetch(const std::string& url, HttpOptions options = {}) {
    const auto request = HttpRequest::Get(url, std::move(options));
    EXPECT_TRUE(RunUntil([&] { return request->done(); })) << url;
    return request;
  }

  // It is built with the test, which is what gets its certificate accepted: the stranger in
  // RefusesWhatIsUnsafe is built without it and is turned away.
  support::HttpsServer server_{*this};
};

TEST_F(HttpTest, FollowsARedirectAndGivesTheLastAnswer) {
  server_.Serve("/old", Reply::Redirect(server_.Url("/new")));
  server_.Serve("/new", {.body = "hello", .headers = {{"X-Colour", "teal"}}});

  const auto request =
      Fetch(server_.Url("/old"), {.timeout_seconds = 0.1f, .headers = {{"User-Agent", "Crayon"}}});

  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->response_code(), 200);
  EXPECT_EQ(request->body(), "hello");
  EXPECT_EQ(request->progress(), 1);
  // Header names match in any case. Only the last answer's headers are kept, so the redirect's
  // Location is gone.
  EXPECT_EQ(request->ResponseHeader("x-COLOUR"), "teal");
  EXPECT_EQ(request->ResponseHeader("Location"), "");
  EXPECT_EQ(server_.RequestHeader("User-Agent"), "Crayon");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
  server_.Serve("/", Reply::Status(500, "sorry"));
  const auto request = Fetch(server_.Url());
  // The server did answer, so the body stays readable although the request counts as failed.
  EXPECT_EQ(request->result(), HttpResult::ProtocolError);
  EXPECT_EQ(request->error(), "HTTP 500");
  EXPECT_EQ(request->body(), "sorry");
}

TEST_F(HttpTest, RefusesWhatIsUnsafe) {
  // Its certificate is unknown to the app.
  support::HttpsServer stranger;
  stranger.Serve("/", Reply::Ok("secret"));
  server_.Serve("/", Reply::Ok("secret"));
  server_.Serve("/to-file", Reply::Redirect("file:///etc/passwd"));
  server_.Serve("/to-clear", Reply::Redirect("http://127.0.0.1:1/"));

  const std::pair<std::shared_ptr<HttpRequest>, const char*> cases[] = {
      {Fetch(stranger.Url()), "certificate"},
      {Fetch(ReplaceAll(server_.Url(), "127.0.0.1", "localhost")), "certificate"},
      {Fetch("file:///etc/passwd"), "Not an http"},
      {Fetch(server_.Url("/to-file")), "Unsupported protocol"},
      {Fetch(server_.Url("/to-clear")), "Unsupported protocol"},
      {Fetch(server_.Url(), {.max_bytes = 5}), "too large"},
      {Fetch(server_.Url(), {.headers = {{"A", "b\r\nHost: elsewhere"}}}), "Failed init"},
  };
  for (const auto& [request, reason] : cases) {
    EXPECT_EQ(request->result(), HttpResult::ConnectionError) << request->url();
    EXPECT_TRUE(Contains(request->error(), reason)) << request->url() << ": " << request->error();
    EXPECT_EQ(request->body(), "");
  }
  // The connection ends at the certificate, before a request is sent.
  EXPECT_EQ(stranger.requests(), 0);
}

TEST_F(HttpTest, OfflineFailsAtOnceButReportsInTheNextFrame) {
  facts().reachability = Reachability::NotReachable;
  const auto request = HttpRequest::Get(server_.Url());
  // Already failed, before a single frame has run.
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);

  int reports = 0;
  // A handler added after the failure is still called, because the report waits for the next
  // frame. Three frames show that it comes only once.
  request->on_done += {this, [&] { ++reports; }};
  Step(3);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpTest, AStalledAnswerShowsProgressAndTimesOutInUnscaledTime) {
  // Half of the body is sent before the stall, four bytes of eight, hence a progress of 0.5.
  server_.Serve("/", Reply::Stall("12345678"));
  // With game time stopped, the timeout can only pass if it counts unscaled time.
  Time::SetScale(0);
  const auto impatient = HttpRequest::Get(server_.Url(), {.timeout_seconds = 1});
  const auto patient = HttpRequest::Get(server_.Url());
  const auto aborted = HttpRequest::Get(server_.Url());

  // 0.9 and then 1.1 seconds lie on either side of the one-second timeout.
  RunFor(0.9f);
  EXPECT_FALSE(impatient->done());
  EXPECT_EQ(impatient->progress(), 0.5f);
  RunFor(0.2f);
  EXPECT_EQ(impatient->error(), "Request timeout");

  // Aborted before the server lets the rest go, so this request keeps just its first four bytes
  // while the patient one receives all eight.
  aborted->Abort();
  server_.Release();
  ASSERT_TRUE(RunUntil([&] { return patient->done(); }));
  EXPECT_EQ(patient->body(), "12345678");
  EXPECT_EQ(aborted->result(), HttpResult::ConnectionError);
  EXPECT_EQ(aborted->body(), "1234");
}

TEST_F(HttpTest, ARequestMayBeDroppedInFlightOrFromItsOwnCallback) {
  server_.Serve("/", Reply::Ok("hello"));
  // The returned pointer is dropped at once, before a frame has run, and this request never
  // reaches the server.
  HttpRequest::Get(server_.Url());
  auto request = HttpRequest::Get(server_.Url());
  // The callback lets go of the test's own pointer while the request is still reporting, so the
  // request must survive its own handlers.
  request->on_done += {this, [&] { request.reset(); }};
  EXPECT_TRUE(RunUntil([&] { return !request; }));
  EXPECT_EQ(server_.requests(), 1);
}

}  // namespace
