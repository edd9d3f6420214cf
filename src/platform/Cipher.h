#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Raised for input that cannot be decoded or decrypted, and for a key or IV of the wrong size.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cipher and encodings that protect the save and the configuration cache: AES-256 in CBC mode
// with PKCS#7 padding, standard Base64 with padding and no line breaks, random bytes for tokens and
// a comparison that takes the same time wherever the inputs differ. Key and IV come from the
// caller (they are build settings), as raw bytes: 32 and 16 of them.
namespace Cipher {

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Throws CipherError on a wrong key, a length that is not whole blocks or bad padding.
std::string Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv);

std::string Base64Encode(std::string_view bytes);
// Strict: only the standard alphabet, whole groups of four, padding only at the end.
std::string Base64Decode(std::string_view text);

// Bytes from the system's secure generator.
std::string RandomBytes(std::size_t count);
// The same bytes as text of two hexadecimal digits each.
std::string RandomHex(std::size_t byteCount);

bool ConstantTimeEqual(std::string_view a, std::string_view b);

}  // namespace Cipher
}  // namespace platform
