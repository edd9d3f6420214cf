#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Errors.h"

namespace backend {

// The rules for what players may type: display names, user names and e-mail addresses. The
// backend judges names itself because the game sends what the player typed, untrimmed.
namespace names {

constexpr std::size_t kMinDisplayName = 3;
constexpr std::size_t kMaxDisplayName = 25;
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 100;
constexpr std::size_t kMaxEmail = 254;

// Characters in valid UTF-8 text; none when the text is not valid UTF-8.
std::optional<std::size_t> CountCharacters(std::string_view text);
// The form in which two names count as the same: ASCII letters folded to lower case.
std::string Fold(std::string_view text);

// The words a display name may not contain, in folded form.
const std::vector<std::string>& DefaultRefusedWords();

// Why a display name is refused, or none when it is acceptable.
std::optional<Error> CheckDisplayName(std::string_view name, const std::vector<std::string>& refusedWords);
// The same for a user name; the empty user name means "none".
std::optional<Error> CheckUsername(std::string_view name);
std::optional<Error> CheckEmail(std::string_view email);
std::optional<Error> CheckPassword(std::string_view password);

}  // namespace names
}  // namespace backend
