#pragma once
// The definitions behind RecordToText and RecordFromText. Include this only in .cpp files: it
// brings in the JSON library.
#include "data/IOUtilities.h"
#include "data/RecordJson.h"

template <class T>
std::string RecordToText(const T& data) {
    // A name that is not valid UTF-8 is written with replacement characters rather than lost.
    return record::ToJson(data).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
T RecordFromText(std::string_view text) {
    try {
        return record::FromText<T>(text);
    } catch (const record::RecordError& e) {
        throw StoreError(e.what());
    }
}
