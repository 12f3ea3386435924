// SHA-256 through OpenSSL's EVP interface.
#pragma once

#include "runtime/services.h"

namespace rt::platform {

class OpenSslSha256 : public Sha256 {
 public:
  Digest digest(const Bytes& bytes) override;
};

}  // namespace rt::platform
