/*
 * Reuses the stored identifier when its first line is well formed; otherwise makes, stores and
 * returns a fresh one.
 */
#include "platform/DeviceIdentifier.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Cipher.h"
#include "platform/Folders.h"
#include "platform/SecureFile.h"

namespace platform {

namespace {
bool WellFormed(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
}  // namespace

std::string DeviceIdentifier::Get(const Folders& folders) {
    const auto file = folders.Config() / "device-id";
    if (auto text = SecureFile::ReadAll(file)) {
        // Without a line break the whole text is taken; an empty file gives an empty id, which
        // fails the check below.
        std::string id = text->substr(0, text->find_first_of("\r\n"));
        if (WellFormed(id)) return id;
        engine::Log::Warning("device identifier in {} is malformed; making a new one", file.string());
    }
    std::string id = Cipher::RandomHex(16);
    std::string error;
    // A failed write only warns; the caller still gets the identifier.
    if (!SecureFile::WriteAtomic(file, id + "\n", &error))
        engine::Log::Warning("device identifier not stored: {}", error);
    return id;
}

}  // namespace platform
