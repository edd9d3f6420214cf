#include <gtest/gtest.h>

#include "platform/Cipher.h"

using namespace platform;

namespace {
// The key and IV are used as their ASCII bytes, as the game's build settings are.
const std::string kKey = "A1B2C3D4E5F60718293A4B5C6D7E8F90";
const std::string kIv = "1122334455667788";
}  // namespace

// Expected texts come from the command-line tool:
// openssl enc -aes-256-cbc -K <key as hex> -iv <iv as hex> -base64 -A
TEST(Cipher, MatchesTheReferenceTool) {
    struct Case {
        std::string plain, base64;
    } cases[] = {
        {R"({"gold":120,"name":"Tilvaro"})", "rRNfLi2XizO56mRMQfg8+wHEWstuWl+9mRZ+k6k1IDc="},
        {"", "oKWX50Yg0OR/7Ek5bprZLw=="},                                      // a whole block of padding
        {"0123456789abcdef", "ywfRcHUutsV4pH3F4sL0a20xy7cf5IAbzGyL6Wqncgc="},  // exactly one block
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cipher::Base64Encode(Cipher::Encrypt(c.plain, kKey, kIv)), c.base64);
        EXPECT_EQ(Cipher::Decrypt(Cipher::Base64Decode(c.base64), kKey, kIv), c.plain);
    }
}

TEST(Cipher, RejectsWrongKeysAndDamagedText) {
    const std::string good = Cipher::Encrypt("some save text", kKey, kIv);
    EXPECT_THROW(Cipher::Encrypt("x", kKey.substr(1), kIv), CipherError);
    EXPECT_THROW(Cipher::Encrypt("x", kKey, kIv + "9"), CipherError);
    EXPECT_THROW(Cipher::Decrypt(good.substr(0, good.size() - 1), kKey, kIv), CipherError);
    EXPECT_THROW(Cipher::Decrypt("", kKey, kIv), CipherError);
    // Another key turns the padding into noise; this one is checked to fail rather than garble.
    EXPECT_THROW(Cipher::Decrypt(good, "B1B2C3D4E5F60718293A4B5C6D7E8F90", kIv), CipherError);
}

TEST(Base64, RoundTripsEveryLengthAndByte) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (std::size_t n = 0; n <= bytes.size(); n += 1) {
        const std::string part = bytes.substr(0, n);
        const std::string text = Cipher::Base64Encode(part);
        ASSERT_EQ(text.size(), (n + 2) / 3 * 4);
        ASSERT_EQ(Cipher::Base64Decode(text), part);
    }
    EXPECT_EQ(Cipher::Base64Encode("Tilvaro"), "VGlsdmFybw==");
    EXPECT_EQ(Cipher::Base64Encode("ab"), "YWI=");
}

TEST(Base64, BadInputIsAnError) {
    for (const char* bad : {"A", "AB", "ABC", "AB=C", "A===", "====", "AB\nCD==", "YW I=", "YWI=YWI=", "YQ-_",
                            "YR==",  // stray bits under the padding
                            "YWJ="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Cipher::Base64Decode(bad), CipherError);
    }
}

TEST(Cipher, RandomAndComparison) {
    EXPECT_EQ(Cipher::RandomBytes(32).size(), 32u);
    EXPECT_NE(Cipher::RandomBytes(16), Cipher::RandomBytes(16));
    EXPECT_EQ(Cipher::RandomHex(16).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(Cipher::ConstantTimeEqual("token", "token"));
    EXPECT_TRUE(Cipher::ConstantTimeEqual("", ""));
    EXPECT_FALSE(Cipher::ConstantTimeEqual("token", "tokex"));
    EXPECT_FALSE(Cipher::ConstantTimeEqual("token", "token2"));
}
