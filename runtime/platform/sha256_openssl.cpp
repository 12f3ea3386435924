/*
 * Hashes the whole buffer with one EVP_Digest call, written straight into the returned Digest.
 */
#include "runtime/platform/sha256_openssl.h"

#include <openssl/evp.h>

namespace rt::platform {

Digest OpenSslSha256::digest(const Bytes& bytes) {
  Digest out{};
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_sha256(), nullptr);
  return out;
}

}  // namespace rt::platform
