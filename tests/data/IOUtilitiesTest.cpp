/*
 * Checks how IOUtilities encrypts, frames, writes and reads back the game's records. A save is a
 * length prefix followed by the Base64 of the record's JSON text under AES-256-CBC. The format
 * tests work on strings in memory, while the store tests write into a temporary folder. The
 * openssl command, which must be installed, confirms the format in both directions. A failure hook
 * in SecureFile breaks one write step at a time to show which save survives.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "../platform/TempFolder.h"
#include "BuildSettings.h"
#include "data/BackendRecords.h"
#include "data/IOUtilities.h"
#include "data/UserData.h"
#include "platform/Cipher.h"
#include "platform/SecureFile.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The stream closes on return, so a read that follows sees all the
// bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string Hex(std::string_view text) {
    std::string out;
    // Goes through unsigned char because a plain char may be signed, and a byte above 0x7f would
    // then print as a negative number.
    for (unsigned char c : text) out += fmt::format("{:02x}", c);
    return out;
}

// Runs a shell command and gives its output; the test fails when it does not exit cleanly.
std::string Run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    // Appends by count, so zero bytes and short reads are kept; the loop ends when a read gives
    // nothing.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

std::string Openssl(const std::string& direction, const fs::path& in) {
    // The tool takes the key and IV as hex. With -A the Base64 is one unbroken line, the form that
    // follows the prefix in a save.
    return Run("openssl enc " + direction + " -aes-256-cbc -K " + Hex(TILVARO_CIPHER_KEY) + " -iv " +
               Hex(TILVARO_CIPHER_IV) + " -base64 -A -in '" + in.string() + "'");
}

struct StoreFixture : ::testing::Test {
    TempFolder tmp;
    std::string file = (tmp / "userData.dat").string();
    // The hook is static and would make saves in later tests fail if it stayed.
    void TearDown() override { platform::SecureFile::SetFailureHook({}); }
};

TEST(FileFormatTest, LengthsAreSevenBitGroupsLowFirst) {
    // 300 is 2 x 128 + 44: the low group 44 (0x2c) comes first with its top bit set to say more
    // follows, giving 0xac, and then 0x02. Zero still takes one byte, built by count because a
    // "\0" literal would make an empty string.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, std::string(1, '\0')}, {127, "\x7f"}, {128, "\x80\x01"}, {300, "\xac\x02"}, {16384, "\x80\x80\x01"}};
    for (const auto& [length, bytes] : cases) EXPECT_EQ(IOUtilities::EncodeLength(length), bytes) << length;

    // 210 bytes of plaintext make 14 cipher blocks, whose Base64 is 300 characters.
    const std::string file = IOUtilities::EncodeFile(std::string(210, 'x'));
    // The 300 characters plus a prefix of two bytes.
    ASSERT_EQ(file.size(), 302u);
    EXPECT_EQ(file.substr(0, 2), "\xac\x02");
    EXPECT_EQ(IOUtilities::DecodeFile(file), std::string(210, 'x'));
    // Whatever follows the counted bytes is stale and ignored.
    EXPECT_EQ(IOUtilities::DecodeFile(file + "left over from a longer save"), std::string(210, 'x'));
}

TEST(FileFormatTest, DamageIsReportedNotGuessedAt) {
    const std::string good = IOUtilities::EncodeFile("{}");
    // The two characters of text fill one cipher block, whose Base64 is 24 characters, so the
    // prefix to drop is a single byte.
    const std::string body = good.substr(1);
    // Each entry is right up to the fault it names, so it gets as far as the matching check. For
    // example, 15 bytes make 20 valid Base64 characters but no whole 16-byte block, while 16 bytes
    // make 24 characters and fail only once decrypted.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"prefix cut short", "\x80"},
        {"prefix too long", "\x80\x80\x80\x80\x80\x01"},
        {"shorter than its prefix", good.substr(0, good.size() - 1)},
        {"not Base64", std::string(1, static_cast<char>(body.size())) + std::string(body.size(), '*')},
        {"not whole blocks", IOUtilities::EncodeLength(20) + platform::Cipher::Base64Encode(std::string(15, 'q'))},
        {"wrong padding", IOUtilities::EncodeLength(24) + platform::Cipher::Base64Encode(std::string(16, 'q'))},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(IOUtilities::DecodeFile(bytes), StoreError) << what;
}

TEST_F(StoreFixture, SavesLoadBackAndAMissingFileIsMadeFromTheDefault) {
    UserData first;
    first.profile.displayName = std::string(400, 'n');
    first.gold = 123;
    ASSERT_TRUE(IOUtilities::SaveToBinary(file, first));
    const auto longer = fs::file_size(file);
    UserData second;
    // This is 2^53 + 1; passing through a double would turn it into ...992.
    second.gold = 9'007'199'254'740'993;  // beyond a double's exact range
    second.profile.displayName = "시온";
    ASSERT_TRUE(IOUtilities::SaveToBinary(file, second));
    EXPECT_LT(fs::file_size(file), longer);  // replaced whole, not overwritten in place
    const UserData back = IOUtilities::LoadFromBinary(file, UserData{});
    EXPECT_EQ(back.gold, second.gold);
    EXPECT_EQ(back.profile.displayName, "시온");

    const std::string fresh = (tmp / "configNew.dat").string();
    StringDataHolder fallback{3, "default"};
    // Loading a missing file returns the fallback and also writes it to disk.
    EXPECT_EQ(IOUtilities::LoadFromBinary(fresh, fallback).content, "default");
    ASSERT_TRUE(IOUtilities::CheckFileExist(fresh));
    // Passing a blank holder shows that the 3 was read from the file and is not the fallback
    // handed back.
    EXPECT_EQ(IOUtilities::LoadFromBinary(fresh, StringDataHolder{}).version, 3);
}

TEST_F(StoreFixture, ADamagedFileIsAnErrorAndIsLeftAlone) {
    WriteBytes(file, "not a save at all");
    EXPECT_THROW(IOUtilities::LoadFromBinary(file, UserData{}), StoreError);
    // The load throws without putting the default in place of the damaged file, so its bytes stay
    // available.
    EXPECT_EQ(ReadBytes(file), "not a save at all");
    // A well-encrypted text that is not a save is as bad.
    WriteBytes(file, IOUtilities::EncodeFile(R"({"gold":"lots"})"));
    EXPECT_THROW(IOUtilities::LoadFromBinary(file, UserData{}), StoreError);
}

// Files made by another tool from the same key and IV read here, and ours read there.
TEST_F(StoreFixture, FilesAgreeWithTheStandardTool) {
    const fs::path plain = tmp / "plain.json";
    WriteBytes(plain, R"({"timeStamp":638123456789012345,"gold":9223372036854775807,"gem":-12,)"
                      R"("profile":{"displayName":"김하늘","ownedProducts":["REMOVE_ADS"]},)"
                      R"("tutData":{"tutStatus":{"OPEN_SCENE":true}}})");
    const std::string base64 = Openssl("-e", plain);
    // The tool knows nothing of the length prefix, so it is added here to make a complete save.
    WriteBytes(file, IOUtilities::EncodeLength(base64.size()) + base64);
    const UserData loaded = IOUtilities::LoadFromBinary(file, UserData{});
    EXPECT_EQ(loaded.timeStamp, 638123456789012345);
    EXPECT_EQ(loaded.gold, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(loaded.gem, -12);
    EXPECT_EQ(loaded.profile.displayName, "김하늘");
    EXPECT_TRUE(loaded.IsHaveProduct("REMOVE_ADS"));
    EXPECT_TRUE(loaded.tutData.IsDoneTut(TUTORIAL::OPEN_SCENE));
    // Not in the JSON above, so a field the file lacks still ends up with a value.
    EXPECT_EQ(loaded.configVer, 50);

    ASSERT_TRUE(IOUtilities::SaveToBinary(file, loaded));
    const std::string ours = ReadBytes(file);
    const fs::path body = tmp / "body.b64";
    WriteBytes(body, ours.substr(2));  // this save's Base64 is over 127 characters: a two-byte prefix
    // Proves the cut of two bytes was right before the body is decrypted; one more or less would
    // spoil the Base64.
    ASSERT_EQ(IOUtilities::EncodeLength(ours.size() - 2).size(), 2u);
    // Compares the text itself, so the saved JSON must match character for character and not just
    // in meaning.
    EXPECT_EQ(Openssl("-d", body), RecordToText(loaded));
}

// Each step of a save fails in turn: the file then holds the old save or the new one, whole.
TEST_F(StoreFixture, AFailedSaveLeavesTheOldOrTheNewSaveReadable) {
    using platform::WriteStep;
    const WriteStep steps[] = {WriteStep::CreateTemp, WriteStep::Write,  WriteStep::Sync,
                               WriteStep::Close,      WriteStep::Rename, WriteStep::SyncFolder};
    for (WriteStep failing : steps) {
        // The old save is written again for every step, because the SyncFolder case leaves the new
        // one behind.
        UserData old;
        old.gold = 1;
        old.profile.displayName = std::string(300, 'o');
        ASSERT_TRUE(IOUtilities::SaveToBinary(file, old));

        // Only the step under test is made to fail; the steps before it run for real.
        platform::SecureFile::SetFailureHook([failing](WriteStep step) { return step == failing; });
        UserData next;
        next.gold = 2;
        const SaveResult result = IOUtilities::SaveToBinary(file, next);
        // Removed before the checks, so the next round's first save can succeed.
        platform::SecureFile::SetFailureHook({});

        EXPECT_FALSE(result) << static_cast<int>(failing);
        EXPECT_NE(result.error.find(file), std::string::npos) << result.error;
        // The folder is synced after the rename, when the new save already has its final name, so
        // gold is 2. A failure at any earlier step leaves the old file with 1.
        const int64_t expected = failing == WriteStep::SyncFolder ? 2 : 1;
        EXPECT_EQ(IOUtilities::LoadFromBinary(file, UserData{}).gold, expected) << static_cast<int>(failing);
        // One entry means only the save itself remains, so a failed write has cleaned up its
        // temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1)
            << "a temporary file was left after step " << static_cast<int>(failing);
    }
}

TEST_F(StoreFixture, PlainJsonFilesAreIndentedAndReadBack) {
    const std::string path = (tmp / "userDataJson.txt").string();
    // As with the encrypted form, a missing file is created from the fallback, and that is the
    // text examined next.
    EXPECT_EQ(IOUtilities::LoadFromJsonFile(path, StringDataHolder{1, "a"}).content, "a");
    EXPECT_NE(ReadBytes(path).find("\n  \"content\": \"a\""), std::string::npos);
    EXPECT_EQ(IOUtilities::LoadFromJsonFile(path, StringDataHolder{}).version, 1);
}

}  // namespace
