// The stored password hash: the right password matches and nothing else does,
// each hash has its own salt, and the stored bytes carry everything needed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scramble/password_hash.h"

namespace vlt {
namespace {

TEST(PasswordHash, OnlyTheHashedPasswordMatchesAfterStoringAndLoading) {
  PasswordHash h;
  ASSERT_TRUE(HashPassword("Tulip", h));
  uint8_t bytes[kPasswordHashBytes];
  StorePasswordHash(h, bytes);
  const PasswordHash back = LoadPasswordHash(bytes);
  EXPECT_TRUE(PasswordMatches(back, "Tulip"));
  for (const char* wrong : {"tulip", "Tulip ", "Tuli", "", "TulipTulip"})
    EXPECT_FALSE(PasswordMatches(back, wrong)) << wrong;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), sizeof bytes).find("Tulip"),
            std::string::npos);
}

TEST(PasswordHash, EachHashHasItsOwnSaltAndNoHashMatchesNothing) {
  PasswordHash a, b;
  ASSERT_TRUE(HashPassword("same", a));
  ASSERT_TRUE(HashPassword("same", b));
  EXPECT_NE(std::memcmp(a.salt, b.salt, sizeof a.salt), 0);
  EXPECT_NE(std::memcmp(a.digest, b.digest, sizeof a.digest), 0);
  EXPECT_FALSE(PasswordMatches(PasswordHash{}, ""));
  PasswordHash broken = a;
  broken.opsLimit = 0;  // limits libsodium refuses
  EXPECT_FALSE(PasswordMatches(broken, "same"));
}

}  // namespace
}  // namespace vlt
