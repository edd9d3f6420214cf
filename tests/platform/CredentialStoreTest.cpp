/*
 * Exercises the credential store on its sealed-file path, both when no message bus is configured
 * and when the configured one does not answer. Each test works in a temporary folder, stores a
 * password and reads it back, then looks at the files themselves for permissions, plain text or
 * the effect of damage. The store is expected to report an unusable file as no password and to
 * recover on the next Store.
 */
#include "platform/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "platform/SecureFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const std::string kPassword = "correct horse 9!";

// No message bus: the store must fall back to its sealed file at once.
CredentialStore::Settings NoBus(const fs::path& folder) {
    // The lookup answers nothing for every variable, so the result does not depend on whether the
    // machine running the test has a bus.
    CredentialStore::Settings s;
    s.folder = folder;
    s.environment = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    return s;
}

// The mask keeps the permission bits and drops the file type. The struct is zeroed first, so a
// failed stat yields mode 0 as well as a test failure.
unsigned Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// next read.
void Overwrite(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(CredentialStore, WithoutABusThePasswordIsSealedInOwnerOnlyFilesAndReadBack) {
    TempFolder tmp;
    std::vector<std::string> lines;
    // Collects the log output while passwords are handled, so it can be searched for them below.
    // The listener refers to a local vector and is removed before that goes out of scope.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    CredentialStore store(NoBus(tmp.Path()));
    EXPECT_FALSE(store.KeyringReachable());
    EXPECT_FALSE(store.Read());

    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(store.Store(kPassword));
    // The limit would catch a store that waits for a keyring although no bus is configured.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(500));
    EXPECT_EQ(store.Read(), kPassword);
    // Another store object on the same folder (the next start) reads it too, and a new password
    // replaces the old one.
    EXPECT_EQ(CredentialStore(NoBus(tmp.Path())).Read(), kPassword);
    ASSERT_TRUE(store.Store("second"));
    EXPECT_EQ(store.Read(), "second");
    engine::Log::RemoveListener(listener);

    const fs::path sealed = tmp / CredentialStore::kSealedFile;
    const fs::path key = tmp / CredentialStore::kKeyFile;
    EXPECT_EQ(Mode(sealed), 0600u);
    EXPECT_EQ(Mode(key), 0600u);
    // The file was last written for the second password, so that is the text that must not be
    // found in it.
    EXPECT_EQ(SecureFile::ReadAll(sealed)->find("second"), std::string::npos);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find("second"), std::string::npos) << line;
    }

    store.Clear();
    EXPECT_FALSE(store.Read());
    EXPECT_FALSE(fs::exists(sealed));
}

TEST(CredentialStore, ADamagedFileOrAnotherKeyGivesNothing) {
    struct Case {
        const char* what;
        // Receives both paths, so a case can harm the sealed file, the key or neither's partner.
        std::function<void(const fs::path& sealed, const fs::path& key)> damage;
    };
    const std::vector<Case> cases = {
        {"a flipped byte in the box",
         [](const fs::path& sealed, const fs::path&) {
             std::string bytes = *SecureFile::ReadAll(sealed);
             // Flips a single bit and leaves the length and the start of the file as they were, so
             // only a check over the contents can notice it.
             bytes.back() ^= 0x01;
             Overwrite(sealed, bytes);
         }},
        {"cut short", [](const fs::path& sealed, const fs::path&) { Overwrite(sealed, "TLVS1abc"); }},
        {"empty", [](const fs::path& sealed, const fs::path&) { Overwrite(sealed, ""); }},
        {"not ours", [](const fs::path& sealed, const fs::path&) { Overwrite(sealed, std::string(80, 'x')); }},
        {"another installation's key",
         [](const fs::path&, const fs::path& key) { Overwrite(key, std::string(32, 'k')); }},
        {"a key of the wrong size", [](const fs::path&, const fs::path& key) { Overwrite(key, "short"); }},
        {"no key", [](const fs::path&, const fs::path& key) { fs::remove(key); }},
    };
    // A new folder for each case, so no damage carries over to the next.
    for (const Case& c : cases) {
        TempFolder tmp;
        CredentialStore store(NoBus(tmp.Path()));
        ASSERT_TRUE(store.Store(kPassword));
        c.damage(tmp / CredentialStore::kSealedFile, tmp / CredentialStore::kKeyFile);
        // The result must be empty, not garbled text and not an exception.
        EXPECT_FALSE(store.Read()) << c.what;
        // Storing again mends it.
        ASSERT_TRUE(store.Store(kPassword)) << c.what;
        // This includes the cases where the key was missing or the wrong size, so Store has to
        // cope with an unusable key too.
        EXPECT_EQ(store.Read(), kPassword) << c.what;
    }
}

TEST(CredentialStore, ABusWithoutAKeyringFallsBackWithinItsTimeout) {
    // A bus address that leads nowhere: the keyring fails and the sealed file takes the password.
    TempFolder tmp;
    // The path lies in the fresh temporary folder, where no socket exists.
    const std::string address = "unix:path=" + (tmp / "no-bus").string();
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied to a string because the pointer from getenv may not survive the setenv that follows.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    CredentialStore::Settings s;
    s.folder = tmp.Path();
    s.keyringTimeout = std::chrono::milliseconds(300);
    CredentialStore store(s);
    // True although nothing listens at the address, so this answer alone does not mean that a
    // keyring will work.
    EXPECT_TRUE(store.KeyringReachable());
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_TRUE(store.Store(kPassword));
    EXPECT_EQ(store.Read(), kPassword);
    // Covers both the Store and the Read, each of which may run into the 300 millisecond timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    EXPECT_TRUE(fs::exists(tmp / CredentialStore::kSealedFile));
    // The environment belongs to the whole process, so later tests need it back. A variable that
    // was absent is removed rather than set to an empty string.
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
