/*
 * Keeps one password, in the desktop keyring when that can be reached and takes it, and otherwise
 * in a file sealed with libsodium under a key stored in the same folder. Store and Read try the
 * keyring first and fall back to the file, while Clear empties both. Keyring calls block the
 * calling thread, and a timer cancels them when they take too long. Failures are logged and come
 * back as false or an empty optional, so a caller must be ready to ask for the password again.
 */
#include "platform/CredentialStore.h"

#include <libsecret/secret.h>
#include <sodium.h>
#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "platform/SecureFile.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Our own schema: one entry, the password of the e-mail login this installation signs in with.
const SecretSchema* Schema() {
    // Store, lookup and clear must pass this same schema and attribute, or they would not find
    // each other's entry.
    static const SecretSchema schema = {.name = "io.tilvaro.EmailLogin",
                                        .flags = SECRET_SCHEMA_NONE,
                                        .attributes = {{"login", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &schema;
}
// The value kept under the "login" attribute. Changing it would leave entries already stored out
// of reach.
constexpr const char* kLoginAttribute = "email";

// The sealed file: a tag of its own, the nonce, then the secret box.
constexpr char kMagic[] = {'T', 'L', 'V', 'S', '1'};
// The array has no terminating zero, so this is exactly 5, and the size is passed along wherever
// the tag is used.
constexpr std::size_t kMagicSize = sizeof(kMagic);

// sodium_init returns 1 when the library was already set up, so only a negative result counts as
// failure. The answer is kept for the whole run.
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Runs a keyring call with a cancellable that fires after the time-out, so that a bus whose
// keyring never answers (or waits on an unlock prompt) cannot hold up the game.
template <class Call>
auto WithTimeout(std::chrono::milliseconds timeout, Call call) {
    // The call runs on this thread while the timer waits beside it. A call that ends after 20 ms
    // sets finished and wakes the timer, which then leaves without cancelling. The call must
    // return a value, since the result is held until the timer is done.
    GCancellable* cancellable = g_cancellable_new();
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    std::thread timer([&] {
        std::unique_lock lock(mutex);
        // The predicate is tested under the lock, so a call that finishes before the timer starts
        // waiting is still noticed.
        if (!wake.wait_for(lock, timeout, [&] { return finished; })) g_cancellable_cancel(cancellable);
    });
    auto result = call(cancellable);
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    wake.notify_one();
    // The timer uses the cancellable and the locals by reference, so it must end before they are
    // released.
    timer.join();
    g_object_unref(cancellable);
    return result;
}

// Logs and frees the error and resets the pointer; a null error means there is nothing to report.
void DropError(GError*& error, const char* what) {
    if (!error) return;
    engine::Log::Info("Keyring {}: {}", what, error->message);
    g_error_free(error);
    error = nullptr;
}

}  // namespace

CredentialStore::CredentialStore(Settings settings) : settings_(std::move(settings)) {}

bool CredentialStore::KeyringReachable() const {
    if (!settings_.useKeyring) return false;
    // An address in the environment is taken as enough. Otherwise the socket file is looked for:
    // with XDG_RUNTIME_DIR at /run/user/1000 that is /run/user/1000/bus.
    if (settings_.environment("DBUS_SESSION_BUS_ADDRESS")) return true;
    // The bus's usual socket; without either, asking would only try to start a bus of its own.
    if (auto runtime = settings_.environment("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        return fs::is_socket(fs::path(*runtime) / "bus", ec);
    }
    return false;
}

bool CredentialStore::Store(const std::string& password) {
    if (StoreInKeyring(password)) {
        // A copy sealed earlier must not outlive the one the keyring now holds.
        std::error_code ec;
        fs::remove(settings_.folder / kSealedFile, ec);
        return true;
    }
    return StoreInFile(password);
}

std::optional<std::string> CredentialStore::Read() const {
    // An empty password found in the keyring still counts as found and does not lead on to the
    // file.
    if (auto password = ReadFromKeyring()) return password;
    return ReadFromFile();
}

void CredentialStore::Clear() {
    ClearKeyring();
    std::error_code ec;
    // The key file stays, so a later Store can seal with the same key. A sealed file that is
    // already absent is no error.
    fs::remove(settings_.folder / kSealedFile, ec);
}

// ---- keyring

bool CredentialStore::StoreInKeyring(const std::string& password) const {
    if (!KeyringReachable()) return false;
    GError* error = nullptr;
    const gboolean stored = WithTimeout(settings_.keyringTimeout, [&](GCancellable* cancellable) {
        return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Tilvaro e-mail login", password.c_str(),
                                          cancellable, &error, "login", kLoginAttribute, nullptr);
    });
    DropError(error, "store");
    if (stored) engine::Log::Info("The e-mail login's password is kept in the keyring");
    return stored;
}

std::optional<std::string> CredentialStore::ReadFromKeyring() const {
    if (!KeyringReachable()) return std::nullopt;
    GError* error = nullptr;
    gchar* found = WithTimeout(settings_.keyringTimeout, [&](GCancellable* cancellable) {
        return secret_password_lookup_sync(Schema(), cancellable, &error, "login", kLoginAttribute, nullptr);
    });
    DropError(error, "lookup");
    // A lookup that matches nothing gives null without an error, so no entry and a failed call end
    // alike.
    if (!found) return std::nullopt;
    std::string password(found);
    // libsecret allocated this string and needs its own function to release it; the copy above is
    // what the caller gets.
    secret_password_free(found);
    return password;
}

void CredentialStore::ClearKeyring() const {
    if (!KeyringReachable()) return;
    GError* error = nullptr;
    WithTimeout(settings_.keyringTimeout, [&](GCancellable* cancellable) {
        return secret_password_clear_sync(Schema(), cancellable, &error, "login", kLoginAttribute, nullptr);
    });
    DropError(error, "clear");
}

// ---- the sealed file

std::optional<std::string> CredentialStore::Key(bool create) const {
    const fs::path path = settings_.folder / kKeyFile;
    // A key of the wrong length counts as absent. With create set, a new one then takes its place,
    // and anything sealed under the old key no longer opens.
    if (auto key = SecureFile::ReadAll(path); key && key->size() == crypto_secretbox_KEYBYTES) return key;
    if (!create) return std::nullopt;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());
    std::error_code ec;
    fs::create_directories(settings_.folder, ec);
    // The atomic write makes its file owner-only, and the rename keeps that.
    std::string why;
    if (!SecureFile::WriteAtomic(path, key, &why)) {
        engine::Log::Warning("The login key could not be made: {}", why);
        return std::nullopt;
    }
    return key;
}

bool CredentialStore::StoreInFile(const std::string& password) const {
    if (!SodiumReady()) return false;
    const std::optional<std::string> key = Key(true);
    if (!key) return false;
    std::string sealed(kMagic, kMagicSize);
    std::string nonce(crypto_secretbox_NONCEBYTES, '\0');
    // The key is reused from one store to the next, so each box needs a fresh nonce. It is not
    // secret and lies in the file ahead of the box.
    randombytes_buf(nonce.data(), nonce.size());
    sealed += nonce;
    // The box is the password plus a 16-byte authentication tag. With 5 bytes of magic and a
    // 24-byte nonce, a password of 10 bytes makes a file of 55.
    std::string box(password.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(box.data()),
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                          reinterpret_cast<const unsigned char*>(nonce.data()),
                          reinterpret_cast<const unsigned char*>(key->data()));
    sealed += box;
    std::string why;
    if (!SecureFile::WriteAtomic(settings_.folder / kSealedFile, sealed, &why)) {
        engine::Log::Warning("The e-mail login's password could not be kept: {}", why);
        return false;
    }
    engine::Log::Info("The e-mail login's password is kept in a sealed file");
    return true;
}

std::optional<std::string> CredentialStore::ReadFromFile() const {
    if (!SodiumReady()) return std::nullopt;
    const std::optional<std::string> sealed = SecureFile::ReadAll(settings_.folder / kSealedFile);
    if (!sealed) return std::nullopt;
    const std::size_t head = kMagicSize + crypto_secretbox_NONCEBYTES;
    // The smallest valid file is 5 + 24 + 16 = 45 bytes, an empty password. Testing this first
    // keeps the subtraction for the password's size below from wrapping round.
    if (sealed->size() < head + crypto_secretbox_MACBYTES || sealed->compare(0, kMagicSize, kMagic, kMagicSize) != 0) {
        engine::Log::Warning("The sealed login file is not one of ours; the password is asked for again");
        return std::nullopt;
    }
    // No key is made here, since a fresh one could not open a box that is already sealed.
    const std::optional<std::string> key = Key(false);
    if (!key) {
        engine::Log::Warning("The login key is missing or damaged; the password is asked for again");
        return std::nullopt;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data() + kMagicSize);
    const auto* box = reinterpret_cast<const unsigned char*>(sealed->data() + head);
    const std::size_t boxSize = sealed->size() - head;
    std::string password(boxSize - crypto_secretbox_MACBYTES, '\0');
    // Opening checks the tag before it decrypts, so a damaged box or another key gives an error
    // and not a garbled password.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()), box, boxSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key->data())) != 0) {
        engine::Log::Warning("The sealed login file does not open with this installation's key");
        return std::nullopt;
    }
    return password;
}

}  // namespace platform
