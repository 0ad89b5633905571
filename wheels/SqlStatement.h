// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared statement of the wheel store that turns every failure into a user-facing error.
#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqlStatement {
public:
    SqlStatement() = default;
    // Prepares fixed SQL text of the store; names and line texts only ever reach it as bound values.
    // fileName names the database in error texts.
    SqlStatement(sqlite3 *db, std::string_view sql, const QString &fileName);
    ~SqlStatement();
    SqlStatement(SqlStatement &&other) noexcept;
    SqlStatement &operator=(SqlStatement &&other) noexcept;
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    bool isPrepared() const { return m_stmt != nullptr; }

    // Binds text that must stay alive until the statement is stepped and reset.
    void bindText(int index, std::string_view utf8);
    void bindText(int index, const QString &text);
    void bindInt64(int index, std::int64_t value);

    // True while a row is available, false when done; throws on any error.
    bool step();
    // Runs the statement once to its end and makes it ready for new bindings.
    void run();
    void reset();
    void finalize();

    std::int64_t columnInt64(int column) const;
    // Valid until the next step, reset or finalize.
    std::string_view columnUtf8(int column) const;
    QString columnText(int column) const;

    // Runs fixed SQL text without results (pragmas, transaction control).
    static void exec(sqlite3 *db, std::string_view sql, const QString &fileName);
    // The user-facing error for a failed call of the store on db.
    [[noreturn]] static void fail(sqlite3 *db, const QString &fileName);

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_fileName;
};
