// Accounts, their logins, display names and the recovery mail.
#include <fstream>

#include "backend/Crypto.h"
#include "backend/Database.h"
#include "backend/Names.h"
#include "backend/Refusal.h"
#include "backend/Service.h"

namespace backend {

namespace {

constexpr std::size_t kMaxCustomId = 100;

// Counts bytes, not characters: 100 bytes pass and 101 are refused, so text of two-byte UTF-8
// characters ends at 50 of them.
void CheckCustomId(const std::string& customId) {
    if (customId.empty() || customId.size() > kMaxCustomId)
        Refuse(ErrorCode::InvalidParams, "a custom identifier has 1 to 100 bytes");
}

// The one place that picks the hash cost, so that stored hashes and the dummy hash take the same
// work to verify.
crypto::HashCost Cost(const ServiceOptions& options) {
    return options.fastPasswordHashing ? crypto::HashCost::Minimum : crypto::HashCost::Interactive;
}

// A fresh account id that no account has yet.
std::string UnusedAccountId(Database& db) {
    // Draws ids until one is free. The answer holds only while nobody else can insert, so call it
    // inside the transaction that then adds the account.
    for (;;) {
        std::string id = crypto::NewAccountId();
        auto taken = db.Prepare("SELECT 1 FROM accounts WHERE id = ?");
        taken.Bind(1, id);
        if (!taken.Step()) return id;
    }
}

// Writes the message beside its final name first, so the outbox never shows half a message.
void WriteOutboxMessage(const std::filesystem::path& outbox, const std::string& name, const std::string& text) {
    std::error_code ec;
    // The error is not looked at here: without the folder the file below cannot be opened, and the
    // stream test reports that.
    std::filesystem::create_directories(outbox, ec);
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // does not have to copy.
    const auto part = outbox / ("." + name + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test, since a full disk may show only when the buffer is written out.
        // The enclosing block then closes the file before it is renamed.
        out.flush();
        if (!out) throw DatabaseFailure("cannot write to the mail outbox");
    }
    std::filesystem::rename(part, outbox / name, ec);
    if (ec) throw DatabaseFailure("cannot write to the mail outbox: " + ec.message());
}

}  // namespace

// Finding the identifier, creating the account and issuing the ticket share one transaction, so a
// failure part-way cannot leave an account without its identifier, which nobody could log in to.
Outcome<Login> Service::LoginWithCustomId(const std::string& customId, bool createAccount) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        CheckCustomId(customId);
        Transaction t(*db_);
        auto find = db_->Prepare("SELECT account_id FROM custom_ids WHERE custom_id = ?");
        find.Bind(1, customId);
        bool created = false;
        std::string accountId;
        if (find.Step()) {
            accountId = find.Text(0);
        } else {
            if (!createAccount) Refuse(ErrorCode::AccountNotFound, "no account for this identifier");
            accountId = UnusedAccountId(*db_);
            // The account row goes in first because the `custom_ids` row refers to it.
            db_->Prepare("INSERT INTO accounts (id, created) VALUES (?, ?)").Bind(1, accountId).Bind(2, Now()).Run();
            db_->Prepare("INSERT INTO custom_ids (custom_id, account_id) VALUES (?, ?)")
                .Bind(1, customId)
                .Bind(2, accountId)
                .Run();
            created = true;
        }
        Login login = IssueTicket(accountId, created);
        t.Commit();
        return login;
    });
}

// An unknown address goes through the same verification as a known one, and both failures end in
// one refusal, so neither the answer nor the hashing tells whether the address has an account.
Outcome<Login> Service::LoginWithEmail(const std::string& email, const std::string& password) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        auto find = db_->Prepare("SELECT id, password_hash FROM accounts WHERE email_key = ?");
        find.Bind(1, names::Fold(email));
        const bool known = find.Step();
        // Hashes a random token that is then forgotten, so no password is known to match it. It is
        // kept for later calls and made at the cost of real hashes.
        if (!known && dummyHash_.empty()) dummyHash_ = crypto::HashPassword(crypto::NewToken(16), Cost(options_));
        // An account found by `email_key` also has a hash, because AddUsernamePassword writes both
        // in one update.
        const std::string hash = known ? find.Text(1) : dummyHash_;
        // Runs before `known` is tested; leaving early for an unknown address would skip the slow
        // step and show in the response time.
        const bool matches = crypto::VerifyPassword(hash, password);
        if (!known || !matches) Refuse(ErrorCode::InvalidEmailOrPassword, "wrong e-mail address or password");
        const std::string accountId = find.Text(0);
        // Opened only after the slow verification, so the write transaction stays short.
        Transaction t(*db_);
        Login login = IssueTicket(accountId, false);
        t.Commit();
        return login;
    });
}

// Takes no lock: its callers already hold the mutex, which is not recursive, so locking again here
// would hang.
std::vector<std::string> Service::LinkedCustomIds(const std::string& accountId) {
    std::vector<std::string> ids;
    auto list = db_->Prepare("SELECT custom_id FROM custom_ids WHERE account_id = ? ORDER BY custom_id");
    list.Bind(1, accountId);
    while (list.Step()) ids.push_back(list.Text(0));
    return ids;
}

Outcome<AccountInfo> Service::GetAccountInfo(const std::string& ticket, const std::string& accountId) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        // Refers to one of two strings that both outlive its use, so nothing is copied.
        const std::string& who = accountId.empty() ? self : accountId;
        auto find = db_->Prepare(
            "SELECT created, display_name, avatar_url, username, email, social_id FROM accounts WHERE id = ?");
        find.Bind(1, who);
        if (!find.Step()) Refuse(ErrorCode::AccountNotFound, "no such account");
        AccountInfo info;
        info.accountId = who;
        info.createdMs = find.Int(0);
        info.displayName = find.Text(1);
        info.avatarUrl = find.Text(2);
        // Compares the ids rather than testing for an empty argument, so players who pass their
        // own id still get the full record. For anyone else the login fields stay at their
        // defaults.
        if (who == self) {
            info.username = find.Text(3);
            if (!find.IsNull(4)) info.email = find.Text(4);
            info.socialId = find.Text(5);
            info.customIds = LinkedCustomIds(who);
        }
        return info;
    });
}

// Cheap checks come first, then the hash, then the lookups and the update inside one transaction,
// so what the lookups find still holds when the row is written.
Outcome<Nothing> Service::AddUsernamePassword(const std::string& ticket, const std::string& username,
                                              const std::string& email, const std::string& password) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        RefuseIf(names::CheckEmail(email));
        RefuseIf(names::CheckPassword(password));
        RefuseIf(names::CheckUsername(username));
        // Hashed before the transaction, so the slow part holds no lock on the store.
        const std::string hash = crypto::HashPassword(password, Cost(options_));
        Transaction t(*db_);
        auto own = db_->Prepare("SELECT email FROM accounts WHERE id = ?");
        own.Bind(1, self);
        // An e-mail login is attached once; this call never replaces an existing one.
        if (own.Step() && !own.IsNull(0)) Refuse(ErrorCode::AccountAlreadyHasEmail, "an e-mail login is attached");
        // The UNIQUE column would stop a duplicate as well, but this lookup gives the player a
        // specific answer. The account itself needs no exclusion, because the test above has shown
        // that it has no address.
        auto emailOwner = db_->Prepare("SELECT 1 FROM accounts WHERE email_key = ?");
        emailOwner.Bind(1, names::Fold(email));
        if (emailOwner.Step()) Refuse(ErrorCode::EmailAddressNotAvailable, "this e-mail address is in use");
        std::optional<std::string> usernameKey;
        if (!username.empty()) {
            usernameKey = names::Fold(username);
            auto nameOwner = db_->Prepare("SELECT 1 FROM accounts WHERE username_key = ? AND id <> ?");
            nameOwner.Bind(1, *usernameKey).Bind(2, self);
            if (nameOwner.Step()) Refuse(ErrorCode::UsernameNotAvailable, "this user name is in use");
        }
        // Without a user name both name columns become NULL, not an empty string: two accounts
        // with an empty key would collide in the UNIQUE column, while two NULLs do not.
        db_->Prepare(
               "UPDATE accounts SET email = ?, email_key = ?, password_hash = ?, username = ?, username_key = ? "
               "WHERE id = ?")
            .Bind(1, email)
            .Bind(2, names::Fold(email))
            .Bind(3, hash)
            .Bind(4, username.empty() ? std::optional<std::string>() : username)
            .Bind(5, usernameKey)
            .Bind(6, self)
            .Run();
        t.Commit();
        return Nothing{};
    });
}

Outcome<Nothing> Service::SendAccountRecoveryEmail(const std::string& email, const std::string& titleId) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        if (!options_.titleId.empty() && titleId != options_.titleId)
            Refuse(ErrorCode::InvalidTitleId, "the request names another game");
        RefuseIf(names::CheckEmail(email));
        auto find = db_->Prepare("SELECT id, email FROM accounts WHERE email_key = ?");
        find.Bind(1, names::Fold(email));
        if (!find.Step()) return Nothing{};
        const std::string accountId = find.Text(0);
        // The message goes to the address as stored with the account, not as spelled in the
        // request.
        const std::string address = find.Text(1);
        // Read once, so the clean-up, the new expiry and the file name all use the same moment.
        const int64_t now = Now();
        // Only the digest is stored, so the code itself can be read nowhere but in the message.
        const std::string token = crypto::NewToken(16);
        Transaction t(*db_);
        // A new code replaces the codes sent before it.
        db_->Prepare("DELETE FROM recovery_tokens WHERE account_id = ? OR expires <= ?")
            .Bind(1, accountId)
            .Bind(2, now)
            .Run();
        db_->Prepare("INSERT INTO recovery_tokens (token_digest, account_id, expires) VALUES (?, ?, ?)")
            .Bind(1, crypto::Digest(token))
            .Bind(2, accountId)
            .Bind(3, now + options_.recoveryLifetimeMs)
            .Run();
        // "Within the hour" matches the default `recoveryLifetimeMs` of 3,600,000; the text does
        // not follow a different setting.
        const std::string text = "To: " + address +
                                 "\nSubject: Your Tilvaro account\n\n"
                                 "Someone asked to recover the Tilvaro account that uses this address.\n"
                                 "This code sets a new password within the hour; it works once:\n\n    " +
                                 token + "\n\nIf you did not ask for it, you can ignore this message.\n";
        // Written before the commit: if the outbox fails, the exception leaves before the new code
        // is committed and the old codes are not replaced. The random part of the name keeps two
        // messages of the same millisecond apart.
        WriteOutboxMessage(options_.folder / "outbox", std::to_string(now) + "-" + crypto::NewToken(6) + ".eml", text);
        t.Commit();
        return Nothing{};
    });
}

Outcome<Nothing> Service::ResetPassword(const std::string& recoveryCode, const std::string& newPassword) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        // Checked before the code is looked up, so a password that is not acceptable does not use
        // the code up.
        RefuseIf(names::CheckPassword(newPassword));
        const std::string hash = crypto::HashPassword(newPassword, Cost(options_));
        Transaction t(*db_);
        auto find =
            db_->Prepare("SELECT account_id FROM recovery_tokens WHERE token_digest = ? AND used = 0 AND expires > ?");
        find.Bind(1, crypto::Digest(recoveryCode)).Bind(2, Now());
        if (recoveryCode.empty() || !find.Step())
            Refuse(ErrorCode::InvalidParams, "the recovery code is wrong, used or expired");
        const std::string accountId = find.Text(0);
        // Marks all of the account's codes as used, not just the one presented. The rows stay
        // until a later recovery request deletes them.
        db_->Prepare("UPDATE recovery_tokens SET used = 1 WHERE account_id = ?").Bind(1, accountId).Run();
        db_->Prepare("UPDATE accounts SET password_hash = ? WHERE id = ? AND email IS NOT NULL")
            .Bind(1, hash)
            .Bind(2, accountId)
            .Run();
        // Changes must be read straight after the update it refers to. A count of 0 means that the
        // account has no e-mail, and the refusal then comes before the commit, so the code is not
        // spent.
        if (db_->Changes() != 1) Refuse(ErrorCode::AccountNotFound, "the account has no e-mail login any more");
        t.Commit();
        return Nothing{};
    });
}

Outcome<std::string> Service::UpdateDisplayName(const std::string& ticket, const std::string& displayName) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        RefuseIf(names::CheckDisplayName(displayName, options_.refusedWords));
        const std::string key = names::Fold(displayName);
        Transaction t(*db_);
        // Leaving out the player's own row lets them send the same name again, or respell it in a
        // way that folds to the same key.
        auto owner = db_->Prepare("SELECT 1 FROM accounts WHERE display_name_key = ? AND id <> ?");
        owner.Bind(1, key).Bind(2, self);
        if (owner.Step()) Refuse(ErrorCode::NameNotAvailable, "another player has this name");
        db_->Prepare("UPDATE accounts SET display_name = ?, display_name_key = ? WHERE id = ?")
            .Bind(1, displayName)
            .Bind(2, key)
            .Bind(3, self)
            .Run();
        t.Commit();
        return displayName;
    });
}

Outcome<Nothing> Service::UpdateAvatarUrl(const std::string& ticket, const std::string& url) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        // Only the length is limited: 2000 bytes pass and 2001 do not. An empty address passes too
        // and puts back the column's default.
        if (url.size() > 2000) Refuse(ErrorCode::InvalidParams, "an avatar address has at most 2000 bytes");
        Transaction t(*db_);
        db_->Prepare("UPDATE accounts SET avatar_url = ? WHERE id = ?").Bind(1, url).Bind(2, self).Run();
        t.Commit();
        return Nothing{};
    });
}

Outcome<Nothing> Service::LinkSocialAccount(const std::string& ticket, const std::string& accessToken, bool) {
    std::lock_guard lock(mutex_);
    // The return type is written out because the body never returns; it would otherwise be deduced
    // as void, which Guarded could not turn into an Outcome<Nothing>.
    return Guarded([&]() -> Nothing {
        Authenticate(ticket);
        if (accessToken.empty()) Refuse(ErrorCode::InvalidParams, "no access token");
        Refuse(ErrorCode::InvalidSocialAccessToken, "social accounts cannot be verified by this backend");
    });
}

Outcome<Nothing> Service::UnlinkSocialAccount(const std::string& ticket) {
    std::lock_guard lock(mutex_);
    return Guarded([&]() -> Nothing {
        const std::string self = Authenticate(ticket);
        auto find = db_->Prepare("SELECT social_id FROM accounts WHERE id = ?");
        find.Bind(1, self);
        // The column may be read only once Step has found a row, so the order of the two tests
        // matters.
        if (!find.Step() || find.IsNull(0)) Refuse(ErrorCode::AccountNotLinked, "no social account is linked");
        // Nothing can link one yet, so a linked one means a damaged record.
        Refuse(ErrorCode::InternalError, "unexpected social link");
    });
}

// There are three cases. An identifier the account already holds succeeds without a write, one
// held by another account moves only when forced, and a free one is added only if the account has
// none yet.
Outcome<Nothing> Service::LinkCustomId(const std::string& ticket, const std::string& customId, bool forceLink) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        CheckCustomId(customId);
        Transaction t(*db_);
        auto owner = db_->Prepare("SELECT account_id FROM custom_ids WHERE custom_id = ?");
        owner.Bind(1, customId);
        if (owner.Step()) {
            if (owner.Text(0) == self) return Nothing{};
            if (!forceLink) Refuse(ErrorCode::LinkedAccountAlreadyClaimed, "the identifier belongs to another account");
        } else if (!LinkedCustomIds(self).empty()) {
            Refuse(ErrorCode::AccountAlreadyLinked, "the account has a custom identifier already");
        }
        // `custom_id` is the primary key, so this one statement either adds a free identifier or
        // replaces the row of the former owner.
        db_->Prepare("INSERT OR REPLACE INTO custom_ids (custom_id, account_id) VALUES (?, ?)")
            .Bind(1, customId)
            .Bind(2, self)
            .Run();
        t.Commit();
        return Nothing{};
    });
}

Outcome<Nothing> Service::UnlinkCustomId(const std::string& ticket, const std::string& customId) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        Transaction t(*db_);
        auto owner = db_->Prepare("SELECT 1 FROM custom_ids WHERE custom_id = ? AND account_id = ?");
        owner.Bind(1, customId).Bind(2, self);
        if (!owner.Step()) Refuse(ErrorCode::AccountNotLinked, "the identifier is not linked to this account");
        // Counts the ways into the account: its identifiers, plus one for an e-mail login. One
        // identifier with an e-mail gives 2 and may go; one without gives 1 and is refused. Both
        // places use `?1`, so a single Bind fills them.
        auto other = db_->Prepare(
            "SELECT (SELECT COUNT(*) FROM custom_ids WHERE account_id = ?1) + "
            "(SELECT COUNT(*) FROM accounts WHERE id = ?1 AND email IS NOT NULL)");
        other.Bind(1, self);
        // The result needs no test, because a SELECT of plain expressions without a FROM yields
        // exactly one row.
        other.Step();
        if (other.Int(0) <= 1) Refuse(ErrorCode::CannotUnlinkLastLogin, "the account would have no way in");
        // The identifier alone picks the row, as it is the primary key and its owner was checked
        // above in the same transaction.
        db_->Prepare("DELETE FROM custom_ids WHERE custom_id = ?").Bind(1, customId).Run();
        t.Commit();
        return Nothing{};
    });
}

}  // namespace backend
