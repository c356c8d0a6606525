// A password kept only as a salted Argon2id hash (libsodium), in a fixed
// number of bytes: a format byte (1 = Argon2id 1.3), the operations limit, the
// memory limit in KiB (32 bits, little-endian), a 16-byte salt and a 32-byte
// hash. The clear password is never stored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vlt {

constexpr size_t kPasswordSaltBytes = 16;
constexpr size_t kPasswordDigestBytes = 32;
constexpr size_t kPasswordHashBytes = 1 + 1 + 4 + kPasswordSaltBytes + kPasswordDigestBytes;

struct PasswordHash {
  uint8_t format = 0;  // 0 = none: no password matches
  uint8_t opsLimit = 0;
  uint32_t memLimitKiB = 0;
  uint8_t salt[kPasswordSaltBytes] = {};
  uint8_t digest[kPasswordDigestBytes] = {};

  bool operator==(const PasswordHash&) const = default;
};

// Hashes a password with a fresh random salt and the standard limits; false when the
// hash could not be made (libsodium unusable or out of memory).
bool HashPassword(const std::string& password, PasswordHash& out);
// Hashes with the salt and limits already in `h`, filling its digest.
bool HashPasswordWithSalt(const std::string& password, PasswordHash& h);
// True when the password hashes to the stored digest (compared in constant time).
bool PasswordMatches(const PasswordHash& h, const std::string& password);
// The hash in its stored bytes and back.
void StorePasswordHash(const PasswordHash& h, uint8_t* bytes);
PasswordHash LoadPasswordHash(const uint8_t* bytes);

}  // namespace vlt
