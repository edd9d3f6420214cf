#pragma once
// The backend's wire form, shared by the server and the network client: each request kind is one
// POST route, its request and answer are JSON objects, the login ticket travels in the
// Authorization header, and a refusal is {"error": {"code", "name", "message"}}. Text from the
// other end is untrusted: nesting is capped, integers are range-checked, and a field of the wrong
// kind is InvalidParams, never a crash or a silently truncated value.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Types.h"

namespace backend::wire {

constexpr const char* kRoutePrefix = "/v1/";
constexpr const char* kTicketHeader = "Authorization";
constexpr const char* kTicketScheme = "Bearer ";
constexpr const char* kContentType = "application/json";
// The largest request body the server reads: a full record plus its JSON escaping.
constexpr std::size_t kMaxRequestBytes = 12u << 20;
constexpr int kMaxDepth = 64;

// The request bodies that are not already one of the service's own structs.
struct CustomIdLogin {
    std::string customId;
    bool createAccount = false;
};
struct EmailLogin {
    std::string email;
    std::string password;  // secret
};
struct EmailRegistration {
    std::string username;
    std::string email;
    std::string password;  // secret
};
struct RecoveryRequest {
    std::string email;
    std::string titleId;
};
struct DisplayNameChange {
    std::string displayName;
};
struct KeyList {
    std::vector<std::string> keys;
};
struct StatisticUpdates {
    std::vector<StatisticUpdate> statistics;
};
struct SocialLink {
    std::string accessToken;  // secret
    bool forceLink = false;
};
struct CustomIdLink {
    std::string customId;
    bool forceLink = false;
};
struct CustomIdUnlink {
    std::string customId;
};
struct ServerTime {
    int64_t timeMs = 0;
};
using TitleData = std::map<std::string, std::string>;

// ---- encoding: every value the two ends exchange
std::string Encode(const CustomIdLogin&);
std::string Encode(const EmailLogin&);
std::string Encode(const EmailRegistration&);
std::string Encode(const RecoveryRequest&);
std::string Encode(const DisplayNameChange&);
std::string Encode(const KeyList&);
std::string Encode(const RecordUpdate&);
std::string Encode(const StatisticUpdates&);
std::string Encode(const LeaderboardQuery&);
std::string Encode(const SocialLink&);
std::string Encode(const CustomIdLink&);
std::string Encode(const CustomIdUnlink&);
std::string Encode(const Nothing&);
std::string Encode(const Login&);
std::string Encode(const AccountInfo&);
std::string Encode(const ServerTime&);
std::string Encode(const Records&);
std::string Encode(const TitleData&);
std::string Encode(const Leaderboard&);
std::string Encode(const Error&);

// ---- decoding: none on success, else an InvalidParams error saying what was wrong
std::optional<Error> Decode(std::string_view text, CustomIdLogin&);
std::optional<Error> Decode(std::string_view text, EmailLogin&);
std::optional<Error> Decode(std::string_view text, EmailRegistration&);
std::optional<Error> Decode(std::string_view text, RecoveryRequest&);
std::optional<Error> Decode(std::string_view text, DisplayNameChange&);
std::optional<Error> Decode(std::string_view text, KeyList&);
std::optional<Error> Decode(std::string_view text, RecordUpdate&);
std::optional<Error> Decode(std::string_view text, StatisticUpdates&);
std::optional<Error> Decode(std::string_view text, LeaderboardQuery&);
std::optional<Error> Decode(std::string_view text, SocialLink&);
std::optional<Error> Decode(std::string_view text, CustomIdLink&);
std::optional<Error> Decode(std::string_view text, CustomIdUnlink&);
std::optional<Error> Decode(std::string_view text, Nothing&);
std::optional<Error> Decode(std::string_view text, Login&);
std::optional<Error> Decode(std::string_view text, AccountInfo&);
std::optional<Error> Decode(std::string_view text, ServerTime&);
std::optional<Error> Decode(std::string_view text, Records&);
std::optional<Error> Decode(std::string_view text, TitleData&);
std::optional<Error> Decode(std::string_view text, Leaderboard&);
// A refusal body; none when the text is not one.
std::optional<Error> DecodeError(std::string_view text);

// The HTTP status that goes with a refusal.
int StatusOf(const Error& error);

}  // namespace backend::wire
