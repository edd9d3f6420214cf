#pragma once
// The texts that the generic popups ask of the language tables: a text by key and a random
// loading hint. The localisation module installs both at boot; until then a key stands for its
// own text and there is no hint.
#include <functional>
#include <string>

struct ViewText {
    static std::function<std::string(const std::string&)>& ByKey();
    static std::function<std::string()>& Hint();
    static std::string Get(const std::string& key);
    static std::string PickHint();
};
