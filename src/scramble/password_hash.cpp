// Argon2id through libsodium: two passes over 19 MiB, the smallest setting
// commonly recommended for interactive logins.
#include "scramble/password_hash.h"

#include <sodium.h>

#include <cstring>

namespace vlt {

namespace {

constexpr uint8_t kFormatArgon2id = 1;
constexpr uint8_t kOpsLimit = 2;
constexpr uint32_t kMemLimitKiB = 19 * 1024;

// sodium_init returns 1 when the library is already set up, so repeated calls pass.
bool SodiumReady() { return sodium_init() >= 0; }

}  // namespace

bool HashPasswordWithSalt(const std::string& password, PasswordHash& h) {
  // A default record has format 0 and is refused here, so it matches nothing.
  if (!SodiumReady() || h.format != kFormatArgon2id) return false;
  // The limit is widened to size_t before it goes from KiB to bytes: 19456 becomes 19922944.
  return crypto_pwhash(h.digest, sizeof h.digest, password.data(), password.size(), h.salt,
                       h.opsLimit, size_t{h.memLimitKiB} * 1024, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool HashPassword(const std::string& password, PasswordHash& out) {
  if (!SodiumReady()) return false;
  // Filled locally, so out stays untouched on failure.
  PasswordHash h;
  h.format = kFormatArgon2id;
  h.opsLimit = kOpsLimit;
  h.memLimitKiB = kMemLimitKiB;
  randombytes_buf(h.salt, sizeof h.salt);
  if (!HashPasswordWithSalt(password, h)) return false;
  out = h;
  return true;
}

bool PasswordMatches(const PasswordHash& h, const std::string& password) {
  // The copy carries the stored salt and limits, so a hash made under other limits still verifies.
  PasswordHash again = h;
  if (!HashPasswordWithSalt(password, again)) return false;
  const bool same = sodium_memcmp(again.digest, h.digest, sizeof h.digest) == 0;
  sodium_memzero(again.digest, sizeof again.digest);
  return same;
}

void StorePasswordHash(const PasswordHash& h, uint8_t* bytes) {
  bytes[0] = h.format;
  bytes[1] = h.opsLimit;
  // Low byte first: 19456 is 0x4C00 and is stored as 00 4C 00 00.
  for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<uint8_t>(h.memLimitKiB >> (8 * i));
  std::memcpy(bytes + 6, h.salt, sizeof h.salt);
  std::memcpy(bytes + 6 + sizeof h.salt, h.digest, sizeof h.digest);
}

PasswordHash LoadPasswordHash(const uint8_t* bytes) {
  PasswordHash h;
  h.format = bytes[0];
  h.opsLimit = bytes[1];
  // The OR relies on memLimitKiB starting at 0; widening each byte first keeps the shift by 24
  // unsigned.
  for (int i = 0; i < 4; ++i) h.memLimitKiB |= uint32_t{bytes[2 + i]} << (8 * i);
  std::memcpy(h.salt, bytes + 6, sizeof h.salt);
  std::memcpy(h.digest, bytes + 6 + sizeof h.salt, sizeof h.digest);
  return h;
}

}  // namespace vlt
