#pragma once
// The game's file store. A record is kept as its JSON text (UTF-8), encrypted with AES-256-CBC,
// Base64-encoded, and written as one length-prefixed string: the length in 7-bit groups, least
// significant first, then the Base64 bytes. Readers ignore anything after those bytes, as files
// written in place by earlier versions carry stale bytes there.
//
// A write replaces the file whole or not at all (temporary file, sync, rename): an interrupted or
// failed save leaves the previous one readable, and the result says what failed so the caller can
// log it and tell the player.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// A stored file or document that cannot be read back: bad prefix, Base64, padding or JSON.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The outcome of a write. On failure error names the step, the file and the reason.
struct SaveResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// A record's compact JSON text and back. Defined in RecordText.h for every described record, and
// compiled once for the records the game stores.
template <class T>
std::string RecordToText(const T& data);
// Starts from T's defaults; throws StoreError when the text does not match T.
template <class T>
T RecordFromText(std::string_view text);

class IOUtilities {
public:
    static bool CheckFileExist(const std::string& path);

    template <class T>
    static SaveResult SaveToBinary(const std::string& path, const T& data) {
        return SaveTextToBinary(path, RecordToText(data));
    }

    // The file's record; a missing file is created holding defaultData, which is returned. Throws
    // StoreError for a file that exists and cannot be read, and leaves it as it was.
    template <class T>
    static T LoadFromBinary(const std::string& path, T defaultData) {
        if (!CheckFileExist(path)) {
            const SaveResult saved = SaveToBinary(path, defaultData);
            if (!saved) engine::Log::Warning("LoadFromBinary could not create the file: {}", saved.error);
            return defaultData;
        }
        return RecordFromText<T>(LoadTextFromBinary(path));
    }

    // A JSON document shipped under content/, by its path without extension ("Configs/GameConfig");
    // defaultData when there is none. Throws StoreError when it does not match T.
    template <class T>
    static T LoadFromJsonAssets(const std::string& path, T defaultData) {
        std::optional<std::string> text = ReadJsonAsset(path);
        if (!text) return defaultData;
        return RecordFromText<T>(*text);
    }

    // Plain JSON files, indented for reading; for looking into records by hand.
    template <class T>
    static T LoadFromJsonFile(const std::string& path, T defaultData) {
        if (!CheckFileExist(path)) {
            const SaveResult saved = SaveToJsonFile(path, defaultData);
            if (!saved) engine::Log::Warning("LoadFromJsonFile could not create the file: {}", saved.error);
            return defaultData;
        }
        const std::string text = ReadWholeFile(path);
        engine::Log::Debug("{}", text);
        return RecordFromText<T>(text);
    }
    template <class T>
    static SaveResult SaveToJsonFile(const std::string& path, const T& data) {
        return WriteWholeFile(path, IndentJson(RecordToText(data)));
    }

    // Base64 of the cipher text of the bytes, and back (throws StoreError).
    static std::string AESEncryption(std::string_view inputData);
    static std::string AESDecryption(std::string_view inputData);

    // ---- the file format, for the templates above and for tests
    static std::string EncodeLength(std::size_t length);
    // The whole file for a plaintext.
    static std::string EncodeFile(std::string_view plainText);
    // The plaintext of a file's bytes; throws StoreError.
    static std::string DecodeFile(std::string_view fileBytes);
    static SaveResult SaveTextToBinary(const std::string& path, std::string_view plainText);
    static std::string LoadTextFromBinary(const std::string& path);

private:
    static std::optional<std::string> ReadJsonAsset(const std::string& path);
    static std::string ReadWholeFile(const std::string& path);
    static SaveResult WriteWholeFile(const std::string& path, std::string_view bytes);
    static std::string IndentJson(const std::string& compact);
};
