#include "app/settings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <ctime>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "platform/desktop/curl_http_client.h"
#include "stand_ins/hosts/certificate.h"
#include "stand_ins/hosts/local_server.h"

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

// An empty list of revoked certificates, signed by `issuer`.
std::string RevocationList(const Certificate& issuer) {
  const std::unique_ptr<X509_CRL, void (*)(X509_CRL*)> list(X509_CRL_new(), X509_CRL_free);
  const std::unique_ptr<ASN1_TIME, void (*)(ASN1_TIME*)> now(ASN1_TIME_set(nullptr, time(nullptr)),
                                                             ASN1_TIME_free);
  X509_CRL_set_version(list.get(), 1);
  X509_CRL_set_issuer_name(list.get(), X509_get_subject_name(issuer.Public()));
  X509_CRL_set1_lastUpdate(list.get(), now.get());
  X509_CRL_sign(list.get(), issuer.Key(), EVP_sha256());
  const std::unique_ptr<BIO, void (*)(BIO*)> text(BIO_new(BIO_s_mem()), BIO_free_all);
  PEM_write_bio_X509_CRL(text.get(), list.get());
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(text.get(), &bytes);
  return {bytes, bytes + size};
}

// A bundle that an authority hands out may carry its revocation list beside its certificate.
TEST(Settings, TakesRevocationListsBesideTheCertificatesAsTheHttpsClientDoes) {
  const TempFolder folder;
  const std::string file = folder.Write("hosts.toml", "[hosts]\nca_file = 'bundle.pem'\n");
  const Certificate authority;
  folder.Write("bundle.pem", authority.Pem() + RevocationList(authority));
  const Settings settings = Settings::Load(file);
  EXPECT_EQ(settings.trusted_pem, ReadFile(folder.File("bundle.pem")));

  LocalServer server;
  server.Get("/", [](const LocalServer::Request&) { return LocalServer::Reply{"hello"}; });
  server.Start();
  CurlHttpClient client(server.CertificatePem() + settings.trusted_pem);
  const auto exchange = client.Send({.url = "https://" + server.Authority() + "/"});
  client.Finish(std::chrono::seconds(5));
  EXPECT_EQ(exchange->text, "hello") << exchange->error;

  folder.Write("bundle.pem", RevocationList(authority));
  EXPECT_THROW(Settings::Load(file), std::runtime_error);
}

TEST(Settings, RefusesAHostWithNoPortThatCanBeReached) {
  const TempFolder folder;
  for (const char* host : {"127.0.0.1:0", "127.0.0.1:+8443", "127.0.0.1:-1",
                           "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:http", ":8443", "[::1]:0"}) {
    const std::string file =
        folder.Write("hosts.toml", fmt::format("[hosts]\ndata = \"{}\"\n", host));
    try {
      Settings::Load(file);
      ADD_FAILURE() << host << " is taken";
    } catch (const std::runtime_error& refusal) {
      // A host alone is taken, with the port of https, and the refusal says so.
      EXPECT_THAT(refusal.what(), testing::AllOf(testing::HasSubstr("host or host:port"),
                                                 testing::HasSubstr("443 if none")));
    }
  }
}

}  // namespace
}  // namespace tide
