#pragma once
// Member names of the described enumerations, as the save and the configuration key their tables.
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The member's name; the number as text for a value without one.
template <class E>
std::string EnumName(E value) {
    if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member of that exact name, or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    E value{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), value)) return value;
    return std::nullopt;
}
