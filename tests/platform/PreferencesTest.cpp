/*
 * Tests the key and value store that keeps player settings in preferences.json under the config
 * folder. Values are set in memory, written by Save and read back through a second Open, which
 * stands for a restart. The other tests plant a damaged file or values out of range first, then
 * check what Open makes of them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/SecureFile.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(Preferences, KeysSurviveARestartWithTheirKinds) {
    TempFolder tmp;
    Folders folders = Folders::UnderRoot(tmp.Path());
    {
        Preferences p = Preferences::Open(folders);
        EXPECT_FALSE(p.HasKey("Email"));
        p.SetString("Email", "player@example.org");
        p.SetInt("offlinemode", 1);
        // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an
        // int as a literal.
        p.SetInt("Low", -2147483647 - 1);
        p.SetFloat("Volume", 0.1f);
        p.SetFloat("Whole", 2.0f);
        p.SetString("Gone", "x");
        p.DeleteKey("Gone");
        ASSERT_TRUE(p.Save());
    }
    Preferences p = Preferences::Open(folders);
    EXPECT_EQ(p.GetString("Email"), "player@example.org");
    EXPECT_EQ(p.GetInt("offlinemode"), 1);
    EXPECT_EQ(p.GetInt("Low"), -2147483647 - 1);
    // An exact comparison is intended: 0.1f has to come back as the same float, although the file
    // holds the short text 0.1.
    EXPECT_EQ(p.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(p.GetFloat("Whole"), 2.0f);  // stays a float, not an integer
    EXPECT_FALSE(p.HasKey("Gone"));
    // Another kind, or no key: the default.
    EXPECT_EQ(p.GetInt("Email", 7), 7);
    EXPECT_EQ(p.GetString("offlinemode", "d"), "d");
    EXPECT_EQ(p.GetFloat("Whole2", 3.5f), 3.5f);
    // Short floats stay short in the file.
    EXPECT_NE(SecureFile::ReadAll(p.File())->find("0.1,"), std::string::npos);
}

TEST(Preferences, ADamagedFileIsSetAsideAndDefaultsApply) {
    TempFolder tmp;
    Folders folders = Folders::UnderRoot(tmp.Path());
    const fs::path file = folders.Config() / "preferences.json";
    // The three texts are an object cut off before its closing brace, valid JSON whose top level
    // is an array, and bytes that are no JSON. In the first, the readable Email key is not
    // rescued.
    for (const char* text : {"{\"Email\": \"a@b\"", "[1,2]", "\x01\x02garbage"}) {
        SCOPED_TRACE(text);
        std::ofstream(file) << text;
        Preferences p = Preferences::Open(folders);
        EXPECT_FALSE(p.HasKey("Email"));
        EXPECT_FALSE(fs::exists(file));
        // After the damaged file has been moved away, the store must still be usable and able to
        // save a fresh file in its place.
        p.SetInt("after", 1);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Preferences::Open(folders).GetInt("after"), 1);
        fs::remove(file);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folders.Damaged()), fs::directory_iterator()), 3);
}

TEST(Preferences, ValuesThatCannotBeHeldAreDroppedNotTruncated) {
    TempFolder tmp;
    Folders folders = Folders::UnderRoot(tmp.Path());
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; -2147483649 is one below the
    // smallest int and would wrap to 2147483647. Both keys must be missing instead, while the
    // valid key beside them is kept.
    std::ofstream(folders.Config() / "preferences.json")
        << R"({"big": 4294967296, "neg": -2147483649, "list": [1], "ok": 5})";
    Preferences p = Preferences::Open(folders);
    EXPECT_FALSE(p.HasKey("big"));
    EXPECT_FALSE(p.HasKey("neg"));
    EXPECT_FALSE(p.HasKey("list"));
    EXPECT_EQ(p.GetInt("ok"), 5);
}
