#include "app/settings.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "driver/temp_folder.h"
#include "stand_ins/hosts/certificate.h"

namespace tide {
namespace {

// What is refused is shown on the command line; these are what must still be taken.
TEST(Settings, TakesEveryHostThatCanBeReached) {
  const TempFolder folder;
  const std::string file = folder.Write("hosts.toml", R"([hosts]
data = "[::1]"
region = "region.test:65535"
backend = "https://user:secret@back.end.test/api/"
site = "http://site.test"
ca_file = "bundle.pem"
)");
  const std::string bundle =
      "Two authorities\n" + Certificate().Pem() + "and another\n" + Certificate().Pem();
  folder.Write("bundle.pem", bundle);

  const Settings settings = Settings::Load(file);
  EXPECT_EQ(settings.config.hosts.data, "[::1]");
  EXPECT_EQ(settings.config.hosts.region, "region.test:65535");
  EXPECT_EQ(settings.config.hosts.backend, "https://user:secret@back.end.test/api");
  EXPECT_EQ(settings.config.hosts.site, "http://site.test");
  EXPECT_EQ(settings.trusted_pem, bundle);
}

TEST(Settings, RefusesAHostWithNoPortThatCanBeReached) {
  const TempFolder folder;
  for (const char* host : {"127.0.0.1:0", "127.0.0.1:+8443", "127.0.0.1:-1",
                           "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:http", ":8443", "[::1]:0"}) {
    const std::string file =
        folder.Write("hosts.toml", fmt::format("[hosts]\ndata = \"{}\"\n", host));
    EXPECT_THROW(Settings::Load(file), std::runtime_error) << host;
  }
}

}  // namespace
}  // namespace tide
