#pragma once
#include <string>
#include <string_view>

namespace backend {

// Password hashes, random tokens and token digests, all through libsodium. Tokens are stored only
// as digests, so a copy of the database logs nobody in and redeems no recovery mail.
namespace crypto {

enum class HashCost { Interactive, Minimum };  // Minimum: for tests only

// Argon2id in the self-describing text form that verification reads back.
std::string HashPassword(std::string_view password, HashCost cost);
bool VerifyPassword(const std::string& hash, std::string_view password);

// A fresh random token of `bytes` random bytes, in URL-safe Base64 without padding.
std::string NewToken(std::size_t bytes);
// A fixed-length digest of a token, in hex, for storing and looking it up.
std::string Digest(std::string_view token);
// A fresh account identifier: 16 upper-case hex digits.
std::string NewAccountId();
// Equal texts, compared in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace crypto
}  // namespace backend
