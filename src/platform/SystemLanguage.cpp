/*
 * Turns locale settings from the environment into a language and region. Detect tries the
 * variables in order and each colon-separated entry in turn, and the first that Parse accepts
 * wins.
 */
#include "platform/SystemLanguage.h"

#include <cctype>

namespace platform {

namespace {
bool AllLetters(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isalpha(c)) return false;
    return true;
}
}  // namespace

SystemLanguage SystemLanguage::Parse(const std::string& locale) {
    // language[_territory][.codeset][@modifier]
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    const auto split = name.find_first_of("_-");
    std::string language = name.substr(0, split);
    std::string region = split == std::string::npos ? std::string() : name.substr(split + 1);
    // An empty language is the sign of failure that Detect tests for.
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return {};
    // A region that is not all letters, such as 419, is dropped but the language stays: es_419
    // gives es alone.
    if (!AllLetters(region)) region.clear();
    for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {language, region};
}

SystemLanguage SystemLanguage::Detect(const Environment& env) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = env(variable);
        if (!value) continue;
        // LANGUAGE is a list of preferences separated by colons; the first that parses wins.
        std::string list = *value;
        // In "C:de" the first entry parses to nothing and the second gives de. Moving start past
        // the end of the list stops the loop.
        for (std::size_t start = 0; start <= list.size();) {
            auto end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            SystemLanguage found = Parse(list.substr(start, end - start));
            if (!found.language.empty()) return found;
            start = end + 1;
        }
    }
    return {"en", ""};
}

}  // namespace platform
