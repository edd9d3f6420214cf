// Player data records and title data.
#include "backend/Database.h"
#include "backend/Refusal.h"
#include "backend/Service.h"

namespace backend {

namespace {

constexpr std::size_t kMaxKeysPerUpdate = 32;

void CheckKey(const std::string& key) {
    if (key.empty() || key.size() > Service::kMaxRecordKey)
        Refuse(ErrorCode::DataTooLarge, "a record key has 1 to 64 bytes");
}

}  // namespace

Outcome<Records> Service::GetUserData(const std::string& ticket, const std::vector<std::string>& keys,
                                      const std::string& accountId) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        const std::string& who = accountId.empty() ? self : accountId;
        const bool onlyPublic = who != self;
        Records records;
        auto read = [&](Statement& s) {
            while (s.Step()) {
                if (onlyPublic && s.Int(2) == 0) continue;
                records[s.Text(0)] = Record{s.Text(1), s.Int(2) != 0, s.Int(3)};
            }
        };
        if (keys.empty()) {
            auto all = db_->Prepare("SELECT key, value, public, updated FROM user_data WHERE account_id = ?");
            all.Bind(1, who);
            read(all);
        }
        for (const auto& key : keys) {
            auto one =
                db_->Prepare("SELECT key, value, public, updated FROM user_data WHERE account_id = ? AND key = ?");
            one.Bind(1, who).Bind(2, key);
            read(one);
        }
        return records;
    });
}

Outcome<Nothing> Service::UpdateUserData(const std::string& ticket, const RecordUpdate& update) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        if (update.values.size() + update.remove.size() > kMaxKeysPerUpdate)
            Refuse(ErrorCode::DataTooLarge, "at most 32 records change at once");
        for (const auto& [key, value] : update.values) {
            CheckKey(key);
            if (value.size() > kMaxRecordValue) Refuse(ErrorCode::DataTooLarge, "a record holds at most 4 MiB");
        }
        const int64_t now = Now();
        Transaction t(*db_);
        for (const auto& [key, value] : update.values) {
            db_->Prepare(
                   "INSERT INTO user_data (account_id, key, value, public, updated) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value, public = excluded.public, "
                   "updated = excluded.updated")
                .Bind(1, self)
                .Bind(2, key)
                .Bind(3, value)
                .Bind(4, update.isPublic)
                .Bind(5, now)
                .Run();
        }
        for (const auto& key : update.remove)
            db_->Prepare("DELETE FROM user_data WHERE account_id = ? AND key = ?").Bind(1, self).Bind(2, key).Run();
        t.Commit();
        return Nothing{};
    });
}

Outcome<std::map<std::string, std::string>> Service::GetTitleData(const std::string& ticket,
                                                                  const std::vector<std::string>& keys) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        Authenticate(ticket);
        return ReadTitleEntries(keys);
    });
}

Outcome<std::map<std::string, std::string>> Service::ReadTitleData(const std::string& publisherKey,
                                                                   const std::vector<std::string>& keys) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        CheckPublisher(publisherKey);
        return ReadTitleEntries(keys);
    });
}

std::map<std::string, std::string> Service::ReadTitleEntries(const std::vector<std::string>& keys) {
    std::map<std::string, std::string> data;
    if (keys.empty()) {
        auto all = db_->Prepare("SELECT key, value FROM title_data");
        while (all.Step()) data[all.Text(0)] = all.Text(1);
    }
    for (const auto& key : keys) {
        auto one = db_->Prepare("SELECT value FROM title_data WHERE key = ?");
        one.Bind(1, key);
        if (one.Step()) data[key] = one.Text(0);
    }
    return data;
}

Outcome<Nothing> Service::SetTitleData(const std::string& publisherKey, const std::string& key,
                                       const std::optional<std::string>& value) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        CheckPublisher(publisherKey);
        CheckKey(key);
        if (value && value->size() > kMaxTitleValue) Refuse(ErrorCode::DataTooLarge, "title data holds at most 16 MiB");
        Transaction t(*db_);
        if (value)
            db_->Prepare("INSERT OR REPLACE INTO title_data (key, value) VALUES (?, ?)")
                .Bind(1, key)
                .Bind(2, *value)
                .Run();
        else
            db_->Prepare("DELETE FROM title_data WHERE key = ?").Bind(1, key).Run();
        t.Commit();
        return Nothing{};
    });
}

}  // namespace backend
