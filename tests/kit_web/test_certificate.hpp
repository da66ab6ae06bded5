#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>

#include "temp_folder.hpp"

namespace kit_web_test {

// A new key and a self-signed certificate for one host name and 127.0.0.1, valid for a day.
class TestCertificate {
 public:
  explicit TestCertificate(const std::string& hostName);

  X509* certificate() const { return certificate_.get(); }
  EVP_PKEY* key() const { return key_.get(); }
  // The certificate in PEM, for a trust file.
  void writePem(const std::filesystem::path& file) const;

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
  std::unique_ptr<X509, decltype(&X509_free)> certificate_;
};

using test_common::TempFolder;

}  // namespace kit_web_test
