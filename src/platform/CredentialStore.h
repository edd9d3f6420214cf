#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Environment.h"

namespace platform {

// Where the e-mail login's password waits between starts. The desktop's secret service (the
// keyring, reached over the desktop message bus) is asked first; where none answers, the password is
// sealed into an owner-only file under a random key of this installation, kept in an owner-only
// file of its own. Both files live in the folder given (the config folder, never the app data
// folder that the game may empty, nor the preferences). Nothing here logs the password.
class CredentialStore {
public:
    struct Settings {
        std::filesystem::path folder;  // for the sealed file and its key
        bool useKeyring = true;
        // A keyring that does not answer in this time counts as absent.
        std::chrono::milliseconds keyringTimeout{1500};
        Environment environment = SystemEnvironment;
    };

    static constexpr const char* kSealedFile = "login.sealed";
    static constexpr const char* kKeyFile = "login.key";

    explicit CredentialStore(Settings settings);

    // Keeps the password, replacing any earlier one. False when no store took it.
    bool Store(const std::string& password);
    // The kept password; nothing when none is kept or it cannot be read back (a damaged or
    // foreign file, a changed key).
    std::optional<std::string> Read() const;
    // Forgets the password everywhere it may be kept.
    void Clear();

    // Whether a message bus is there to ask at all; without one the keyring is skipped at once.
    bool KeyringReachable() const;

private:
    bool StoreInKeyring(const std::string& password) const;
    std::optional<std::string> ReadFromKeyring() const;
    void ClearKeyring() const;
    bool StoreInFile(const std::string& password) const;
    std::optional<std::string> ReadFromFile() const;
    // The installation's key, made on first use; nothing when it cannot be read or made.
    std::optional<std::string> Key(bool create) const;

    Settings settings_;
};

}  // namespace platform
