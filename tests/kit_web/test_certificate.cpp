#include "test_certificate.hpp"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <cstdio>
#include <stdexcept>

namespace kit_web_test {
namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(std::string("test certificate: ") + what);
  }
}

void addExtension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate is both issuer and subject, which the extension values such as the key
  // identifier references may draw on.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  check(extension != nullptr, "extension");
  // The extension is freed whether or not adding it succeeded; the check comes after the free so
  // it is not leaked.
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  check(added, "add extension");
}

// Gives each certificate made in this process a distinct serial, starting at 1.
long nextSerial() {
  static long serial = 1;
  return serial++;
}

}  // namespace

TestCertificate::TestCertificate(const std::string& hostName)
    : key_(EVP_EC_gen("P-256"), &EVP_PKEY_free), certificate_(X509_new(), &X509_free) {
  check(key_ != nullptr && certificate_ != nullptr, "new key");
  X509* cert = certificate_.get();
  // The version field is zero-based, so 2 means X.509 v3, which the extensions require.
  check(X509_set_version(cert, 2) == 1, "version");
  check(ASN1_INTEGER_set(X509_get_serialNumber(cert), nextSerial()) == 1, "serial");
  check(X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr, "not before");
  check(X509_gmtime_adj(X509_getm_notAfter(cert), 86400) != nullptr, "not after");
  check(X509_set_pubkey(cert, key_.get()) == 1, "public key");
  X509_NAME* name = X509_get_subject_name(cert);
  check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(hostName.c_str()), -1, -1,
                                   0) == 1,
        "name");
  check(X509_set_issuer_name(cert, name) == 1, "issuer");
  addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  addExtension(cert, NID_subject_alt_name, "DNS:" + hostName + ",IP:127.0.0.1");
  check(X509_sign(cert, key_.get(), EVP_sha256()) > 0, "sign");
}

void TestCertificate::writePem(const std::filesystem::path& file) const {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  check(out != nullptr, "open trust file");
  const bool written = PEM_write_X509(out, certificate_.get()) == 1;
  // The file is closed even when the write failed, and either failure throws.
  check(std::fclose(out) == 0 && written, "write trust file");
}

}  // namespace kit_web_test
