/*
 * Wraps one SQLite connection, its prepared statements and its transactions in objects that
 * release them on destruction. Failures become DatabaseFailure exceptions, apart from a failed
 * rollback, which the Transaction destructor swallows. A Statement keeps a pointer to its Database
 * and a Transaction a reference, so the Database has to outlive both.
 */
#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw DatabaseFailure(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
    // the same moment.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite can hand back a handle even when opening fails, and it must still be closed. The
        // message is copied first because it belongs to that handle.
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseFailure("cannot open the backend database: " + message);
    }
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    Execute("PRAGMA foreign_keys=ON");
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown failure";
        sqlite3_free(error);
        throw DatabaseFailure(message);
    }
}

Statement Database::Prepare(const char* sql) { return Statement(*this, sql); }

int64_t Database::Changes() const { return sqlite3_changes64(db_); }

Statement::Statement(Database& db, const char* sql) : db_(&db) {
    if (sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db.Handle(), "prepare");
}

// A moved-from statement holds null here, which sqlite3_finalize accepts.
Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before Step.
    if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        Fail(db_->Handle(), "bind");
    return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_->Handle(), "bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_->Handle(), "bind");
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
    return text ? Bind(index, std::string_view(*text)) : BindNull(index);
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_->Handle(), "step");
}

std::string Statement::Text(int column) const {
    // Fetch the text before its byte count, since the fetch may convert the value and change its
    // size. NULL comes back as an empty string; only IsNull tells the two apart, and it should be
    // asked before Text or Int converts the column.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.Execute("ROLLBACK");
    } catch (const DatabaseFailure&) {
        // SQLite may have rolled back by itself already; nothing is left to undo.
    }
}

void Transaction::Commit() {
    db_.Execute("COMMIT");
    // Set only after COMMIT succeeded; if that throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace backend
