/*
 * Opens the store and provides what the other calls rest on: the tables, the clock, the check of
 * tickets and of the publisher key, and the issuing of tickets. The constructor makes the folder,
 * opens the database and lays out the schema in that order, so a finished Service has its tables.
 * Authenticate and CheckPublisher report failure by throwing a Refusal, so they belong inside
 * Guarded. The private helpers take no lock themselves; a public method holds the mutex around
 * them.
 */
#include "backend/Service.h"

#include <chrono>

#include "backend/Crypto.h"
#include "backend/Database.h"
#include "backend/Names.h"
#include "backend/Refusal.h"

namespace backend {

namespace {

// CreateSchema writes this into `meta` once and later tests only that the row exists, so raising
// the number does not change an existing database.
constexpr int kSchemaVersion = 1;

// Runs at every start, so each statement must tolerate what exists already; editing a column here
// does not alter a table already made. The `_key` columns hold folded text and carry the
// uniqueness, while the column beside them keeps the player's spelling. SQLite lets many rows be
// NULL in a UNIQUE column, so accounts without a name or e-mail do not collide.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    display_name TEXT,
    display_name_key TEXT UNIQUE,
    avatar_url TEXT NOT NULL DEFAULT '',
    username TEXT,
    username_key TEXT UNIQUE,
    email TEXT,
    email_key TEXT UNIQUE,
    password_hash TEXT,
    social_id TEXT UNIQUE
);
CREATE TABLE IF NOT EXISTS custom_ids (
    custom_id TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id)
);
CREATE INDEX IF NOT EXISTS custom_ids_account ON custom_ids(account_id);
CREATE TABLE IF NOT EXISTS login_tickets (
    ticket_digest TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS recovery_tokens (
    token_digest TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    expires INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS user_data (
    account_id TEXT NOT NULL REFERENCES accounts(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    public INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    PRIMARY KEY (account_id, key)
);
CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statistics (
    name TEXT PRIMARY KEY,
    version INTEGER NOT NULL,
    next_reset INTEGER
);
CREATE TABLE IF NOT EXISTS stat_values (
    name TEXT NOT NULL,
    version INTEGER NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    value INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (name, version, account_id)
);
CREATE INDEX IF NOT EXISTS stat_values_board ON stat_values(name, version, value DESC, seq);
CREATE INDEX IF NOT EXISTS stat_values_seq ON stat_values(seq);
)";

}  // namespace

Service::Service(ServiceOptions options) : options_(std::move(options)) {
    if (options_.refusedWords.empty()) options_.refusedWords = names::DefaultRefusedWords();
    std::error_code ec;
    std::filesystem::create_directories(options_.folder, ec);
    if (ec) throw DatabaseFailure("cannot make the backend folder: " + ec.message());
    db_ = std::make_unique<Database>(options_.folder / "backend.sqlite");
    CreateSchema();
}

// Defined here because the header only declares Database, and unique_ptr needs the complete type
// to delete it.
Service::~Service() = default;

void Service::CreateSchema() {
    // Tables, seed and the marker row are committed together, so the marker never stands for a
    // half-written seed.
    Transaction t(*db_);
    db_->Execute(kSchema);
    auto seeded = db_->Prepare("SELECT value FROM meta WHERE key = 'schema'");
    // With the marker present the seed is skipped, so entries changed by the publisher survive a
    // restart, and a changed seed does not reach an existing database.
    if (!seeded.Step()) {
        // A new database: the shipped configuration becomes the title data, once.
        for (const auto& [key, value] : options_.titleDataSeed) {
            auto insert = db_->Prepare("INSERT OR REPLACE INTO title_data (key, value) VALUES (?, ?)");
            insert.Bind(1, key).Bind(2, value).Run();
        }
        db_->Prepare("INSERT INTO meta (key, value) VALUES ('schema', ?)")
            .Bind(1, std::to_string(kSchemaVersion))
            .Run();
    }
    t.Commit();
}

int64_t Service::Now() const {
    if (options_.nowMs) return options_.nowMs();
    using namespace std::chrono;
    // Wall-clock time rather than a steady clock, because expiry times are stored and must still
    // mean the same after a restart.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Service::Authenticate(const std::string& ticket) {
    if (ticket.empty()) Refuse(ErrorCode::NotAuthenticated, "not logged in");
    // The comparison is strict, matching the `<=` of the clean-up in IssueTicket: a ticket issued
    // at 1000 with a lifetime of 5000 works at 5999 and is refused at 6000.
    auto find = db_->Prepare("SELECT account_id FROM login_tickets WHERE ticket_digest = ? AND expires > ?");
    find.Bind(1, crypto::Digest(ticket)).Bind(2, Now());
    if (!find.Step()) Refuse(ErrorCode::NotAuthenticated, "the login is unknown or has expired");
    return find.Text(0);
}

void Service::CheckPublisher(const std::string& key) const {
    // The unset key is tested first; otherwise an empty key from the caller would equal it.
    if (options_.publisherKey.empty() || !crypto::SameSecret(key, options_.publisherKey))
        Refuse(ErrorCode::NotAuthorized, "publisher operation without the publisher key");
}

// Called inside the login's transaction.
Login Service::IssueTicket(const std::string& accountId, bool newlyCreated) {
    const int64_t now = Now();
    // Each login sweeps out the expired tickets of all accounts, which keeps the table from
    // growing without end.
    db_->Prepare("DELETE FROM login_tickets WHERE expires <= ?").Bind(1, now).Run();
    // The plain ticket exists only in this answer. The table gets its digest, so Authenticate must
    // digest what it is given before looking it up.
    Login login{crypto::NewToken(32), accountId, newlyCreated};
    db_->Prepare("INSERT INTO login_tickets (ticket_digest, account_id, expires) VALUES (?, ?, ?)")
        .Bind(1, crypto::Digest(login.loginTicket))
        .Bind(2, accountId)
        .Bind(3, now + options_.ticketLifetimeMs)
        .Run();
    return login;
}

Outcome<int64_t> Service::GetServerTime() {
    std::lock_guard lock(mutex_);
    return Now();
}

}  // namespace backend
