/*
 * Turns text into encrypted, length-prefixed file bytes and back, and moves whole files to and
 * from disk. Saving runs EncodeFile and then an atomic write; loading reads all the bytes and runs
 * DecodeFile, which checks the prefix before it decrypts. A failed write comes back as a
 * SaveResult, while failed reads and damaged contents throw StoreError. No state is kept between
 * calls.
 */
#include "data/IOUtilities.h"

#include <filesystem>
#include <fstream>

#include "data/Common.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "platform/Cipher.h"
#include "platform/SecureFile.h"

namespace {
// A length never needs more than five groups; a sixth, or a value past 31 bits, is damage.
constexpr int kMaxLengthBytes = 5;
// Five groups can carry 35 bits, so the byte limit alone would let larger values through.
constexpr uint64_t kMaxLength = 0x7fff'ffff;
}  // namespace

bool IOUtilities::CheckFileExist(const std::string& path) {
    // With the error code a failed query answers false instead of throwing; a directory also gives
    // false.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string IOUtilities::AESEncryption(std::string_view inputData) {
    return platform::Cipher::Base64Encode(platform::Cipher::Encrypt(inputData, Common::CIPHER_KEY, Common::CIPHER_IV));
}

std::string IOUtilities::AESDecryption(std::string_view inputData) {
    try {
        return platform::Cipher::Decrypt(platform::Cipher::Base64Decode(inputData), Common::CIPHER_KEY,
                                         Common::CIPHER_IV);
    } catch (const platform::CipherError& e) {
        throw StoreError(std::string("cannot decrypt: ") + e.what());
    }
}

std::string IOUtilities::EncodeLength(std::size_t length) {
    std::string out;
    uint64_t rest = length;
    // The loop body runs at least once, so length 0 still gives one byte. For 300 the low seven
    // bits are 0x2C, stored as 0xAC with the continue bit, and the remaining 2 follows as 0x02.
    do {
        uint8_t group = rest & 0x7f;
        rest >>= 7;
        if (rest) group |= 0x80;
        out.push_back(static_cast<char>(group));
    } while (rest);
    return out;
}

std::string IOUtilities::EncodeFile(std::string_view plainText) {
    const std::string text = AESEncryption(plainText);
    return EncodeLength(text.size()) + text;
}

std::string IOUtilities::DecodeFile(std::string_view fileBytes) {
    uint64_t length = 0;
    std::size_t at = 0;
    // Both checks come before the read, so a sixth byte is never taken and the shift stops at 28.
    // Bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        if (at >= fileBytes.size()) throw StoreError("the length prefix is cut short");
        if (at == kMaxLengthBytes) throw StoreError("the length prefix is too long");
        const auto byte = static_cast<uint8_t>(fileBytes[at++]);
        length |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
    }
    if (length > kMaxLength) throw StoreError("the length prefix is out of range");
    // Comparing with the bytes left, rather than adding to at, cannot overflow, since at never
    // passes the size.
    if (length > fileBytes.size() - at) throw StoreError("the file is shorter than its length prefix says");
    return AESDecryption(fileBytes.substr(at, static_cast<std::size_t>(length)));
}

SaveResult IOUtilities::SaveTextToBinary(const std::string& path, std::string_view plainText) {
    // Encrypt before touching the disk, so a failure here changes nothing.
    const std::string bytes = EncodeFile(plainText);
    std::string why;
    if (platform::SecureFile::WriteAtomic(path, bytes, &why)) return {};
    return {false, path + ": " + why};
}

std::string IOUtilities::LoadTextFromBinary(const std::string& path) {
    std::string why;
    std::optional<std::string> bytes = platform::SecureFile::ReadAll(path, &why);
    if (!bytes) throw StoreError(path + ": " + why);
    try {
        return DecodeFile(*bytes);
    } catch (const StoreError& e) {
        // DecodeFile does not know the path, so it is put in front here.
        throw StoreError(path + ": " + e.what());
    }
}

std::optional<std::string> IOUtilities::ReadJsonAsset(const std::string& path) {
    // Without an engine or its resources this counts as no document, and LoadFromJsonAssets
    // returns its default.
    if (!engine::Engine::HasCurrent()) return std::nullopt;
    const auto* resources = engine::Engine::Current().FindService<engine::Resources>();
    if (!resources) return std::nullopt;
    const bool hasExtension = std::filesystem::path(path).has_extension();
    return resources->ReadText(hasExtension ? path : path + ".json");
}

std::string IOUtilities::ReadWholeFile(const std::string& path) {
    std::string why;
    std::optional<std::string> bytes = platform::SecureFile::ReadAll(path, &why);
    if (!bytes) throw StoreError(path + ": " + why);
    return *bytes;
}

SaveResult IOUtilities::WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::string why;
    if (platform::SecureFile::WriteAtomic(path, bytes, &why)) return {};
    return {false, path + ": " + why};
}

std::string IOUtilities::IndentJson(const std::string& compact) {
    std::optional<engine::Json> parsed = engine::ParseJson(compact);
    // Invalid UTF-8 is replaced rather than thrown on, and text that does not parse is kept
    // unchanged.
    return parsed ? parsed->dump(2, ' ', false, engine::Json::error_handler_t::replace) : compact;
}
