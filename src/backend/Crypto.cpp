/*
 * Wraps libsodium for password hashes, random tokens, digests, account ids and secret comparison.
 * Each public function calls Init first, so callers need no set-up step and may come from several
 * threads. Nothing is kept between calls except the flag that marks the library as started.
 */
#include "backend/Crypto.h"

#include <sodium.h>

#include <cctype>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace backend::crypto {

namespace {

void Init() {
    static std::once_flag once;
    std::call_once(once, [] {
        // sodium_init gives 1 when the library is running already, so only negative values are
        // failures. A throw leaves the once flag unset, and the next call tries again.
        if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    });
}

}  // namespace

std::string HashPassword(std::string_view password, HashCost cost) {
    Init();
    const bool minimum = cost == HashCost::Minimum;
    const unsigned long long ops =
        minimum ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    const std::size_t mem = minimum ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    // The text written here carries the salt and both limits, which is why VerifyPassword takes no
    // cost.
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return out;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    Init();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken(std::size_t bytes) {
    Init();
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The encoded length includes the closing zero: 32 bytes need 44 places for 43 characters. The
    // resize below cuts that zero off.
    std::string out(sodium_base64_encoded_len(bytes, variant), '\0');
    sodium_bin2base64(out.data(), out.size(), raw.data(), raw.size(), variant);
    out.resize(out.find('\0'));
    sodium_memzero(raw.data(), raw.size());
    return out;
}

std::string Digest(std::string_view token) {
    Init();
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string NewAccountId() {
    Init();
    unsigned char raw[8];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    std::string id = hex;
    // sodium_bin2hex writes lower-case digits.
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

bool SameSecret(std::string_view a, std::string_view b) {
    Init();
    // Sizes must match first, because sodium_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend::crypto
