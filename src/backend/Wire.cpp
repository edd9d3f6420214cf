#include "backend/Wire.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <limits>

namespace backend::wire {

namespace {

using Json = nlohmann::json;

// A malformed field, found deep in a decode and answered as InvalidParams at its edge.
struct Malformed {
    std::string what;
};

// Lists from the other end are capped, so a small body cannot ask for unbounded work.
constexpr std::size_t kMaxListEntries = 256;

std::optional<Json> Parse(std::string_view text, std::string& why) {
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth > kMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limit, true, false);
        if (!tooDeep && parsed.is_object()) return parsed;
        why = tooDeep ? "nested too deeply" : "not a JSON object";
    } catch (const Json::exception&) {
        why = tooDeep ? "nested too deeply" : "not valid JSON";
    }
    return std::nullopt;
}

// Reads the fields of one object, refusing any of the wrong kind.
class Reader {
public:
    Reader(const Json& object, std::string where) : j_(object), where_(std::move(where)) {
        if (!j_.is_object()) throw Malformed{where_ + " is not an object"};
    }

    bool Has(const char* key) const { return j_.contains(key) && !j_.at(key).is_null(); }

    std::string Text(const char* key, bool required = true) const {
        if (!Has(key)) {
            if (required) throw Malformed{Name(key) + " is missing"};
            return {};
        }
        const Json& v = j_.at(key);
        if (!v.is_string()) throw Malformed{Name(key) + " is not a text"};
        return v.get<std::string>();
    }

    bool Flag(const char* key) const {
        if (!Has(key)) return false;
        const Json& v = j_.at(key);
        if (!v.is_boolean()) throw Malformed{Name(key) + " is not true or false"};
        return v.get<bool>();
    }

    std::optional<int64_t> MaybeInteger(const char* key, int64_t min, int64_t max) const {
        if (!Has(key)) return std::nullopt;
        return IntegerOf(j_.at(key), Name(key), min, max);
    }

    int64_t Integer(const char* key, int64_t min, int64_t max, std::optional<int64_t> fallback = {}) const {
        if (auto v = MaybeInteger(key, min, max)) return *v;
        if (fallback) return *fallback;
        throw Malformed{Name(key) + " is missing"};
    }

    std::vector<std::string> Texts(const char* key) const {
        std::vector<std::string> out;
        if (!Has(key)) return out;
        const Json& v = j_.at(key);
        if (!v.is_array() || v.size() > kMaxListEntries) throw Malformed{Name(key) + " is not a short list"};
        for (const auto& item : v) {
            if (!item.is_string()) throw Malformed{Name(key) + " holds something other than texts"};
            out.push_back(item.get<std::string>());
        }
        return out;
    }

    std::map<std::string, std::string> TextMap(const char* key) const {
        std::map<std::string, std::string> out;
        if (!Has(key)) return out;
        const Json& v = j_.at(key);
        if (!v.is_object() || v.size() > kMaxListEntries) throw Malformed{Name(key) + " is not a small object"};
        for (const auto& [k, item] : v.items()) {
            if (!item.is_string()) throw Malformed{Name(key) + "." + k + " is not a text"};
            out[k] = item.get<std::string>();
        }
        return out;
    }

    const Json& Child(const char* key, Json::value_t kind) const {
        if (!Has(key) || j_.at(key).type() != kind) throw Malformed{Name(key) + " is missing or of the wrong kind"};
        return j_.at(key);
    }

    std::string Name(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }

    static int64_t IntegerOf(const Json& v, const std::string& name, int64_t min, int64_t max) {
        // Only whole numbers: 1.5 or 1e3 is refused rather than rounded.
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(max)) throw Malformed{name + " is out of range"};
            return static_cast<int64_t>(u);
        }
        if (!v.is_number_integer()) throw Malformed{name + " is not a whole number"};
        const auto i = v.get<int64_t>();
        if (i < min || i > max) throw Malformed{name + " is out of range"};
        return i;
    }

private:
    const Json& j_;
    std::string where_;
};

constexpr int64_t kAnyInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kAnyInt64Max = std::numeric_limits<int64_t>::max();

template <class Fill>
std::optional<Error> DecodeWith(std::string_view text, Fill fill) {
    std::string why;
    auto parsed = Parse(text, why);
    if (!parsed) return MakeError(ErrorCode::InvalidParams, "the request body is " + why);
    try {
        fill(Reader(*parsed, ""));
        return std::nullopt;
    } catch (const Malformed& m) {
        return MakeError(ErrorCode::InvalidParams, m.what);
    } catch (const Json::exception&) {
        return MakeError(ErrorCode::InvalidParams, "the request body has an unexpected shape");
    }
}

// Text that is not valid UTF-8 (an identifier made of raw bytes) is sent with replacement
// characters rather than failing the whole answer.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ProfileJson(const ProfileView& p) { return {{"displayName", p.displayName}, {"avatarUrl", p.avatarUrl}}; }

}  // namespace

// ---- encoding

std::string Encode(const CustomIdLogin& v) {
    return Dump(Json{{"customId", v.customId}, {"createAccount", v.createAccount}});
}
std::string Encode(const EmailLogin& v) { return Dump(Json{{"email", v.email}, {"password", v.password}}); }
std::string Encode(const EmailRegistration& v) {
    return Dump(Json{{"username", v.username}, {"email", v.email}, {"password", v.password}});
}
std::string Encode(const RecoveryRequest& v) { return Dump(Json{{"email", v.email}, {"titleId", v.titleId}}); }
std::string Encode(const DisplayNameChange& v) { return Dump(Json{{"displayName", v.displayName}}); }
std::string Encode(const KeyList& v) { return Dump(Json{{"keys", v.keys}}); }
std::string Encode(const RecordUpdate& v) {
    return Dump(Json{{"values", v.values}, {"remove", v.remove}, {"public", v.isPublic}});
}
std::string Encode(const StatisticUpdates& v) {
    Json list = Json::array();
    for (const auto& s : v.statistics) {
        Json one{{"name", s.name}, {"value", s.value}};
        if (s.version) one["version"] = *s.version;
        list.push_back(std::move(one));
    }
    return Dump(Json{{"statistics", std::move(list)}});
}
std::string Encode(const LeaderboardQuery& v) {
    Json j{{"statistic", v.statistic},
           {"startPosition", v.startPosition},
           {"maxCount", v.maxCount},
           {"profile", ProfileJson(v.profile)}};
    if (v.version) j["version"] = *v.version;
    return Dump(j);
}
std::string Encode(const SocialLink& v) {
    return Dump(Json{{"accessToken", v.accessToken}, {"forceLink", v.forceLink}});
}
std::string Encode(const CustomIdLink& v) { return Dump(Json{{"customId", v.customId}, {"forceLink", v.forceLink}}); }
std::string Encode(const CustomIdUnlink& v) { return Dump(Json{{"customId", v.customId}}); }
std::string Encode(const Nothing&) { return "{}"; }
std::string Encode(const Login& v) {
    return Dump(Json{{"loginTicket", v.loginTicket}, {"accountId", v.accountId}, {"newlyCreated", v.newlyCreated}});
}
std::string Encode(const AccountInfo& v) {
    Json j{{"accountId", v.accountId}, {"createdMs", v.createdMs}, {"displayName", v.displayName},
           {"avatarUrl", v.avatarUrl}, {"username", v.username},   {"customIds", v.customIds},
           {"socialId", v.socialId}};
    if (v.email) j["email"] = *v.email;
    return Dump(j);
}
std::string Encode(const ServerTime& v) { return Dump(Json{{"timeMs", v.timeMs}}); }
std::string Encode(const Records& v) {
    Json records = Json::object();
    for (const auto& [key, r] : v)
        records[key] = {{"value", r.value}, {"public", r.isPublic}, {"updatedMs", r.updatedMs}};
    return Dump(Json{{"records", std::move(records)}});
}
std::string Encode(const TitleData& v) { return Dump(Json{{"data", v}}); }
std::string Encode(const Leaderboard& v) {
    Json entries = Json::array();
    for (const auto& e : v.entries)
        entries.push_back({{"position", e.position},
                           {"accountId", e.accountId},
                           {"displayName", e.displayName},
                           {"avatarUrl", e.avatarUrl},
                           {"value", e.value}});
    Json j{{"entries", std::move(entries)}, {"version", v.version}};
    if (v.nextResetMs) j["nextResetMs"] = *v.nextResetMs;
    return Dump(j);
}
std::string Encode(const Error& v) {
    return Dump(Json{{"error", {{"code", v.code}, {"name", v.name}, {"message", v.message}}}});
}

// ---- decoding

std::optional<Error> Decode(std::string_view text, CustomIdLogin& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.customId = r.Text("customId");
        v.createAccount = r.Flag("createAccount");
    });
}
std::optional<Error> Decode(std::string_view text, EmailLogin& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.email = r.Text("email");
        v.password = r.Text("password");
    });
}
std::optional<Error> Decode(std::string_view text, EmailRegistration& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.username = r.Text("username", false);
        v.email = r.Text("email");
        v.password = r.Text("password");
    });
}
std::optional<Error> Decode(std::string_view text, RecoveryRequest& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.email = r.Text("email");
        v.titleId = r.Text("titleId", false);
    });
}
std::optional<Error> Decode(std::string_view text, DisplayNameChange& v) {
    return DecodeWith(text, [&](const Reader& r) { v.displayName = r.Text("displayName"); });
}
std::optional<Error> Decode(std::string_view text, KeyList& v) {
    return DecodeWith(text, [&](const Reader& r) { v.keys = r.Texts("keys"); });
}
std::optional<Error> Decode(std::string_view text, RecordUpdate& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.values = r.TextMap("values");
        v.remove = r.Texts("remove");
        v.isPublic = r.Flag("public");
    });
}
std::optional<Error> Decode(std::string_view text, StatisticUpdates& v) {
    return DecodeWith(text, [&](const Reader& r) {
        const Json& list = r.Child("statistics", Json::value_t::array);
        if (list.size() > kMaxListEntries) throw Malformed{"statistics is not a short list"};
        v.statistics.clear();
        for (const auto& item : list) {
            Reader one(item, "statistics[]");
            StatisticUpdate u;
            u.name = one.Text("name");
            u.value = one.Integer("value", kAnyInt64Min, kAnyInt64Max);
            if (auto version = one.MaybeInteger("version", 0, INT_MAX)) u.version = static_cast<int>(*version);
            v.statistics.push_back(std::move(u));
        }
    });
}
std::optional<Error> Decode(std::string_view text, LeaderboardQuery& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.statistic = r.Text("statistic", false);
        v.startPosition = static_cast<int>(r.Integer("startPosition", 0, INT_MAX, 0));
        v.maxCount = static_cast<int>(r.Integer("maxCount", 0, INT_MAX, 10));
        v.version.reset();
        if (auto version = r.MaybeInteger("version", 0, INT_MAX)) v.version = static_cast<int>(*version);
        v.profile = ProfileView{};
        if (r.Has("profile")) {
            Reader p(r.Child("profile", Json::value_t::object), "profile");
            v.profile.displayName = p.Flag("displayName");
            v.profile.avatarUrl = p.Flag("avatarUrl");
        }
    });
}
std::optional<Error> Decode(std::string_view text, SocialLink& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.accessToken = r.Text("accessToken", false);
        v.forceLink = r.Flag("forceLink");
    });
}
std::optional<Error> Decode(std::string_view text, CustomIdLink& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.customId = r.Text("customId");
        v.forceLink = r.Flag("forceLink");
    });
}
std::optional<Error> Decode(std::string_view text, CustomIdUnlink& v) {
    return DecodeWith(text, [&](const Reader& r) { v.customId = r.Text("customId"); });
}
std::optional<Error> Decode(std::string_view text, Nothing&) {
    return DecodeWith(text, [](const Reader&) {});
}
std::optional<Error> Decode(std::string_view text, Login& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.loginTicket = r.Text("loginTicket");
        v.accountId = r.Text("accountId");
        v.newlyCreated = r.Flag("newlyCreated");
    });
}
std::optional<Error> Decode(std::string_view text, AccountInfo& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.accountId = r.Text("accountId");
        v.createdMs = r.Integer("createdMs", 0, kAnyInt64Max, 0);
        v.displayName = r.Text("displayName", false);
        v.avatarUrl = r.Text("avatarUrl", false);
        v.email.reset();
        if (r.Has("email")) v.email = r.Text("email");
        v.username = r.Text("username", false);
        v.customIds = r.Texts("customIds");
        v.socialId = r.Text("socialId", false);
    });
}
std::optional<Error> Decode(std::string_view text, ServerTime& v) {
    return DecodeWith(text, [&](const Reader& r) { v.timeMs = r.Integer("timeMs", 0, kAnyInt64Max); });
}
std::optional<Error> Decode(std::string_view text, Records& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v.clear();
        if (!r.Has("records")) return;
        for (const auto& [key, item] : r.Child("records", Json::value_t::object).items()) {
            Reader one(item, "records." + key);
            v[key] = Record{one.Text("value"), one.Flag("public"), one.Integer("updatedMs", 0, kAnyInt64Max, 0)};
        }
    });
}
std::optional<Error> Decode(std::string_view text, TitleData& v) {
    return DecodeWith(text, [&](const Reader& r) { v = r.TextMap("data"); });
}
std::optional<Error> Decode(std::string_view text, Leaderboard& v) {
    return DecodeWith(text, [&](const Reader& r) {
        v = Leaderboard{};
        v.version = static_cast<int>(r.Integer("version", 0, INT_MAX, 0));
        v.nextResetMs = r.MaybeInteger("nextResetMs", kAnyInt64Min, kAnyInt64Max);
        if (!r.Has("entries")) return;
        for (const auto& item : r.Child("entries", Json::value_t::array)) {
            Reader one(item, "entries[]");
            LeaderboardEntry e;
            e.position = static_cast<int>(one.Integer("position", 0, INT_MAX));
            e.accountId = one.Text("accountId");
            e.displayName = one.Text("displayName", false);
            e.avatarUrl = one.Text("avatarUrl", false);
            e.value = one.Integer("value", kAnyInt64Min, kAnyInt64Max);
            v.entries.push_back(std::move(e));
        }
    });
}

std::optional<Error> DecodeError(std::string_view text) {
    std::optional<Error> out;
    auto failed = DecodeWith(text, [&](const Reader& r) {
        Reader e(r.Child("error", Json::value_t::object), "error");
        Error error;
        error.code = static_cast<int>(e.Integer("code", 0, INT_MAX));
        error.name = e.Text("name");
        error.message = e.Text("message", false);
        out = std::move(error);
    });
    if (failed) return std::nullopt;
    return out;
}

int StatusOf(const Error& error) {
    switch (static_cast<ErrorCode>(error.code)) {
        case ErrorCode::NotAuthenticated:
            return 401;
        case ErrorCode::NotAuthorized:
            return 403;
        case ErrorCode::DataTooLarge:
            return 413;
        case ErrorCode::InternalError:
            return 500;
        case ErrorCode::ServiceUnavailable:
            return 503;
        default:
            return 400;
    }
}

}  // namespace backend::wire
