/*
 * Holds two replaceable text sources, with fallbacks while they are empty.
 */
#include "foundation/ViewText.h"

// The function-local static is built on first use, so installing by assignment works at any point
// of start-up.
std::function<std::string(const std::string&)>& ViewText::ByKey() {
    static std::function<std::string(const std::string&)> byKey;
    return byKey;
}

std::function<std::string()>& ViewText::Hint() {
    static std::function<std::string()> hint;
    return hint;
}

std::string ViewText::Get(const std::string& key) { return ByKey() ? ByKey()(key) : key; }

std::string ViewText::PickHint() { return Hint() ? Hint()() : std::string(); }
