/*
 * Encrypts and decrypts whole strings with OpenSSL, converts bytes to and from Base64 and
 * hexadecimal, draws random bytes and compares secrets. Both cipher directions go through Run,
 * which checks the sizes before OpenSSL sees a pointer. The functions keep no state between calls,
 * and the strings they return may hold zero bytes, so their length must travel with them. Failures
 * are thrown as CipherError, with no partial result returned.
 */
#include "platform/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>

namespace platform::Cipher {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;
constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string Run(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kKeyBytes) throw CipherError("cipher key must be 32 bytes");
    if (iv.size() != kIvBytes) throw CipherError("cipher IV must be 16 bytes");
    // OpenSSL takes the length as an int, and the output may be one block longer than the input,
    // so both must fit.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockBytes) throw CipherError("cipher input too large");
    // Empty cipher text passes this test, but padded text has at least one block, so the final
    // step below refuses it.
    if (!encrypt && input.size() % kBlockBytes != 0) throw CipherError("cipher text is not whole blocks");

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        throw CipherError("cipher setup failed");
    // PKCS#7 padding is the default; the whole input goes through in one pass.
    std::string out(input.size() + kBlockBytes, '\0');
    // Padding adds 1 to 16 bytes: 15 bytes of plain text become 16, and 16 become 32. The spare
    // block covers the longest case, and the resize below cuts the string to what was written.
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, Bytes(input), static_cast<int>(input.size())) != 1)
        throw CipherError("cipher failed");
    // On decryption this step checks and strips the padding, so a wrong key usually shows here and
    // not earlier.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last) != 1)
        throw CipherError(encrypt ? "cipher failed" : "cipher text has bad padding");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time: 'A' maps to 0 and '/' to 63. Other bytes, '=' among them,
// keep -1, which the decoder takes as an error.
constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(true, plain, key, iv);
}

std::string Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
    return Run(false, cipherText, key, iv);
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* b = Bytes(bytes);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(v >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left. "Ma" makes v 0x4D6100, whose first three groups of six bits
        // are 19, 22 and 4, giving "TWE=". A single byte gives two characters and two '='.
        const unsigned v = (b[i] << 16) | (rest == 2 ? b[i + 1] << 8 : 0);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw CipherError("Base64 text is not whole groups of four");
    std::size_t padding = 0;
    // Only the last two characters can count as padding. An '=' anywhere else is looked up like a
    // digit and refused, so "A===" fails at its second character. The length test above makes
    // reading the last but one character valid.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        // "TWE=" has 3 digits and v 0x4D6100, giving the bytes 0x4D and 0x61. "TWF=" would give
        // 0x4D6140; its low byte is not zero, so it is refused.
        const std::size_t digits = lastGroup ? 4 - padding : 4;
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int d = 0;
            if (k < digits) {
                // The cast keeps bytes of 128 and above from becoming negative indexes.
                d = kDecode[static_cast<unsigned char>(text[i + k])];
                if (d < 0) throw CipherError("Base64 text has a character outside its alphabet");
            }
            v = (v << 6) | static_cast<unsigned>(d);
        }
        // Bits below the last whole byte must be zero, or two texts would decode alike.
        if ((digits == 3 && (v & 0xff) != 0) || (digits == 2 && (v & 0xffff) != 0))
            throw CipherError("Base64 text has stray bits before its padding");
        out += static_cast<char>((v >> 16) & 0xff);
        if (digits >= 3) out += static_cast<char>((v >> 8) & 0xff);
        if (digits == 4) out += static_cast<char>(v & 0xff);
    }
    return out;
}

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    // The size is tested first because RAND_bytes takes an int; the cast runs only for a count
    // that fits.
    if (count > static_cast<std::size_t>(INT_MAX) ||
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw CipherError("no random bytes available");
    return out;
}

std::string RandomHex(std::size_t byteCount) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Taking each byte as unsigned keeps the shift from giving a negative index; 0xAF becomes
    // "af". The text is twice byteCount long.
    for (unsigned char c : RandomBytes(byteCount)) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    // The length is not secret; the contents are.
    if (a.size() != b.size()) return false;
    // Empty views may hold null pointers, so they are settled without the comparison.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::Cipher
