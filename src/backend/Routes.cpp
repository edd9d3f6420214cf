/*
 * Turns a named wire request into a typed call on the service, and the outcome into an HTTP status
 * with a JSON body. HandleRequest looks the name up in one table; the handler found there decodes
 * the body, passes the ticket on as it came and encodes what the service answers. Refusals from
 * the lookup, the decoding and the service all go through Refused, so they share one shape. No
 * ticket is checked here: that is left to the service's methods.
 */
#include "backend/Routes.h"

#include <functional>
#include <map>

#include "backend/Names.h"
#include "backend/Service.h"
#include "backend/Wire.h"

namespace backend {

namespace {

using Handler = std::function<Reply(Service&, const std::string& ticket, std::string_view body)>;

// The error feeds all three fields; it is moved only at the end, because the status and the body
// are still read from it before that.
Reply Refused(Error error) {
    Reply reply;
    reply.status = wire::StatusOf(error);
    reply.body = wire::Encode(error);
    reply.error = std::move(error);
    return reply;
}

template <class T>
Reply Answer(Outcome<T> outcome) {
    if (!outcome.Ok()) return Refused(outcome.GetError());
    return Reply{200, wire::Encode(outcome.Value()), std::nullopt};
}

// Decodes the body as `Request` and hands it to `call`, which answers an Outcome.
template <class Request, class Call>
Handler Route(Call call) {
    // The handler keeps its own copy of `call`, since it stays in the table long after Route has
    // returned.
    return [call](Service& service, const std::string& ticket, std::string_view body) {
        Request request;
        // Decode answers an error for a body it cannot take and nothing for a good one, so the
        // service never sees a request that failed to decode.
        if (auto bad = wire::Decode(body, request)) return Refused(*bad);
        return Answer(call(service, ticket, request));
    };
}

// The table is built at the first call and only read afterwards, so threads can share it.
// `std::less<>` lets `find` take a string_view without building a string. A service method without
// an entry, such as ResetPassword or SetTitleData, cannot be reached by name.
const std::map<std::string, Handler, std::less<>>& Handlers() {
    using namespace wire;
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"LoginWithCustomId", Route<CustomIdLogin>([](Service& s, const std::string&, const CustomIdLogin& r) {
             return s.LoginWithCustomId(r.customId, r.createAccount);
         })},
        {"LoginWithEmail", Route<EmailLogin>([](Service& s, const std::string&, const EmailLogin& r) {
             return s.LoginWithEmail(r.email, r.password);
         })},
        {"GetAccountInfo",
         Route<Nothing>([](Service& s, const std::string& t, const Nothing&) { return s.GetAccountInfo(t); })},
        {"AddUsernamePassword",
         Route<EmailRegistration>([](Service& s, const std::string& t, const EmailRegistration& r) {
             return s.AddUsernamePassword(t, r.username, r.email, r.password);
         })},
        {"SendAccountRecoveryEmail",
         Route<RecoveryRequest>([](Service& s, const std::string&, const RecoveryRequest& r) {
             return s.SendAccountRecoveryEmail(r.email, r.titleId);
         })},
        {"UpdateDisplayName",
         Route<DisplayNameChange>([](Service& s, const std::string& t, const DisplayNameChange& r) {
             // The service answers a bare string; wrapping it makes the reply the same type as the
             // request. Both returns spell out the Outcome so that the lambda has a single return
             // type.
             auto changed = s.UpdateDisplayName(t, r.displayName);
             if (!changed.Ok()) return Outcome<DisplayNameChange>(changed.GetError());
             return Outcome<DisplayNameChange>(DisplayNameChange{changed.Value()});
         })},
        {"GetServerTime", Route<Nothing>([](Service& s, const std::string&, const Nothing&) -> Outcome<ServerTime> {
             auto time = s.GetServerTime();
             if (!time.Ok()) return time.GetError();
             return ServerTime{time.Value()};
         })},
        {"GetUserData",
         Route<KeyList>([](Service& s, const std::string& t, const KeyList& r) { return s.GetUserData(t, r.keys); })},
        {"UpdateUserData", Route<RecordUpdate>([](Service& s, const std::string& t, const RecordUpdate& r) {
             return s.UpdateUserData(t, r);
         })},
        {"GetTitleData",
         Route<KeyList>([](Service& s, const std::string& t, const KeyList& r) { return s.GetTitleData(t, r.keys); })},
        {"UpdatePlayerStatistics",
         Route<StatisticUpdates>([](Service& s, const std::string& t, const StatisticUpdates& r) {
             return s.UpdatePlayerStatistics(t, r.statistics);
         })},
        {"GetLeaderboard", Route<LeaderboardQuery>([](Service& s, const std::string& t, const LeaderboardQuery& r) {
             return s.GetLeaderboard(t, r);
         })},
        {"GetLeaderboardAroundPlayer",
         Route<LeaderboardQuery>([](Service& s, const std::string& t, const LeaderboardQuery& r) {
             return s.GetLeaderboardAroundPlayer(t, r);
         })},
        {"LinkSocialAccount", Route<SocialLink>([](Service& s, const std::string& t, const SocialLink& r) {
             return s.LinkSocialAccount(t, r.accessToken, r.forceLink);
         })},
        {"UnlinkSocialAccount",
         Route<Nothing>([](Service& s, const std::string& t, const Nothing&) { return s.UnlinkSocialAccount(t); })},
        {"LinkCustomId", Route<CustomIdLink>([](Service& s, const std::string& t, const CustomIdLink& r) {
             return s.LinkCustomId(t, r.customId, r.forceLink);
         })},
        {"UnlinkCustomId", Route<CustomIdUnlink>([](Service& s, const std::string& t, const CustomIdUnlink& r) {
             return s.UnlinkCustomId(t, r.customId);
         })},
    };
    return handlers;
}

}  // namespace

Reply HandleRequest(Service& service, std::string_view name, const std::string& ticket, std::string_view body) {
    const auto& handlers = Handlers();
    auto it = handlers.find(name);
    if (it == handlers.end()) {
        // The body keeps the InvalidParams error, but the status derived from it is replaced by
        // 404, so an unknown name can be told from bad parameters.
        Reply reply = Refused(MakeError(ErrorCode::InvalidParams, "no such request"));
        reply.status = 404;
        return reply;
    }
    return it->second(service, ticket, body);
}

// Must stay in step with the table: a new request that verifies a password has to be named here
// too. AddUsernamePassword sets a password rather than checking one, so it does not count.
bool ChecksPassword(std::string_view name) { return name == "LoginWithEmail"; }

// Decodes the body separately from the handler. The folding is the one LoginWithEmail uses for its
// lookup, so spellings that reach the same account also give the same address here.
std::string PasswordAddress(std::string_view body) {
    wire::EmailLogin login;
    if (wire::Decode(body, login)) return {};
    return names::Fold(login.email);
}

}  // namespace backend
