#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace tide {

// A fresh key, and a certificate for 127.0.0.1 that it signs itself. The key never leaves memory.
class Certificate {
 public:
  Certificate();

  X509* Public() const { return certificate_.get(); }
  EVP_PKEY* Key() const { return key_.get(); }
  std::string Pem() const;

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
  std::unique_ptr<X509, void (*)(X509*)> certificate_;
};

}  // namespace tide
