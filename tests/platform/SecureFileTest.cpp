/*
 * Tests file writing that replaces a file as a whole, and the moving aside of damaged files.
 * WriteAtomic works in steps, from creating a temporary file to the rename and the folder sync,
 * and a static hook can make a chosen step fail. The tests look at the result on disk: the content
 * of the target and the number of files in the folder, which reveals leftovers.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/SecureFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct SecureFileFixture : ::testing::Test {
    TempFolder tmp;
    // Clears the static hook even when an assertion ends a test early, so later writes are not
    // made to fail.
    void TearDown() override { SecureFile::SetFailureHook({}); }
    std::size_t FilesIn(const fs::path& folder) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

}  // namespace

TEST_F(SecureFileFixture, WriteReplacesWholeAndReadsBack) {
    const fs::path file = tmp / "save.dat";
    ASSERT_TRUE(SecureFile::WriteAtomic(file, "a long first content"));
    // The explicit length of 7 keeps the zero byte and the x after it, which a plain C string
    // would lose. The content is also shorter than the first, so remains of the old text would
    // show up.
    ASSERT_TRUE(SecureFile::WriteAtomic(file, std::string("short\0x", 7)));
    EXPECT_EQ(SecureFile::ReadAll(file), std::string("short\0x", 7));
    EXPECT_EQ(FilesIn(tmp.Path()), 1u);

    std::string error;
    EXPECT_FALSE(SecureFile::ReadAll(tmp / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(SecureFile::WriteAtomic(tmp / "no/such/folder/f", "x", &error));
}

// Each step fails in turn: before the rename the old file must still be there and whole; after it,
// the new one. Either way no temporary file is left behind.
TEST_F(SecureFileFixture, AFailureAtAnyStepLeavesAReadableFile) {
    const fs::path file = tmp / "save.dat";
    const std::string oldContent = "old content that is the longer of the two";
    for (WriteStep failing : {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                              WriteStep::Rename, WriteStep::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // The hook from the previous round must go first, or restoring the old content would fail
        // as well.
        SecureFile::SetFailureHook({});
        ASSERT_TRUE(SecureFile::WriteAtomic(file, oldContent));
        std::vector<WriteStep> seen;
        SecureFile::SetFailureHook([&](WriteStep step) {
            seen.push_back(step);
            return step == failing;
        });
        std::string error;
        EXPECT_FALSE(SecureFile::WriteAtomic(file, "new", &error));
        EXPECT_NE(error.find("injected"), std::string::npos) << error;
        // The hook sees each step as it is reached, so the last one recorded is where the write
        // stopped.
        EXPECT_EQ(seen.back(), failing) << "no step may run after a failed one";
        // The folder sync comes after the rename. The call still returns false there, but the new
        // content is already in place.
        const std::string expected = failing == WriteStep::SyncFolder ? "new" : oldContent;
        EXPECT_EQ(SecureFile::ReadAll(file), expected);
        EXPECT_EQ(FilesIn(tmp.Path()), 1u);
    }
}

TEST_F(SecureFileFixture, SetAsideMovesTheFileWithAStampAndNeverOverwrites) {
    const fs::path file = tmp / "preferences.json";
    // Neither this folder nor its parent exists yet; SetAside has to create them.
    const fs::path damaged = tmp / "state/damaged";
    std::ofstream(file) << "first";
    auto first = SecureFile::SetAside(file, damaged);
    std::ofstream(file) << "second";
    // The second file has the same name and is moved moments after the first, so the stamped names
    // must still differ.
    auto second = SecureFile::SetAside(file, damaged);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), damaged);
    EXPECT_EQ(first->filename().string().rfind("preferences.json.", 0), 0u);
    EXPECT_EQ(SecureFile::ReadAll(*first), "first");
    EXPECT_EQ(SecureFile::ReadAll(*second), "second");
    EXPECT_FALSE(SecureFile::SetAside(tmp / "missing", damaged));
}
