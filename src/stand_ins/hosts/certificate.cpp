#include "stand_ins/hosts/certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace tide {
namespace {

// Both ways, since the player may set the clock to anything while the game runs.
constexpr int kValidDays = 3650;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make a certificate for the local hosts");
}

void AddExtension(X509* certificate, int kind, const char* value) {
  const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate::Certificate()
    : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate_(X509_new(), X509_free) {
  Require(key_ && certificate_);
  X509* certificate = Public();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_time_adj_ex(X509_getm_notBefore(certificate), -kValidDays, 0, nullptr);
  X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr);
  X509_NAME* name = X509_get_subject_name(certificate);
  const unsigned char common_name[] = "Tide Mart local hosts";
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name, -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
  AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  Require(X509_set_pubkey(certificate, Key()) && X509_sign(certificate, Key(), EVP_sha256()));
}

std::string Certificate::Pem() const {
  const std::unique_ptr<BIO, void (*)(BIO*)> buffer(BIO_new(BIO_s_mem()), BIO_free_all);
  Require(buffer && PEM_write_bio_X509(buffer.get(), Public()));
  char* text = nullptr;
  const long size = BIO_get_mem_data(buffer.get(), &text);
  return {text, text + size};
}

}  // namespace tide
