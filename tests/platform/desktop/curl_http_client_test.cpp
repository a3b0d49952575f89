/*
 * Checks that the client fails a GET and a POST to an http address by itself, with a real local
 * server listening that would count whatever got through. The server must be running before the
 * sends, or a count of zero would prove nothing.
 */
#include "platform/desktop/curl_http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace tide {
namespace {

using namespace std::chrono_literals;

// Keys and tokens travel in the requests, so a plain server gets nothing, not even a GET.
TEST(CurlHttpClient, SendsNothingOverPlainHttp) {
  httplib::Server plain;
  int asked = 0;
  plain.Get("/", [&](const httplib::Request&, httplib::Response& reply) {
    ++asked;
    reply.set_content("hello", "text/plain");
  });
  plain.Post("/", [&](const httplib::Request&, httplib::Response&) { ++asked; });
  const int port = plain.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { plain.listen_after_bind(); });
  while (!plain.is_running()) std::this_thread::yield();

  CurlHttpClient client("");
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
  const auto get = client.Send({.url = url});
  const auto post = client.Send({.url = url, .form = HttpForm{{"app_key", "secret"}}});
  client.Finish(5s);
  plain.stop();
  // The handlers count on the server's threads, so `asked` is read only after the server has
  // stopped and its thread has ended.
  listener.join();

  for (const HttpExchange* exchange : {get.get(), post.get()}) {
    EXPECT_TRUE(exchange->done);
    EXPECT_TRUE(exchange->Failed());
    EXPECT_EQ(exchange->text, "");
  }
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace tide
