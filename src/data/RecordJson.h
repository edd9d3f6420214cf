#pragma once
// The one JSON form of every stored record (the save, the configuration, the cloud copy):
// member names as keys, in declaration order; enumerations as their numbers (a reader also takes the
// member's name); dictionary keys as the enumeration member's name or the integer's decimal text;
// compact text; floats written so that they read back the same. A reader starts from the record's
// own defaults, so a member missing from the text keeps its default; unknown keys are ignored; keys
// match exactly, else ignoring case. A null reads as the member's default: records are values here.
//
// Records describe their members with BOOST_DESCRIBE_STRUCT. Include this header only in the .cpp
// files that read or write records: it brings in the JSON library.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/OrderedMap.h"
#include "engine/assets/Json.h"

namespace record {

using engine::Json;

// A text that does not match the record's shape.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool IsRecord = boost::describe::has_describe_members<T>::value;

inline double FloatAsDouble(float value) {
    // The shortest text of the float, read back as a double, so that 0.1f is written "0.1".
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double d = value;
    if (ec == std::errc()) std::from_chars(buffer, end, d);
    return d;
}

// ---- keys of dictionaries

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        if (const char* name = boost::describe::enum_to_string(key, nullptr)) return name;
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

template <class K>
K KeyFrom(const std::string& text, const std::string& path) {
    if constexpr (std::is_enum_v<K>) {
        K value{};
        if (boost::describe::enum_from_string(text.c_str(), value)) return value;
        long long number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec == std::errc() && end == text.data() + text.size()) return static_cast<K>(number);
        throw RecordError(path + ": unknown key \"" + text + "\"");
    } else if constexpr (std::is_integral_v<K>) {
        long long number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec != std::errc() || end != text.data() + text.size())
            throw RecordError(path + ": expected a whole-number key, found \"" + text + "\"");
        return static_cast<K>(number);
    } else {
        return K(text);
    }
}

// ---- writing

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatAsDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [k, v] : value) object[KeyText(k)] = ToJson(v);
        return object;
    } else {
        static_assert(IsRecord<T>, "a stored record needs BOOST_DESCRIBE_STRUCT");
        Json object = Json::object();
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto m) { object[m.name] = ToJson(value.*m.pointer); });
        return object;
    }
}

// ---- reading

inline std::string Found(const Json& j) {
    std::string text = j.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

template <class T>
void FromJson(const Json& j, T& out, const std::string& path);

template <class I>
I ReadInteger(const Json& j, const std::string& path) {
    double wide;
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
        return static_cast<I>(u);
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (v < static_cast<int64_t>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
            if (v > static_cast<int64_t>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
        } else {
            if (v < 0) return 0;
            if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                return std::numeric_limits<I>::max();
        }
        return static_cast<I>(v);
    }
    if (j.is_number_float() && std::modf(wide = j.get<double>(), &wide) == 0.0 && std::isfinite(wide)) {
        // An integral float: take it, saturated to the member's range.
        if (wide <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
        if (wide >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
        return static_cast<I>(wide);
    }
    throw RecordError(path + ": expected a whole number, found " + Found(j));
}

template <class T>
void FromJson(const Json& j, T& out, const std::string& path) {
    if (j.is_null()) {
        out = T{};
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw RecordError(path + ": expected true or false, found " + Found(j));
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_string()) {
            const std::string name = j.get<std::string>();
            if (!boost::describe::enum_from_string(name.c_str(), out))
                throw RecordError(path + ": unknown value \"" + name + "\"");
        } else {
            out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j, path));
        }
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw RecordError(path + ": expected a number, found " + Found(j));
        out = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw RecordError(path + ": expected text, found " + Found(j));
        out = j.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        FromJson(j, inner, path);
        out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw RecordError(path + ": expected a list, found " + Found(j));
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) FromJson(j[i], out[i], path + "[" + std::to_string(i) + "]");
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::value_type::first_type;
        using V = std::remove_cvref_t<typename T::value_type::second_type>;
        if (!j.is_object()) throw RecordError(path + ": expected an object, found " + Found(j));
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            V value{};
            FromJson(it.value(), value, path + "." + it.key());
            out[KeyFrom<K>(it.key(), path)] = std::move(value);
        }
    } else {
        static_assert(IsRecord<T>, "a stored record needs BOOST_DESCRIBE_STRUCT");
        if (!j.is_object()) throw RecordError(path + ": expected an object, found " + Found(j));
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto m) {
            auto it = j.find(m.name);
            if (it == j.end()) {
                // No exact key: take one that differs only in letter case.
                const std::string_view want = m.name;
                for (auto k = j.begin(); k != j.end(); ++k) {
                    const std::string& key = k.key();
                    if (key.size() == want.size() &&
                        std::equal(key.begin(), key.end(), want.begin(), [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) ==
                                   std::tolower(static_cast<unsigned char>(b));
                        })) {
                        it = k;
                        break;
                    }
                }
            }
            if (it != j.end()) FromJson(*it, out.*m.pointer, path + "." + m.name);
        });
    }
}

// Compact text of a record.
template <class T>
std::string ToText(const T& value) {
    return ToJson(value).dump();
}

// A record from text, starting from its defaults; throws RecordError on a mismatch or bad text.
template <class T>
T FromText(std::string_view text) {
    std::string why;
    auto parsed = engine::ParseJson(text, &why);
    if (!parsed) throw RecordError("not JSON: " + why);
    T value{};
    FromJson(*parsed, value, "$");
    return value;
}

}  // namespace record
