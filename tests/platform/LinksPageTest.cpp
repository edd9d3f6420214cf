/*
 * Checks which pages Links will open from a content folder, using a recording opener in place of
 * the desktop's.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/Links.h"

using platform::Links;

TEST(LinksPage, OnlyAPageInsideTheFolderOpensAndItsAddressIsEncoded) {
    TempFolder root;
    const auto content = root / "con tent";
    std::filesystem::create_directories(content / "pages");
    std::ofstream(content / "pages" / "privacy.html") << "<p>privacy</p>";
    std::ofstream(root / "secret.txt") << "outside";
    // This link sits inside the folder but leads outside, so checking the written path alone would
    // not catch it.
    std::filesystem::create_symlink(root / "secret.txt", content / "pages" / "out.html");

    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Links::OpenPage(content, "pages/privacy.html"));
    for (const std::string& bad :
         std::vector<std::string>{"pages/missing.html", "pages", "../secret.txt", "pages/../../secret.txt",
                                  (root / "secret.txt").string(), "pages/out.html", ""})
        EXPECT_FALSE(Links::OpenPage(content, bad)) << bad;
    // The opener is static and its lambda refers to the local vector, so it is cleared before the
    // test ends.
    Links::SetOpener({});

    // One entry means that none of the refused paths reached the opener.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("file://", 0), 0u);
    EXPECT_NE(opened[0].find("/con%20tent/pages/privacy.html"), std::string::npos) << opened[0];
    EXPECT_EQ(opened[0].find(' '), std::string::npos);
    // Still no way to open any file by its address.
    EXPECT_FALSE(Links::Open(opened[0]));
}
