// SPDX-License-Identifier: GPL-3.0-or-later
// The connection to the encrypted wheel database: one file, one table per wheel.
#include "wheels/WheelDatabase.h"

#include "core/TessarayError.h"
#include "core/VectorRegisters.h"
#include "wheels/SqlStatement.h"
#include "wheels/WheelTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include <string>

namespace {

// Marks a file as a wheel database ("TSRW"), so another encrypted database is not taken for one.
constexpr std::int64_t ApplicationId = 0x54535257;
constexpr int SchemaVersion = 1;

QString native(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// SQLite takes file names in UTF-8 on every system (Qt's 8-bit file names are UTF-8 too off Windows).
QByteArray encodedName(const QString &fileName)
{
    return fileName.toUtf8();
}

// The information a byte of these bytes carries: about 8 for encrypted data, much less for anything else.
double bitsPerByte(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return 0;
    std::array<qsizetype, 256> counts{};
    for (const char c : bytes)
        ++counts[static_cast<unsigned char>(c)];
    double bits = 0;
    for (const qsizetype count : counts)
        if (count > 0) {
            const double p = double(count) / double(bytes.size());
            bits -= p * std::log2(p);
        }
    return bits;
}

// Keys the freshly opened file and fixes the page size the store is written with.
int applyKey(sqlite3 *db, const QByteArray &password)
{
    int rc = sqlite3_key_v2(db, "main", password.constData(), int(password.size()));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    static_assert(WheelDatabase::CipherPageSize == 4096);
    return rc;
}

// Catalog changes land whole or not at all. Outside a transaction the change is a write transaction of its
// own, taken before the catalog is looked at, so two programs cannot both find a name free; inside one it is a
// savepoint of it.
class CatalogChange {
public:
    CatalogChange(sqlite3 *db, const QString &fileName)
        : m_db(db), m_fileName(fileName), m_nested(!sqlite3_get_autocommit(db))
    {
        SqlStatement::exec(m_db, m_nested ? "SAVEPOINT wheel_change" : "BEGIN IMMEDIATE", m_fileName);
    }
    ~CatalogChange()
    {
        if (!m_released)
            sqlite3_exec(m_db, m_nested ? "ROLLBACK TO wheel_change; RELEASE wheel_change" : "ROLLBACK", nullptr,
                         nullptr, nullptr);
    }
    CatalogChange(const CatalogChange &) = delete;
    CatalogChange &operator=(const CatalogChange &) = delete;
    void release()
    {
        SqlStatement::exec(m_db, m_nested ? "RELEASE wheel_change" : "COMMIT", m_fileName);
        m_released = true;
    }

private:
    sqlite3 *m_db;
    const QString &m_fileName;
    bool m_nested;
    bool m_released = false;
};

std::int64_t nowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

WheelDatabase::~WheelDatabase()
{
    setConnected(false);
    m_password.fill('\0');
}

void WheelDatabase::setDatabaseName(const QString &fileName)
{
    if (connected())
        throw TessarayError(QStringLiteral("The wheel database is open; close it before naming another file."));
    m_fileName = fileName;
}

void WheelDatabase::setPassword(const QByteArray &password)
{
    if (connected())
        throw TessarayError(QStringLiteral("The wheel database is open; close it before changing its password."));
    m_password.fill('\0');
    m_password = password;
}

void WheelDatabase::setPassword(const QString &password)
{
    setPassword(password.toUtf8());
}

void WheelDatabase::setConnected(bool connect)
{
    if (!connect) {
        if (m_db) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
        return;
    }
    if (m_db)
        return;
    if (m_fileName.isEmpty())
        throw TessarayError(QStringLiteral("No wheel database file is named."));
    const QFileInfo info(m_fileName);
    if (!info.exists())
        throw TessarayError(QStringLiteral("The wheel database \"%1\" does not exist.").arg(native(m_fileName)));
    if (info.isDir())
        throw TessarayError(QStringLiteral("\"%1\" is not a wheel database: it is a folder.").arg(native(m_fileName)));
    if (info.size() == 0)
        throw TessarayError(
            QStringLiteral("The file \"%1\" is not a wheel database: it is empty.").arg(native(m_fileName)));
    if (m_password.isEmpty())
        throw TessarayError(
            QStringLiteral("The wheel database \"%1\" cannot be opened without its password.").arg(native(m_fileName)));

    // Read and write, never create: a missing file is an error, not a new empty store.
    int rc = sqlite3_open_v2(encodedName(m_fileName).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_busy_handler(m_db, &WheelDatabase::onBusy, this);
    if (rc == SQLITE_OK) {
        // The key derivation below is the opening's whole cost, and runs at half speed after the start-up's
        // string copies unless the vector registers are cleared first.
        VectorRegisters::clearUpperHalves();
        rc = applyKey(m_db, m_password);
    }
    // The key is only tried on the first read; a wrong one shows here and nowhere later.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        failOpening(rc);

    try {
        SqlStatement identity(m_db, "PRAGMA application_id", m_fileName);
        const std::int64_t applicationId = identity.step() ? identity.columnInt64(0) : 0;
        if (applicationId != ApplicationId)
            throw TessarayError(QStringLiteral("The file \"%1\" is not a wheel database: it is an encrypted "
                                               "database of another kind.")
                                    .arg(native(m_fileName)));
        SqlStatement version(m_db, "PRAGMA user_version", m_fileName);
        if ((version.step() ? version.columnInt64(0) : 0) > SchemaVersion)
            throw TessarayError(QStringLiteral("The wheel database \"%1\" was made by a newer version of "
                                               "Tessaray.")
                                    .arg(native(m_fileName)));
    } catch (...) {
        setConnected(false);
        throw;
    }
    // Readers are not locked out while another program writes, and a writer waits for another in the busy
    // handler. The mode stays with the file; a file that cannot take it (in a folder the program may not write
    // the log beside it) keeps the journal it has.
    sqlite3_exec(m_db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // The log of a large import is cut back once its pages are in the file.
    sqlite3_exec(m_db, "PRAGMA journal_size_limit = 4194304", nullptr, nullptr, nullptr);
}

QString WheelDatabase::waitingText()
{
    return QStringLiteral("Waiting for another program to finish changing the wheel store...");
}

int WheelDatabase::onBusy(void *self, int attempt)
{
    auto *database = static_cast<WheelDatabase *>(self);
    const std::int64_t now = nowMilliseconds();
    if (attempt == 0)
        database->m_busySince = now;
    const int waited = int(now - database->m_busySince);
    if (waited >= database->m_busyMilliseconds)
        return 0;
    if (database->m_waitNotice)
        database->m_waitNotice(waited, database->m_busyMilliseconds);
    // Short naps first, so a brief lock costs little; then a steady pace that keeps the notice alive.
    std::this_thread::sleep_for(std::chrono::milliseconds(attempt < 10 ? 2 : attempt < 30 ? 10 : 50));
    return 1;
}

std::int64_t WheelDatabase::dataVersion() const
{
    SqlStatement version(handle(), "PRAGMA data_version", m_fileName);
    return version.step() ? version.columnInt64(0) : 0;
}

void WheelDatabase::failOpening(int rc)
{
    const QString reason = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    setConnected(false);
    const QString name = native(m_fileName);
    if (rc != SQLITE_NOTADB)
        throw TessarayError(QStringLiteral("The wheel database \"%1\" cannot be opened: %2.").arg(name, reason));

    // The library says the same for a wrong password and for a file that is no database of its kind.
    // What the file looks like from outside separates the cases it can tell apart.
    QFile file(m_fileName);
    QByteArray firstPage;
    if (file.open(QIODevice::ReadOnly))
        firstPage = file.read(CipherPageSize);
    if (firstPage.startsWith(QByteArray("SQLite format 3\0", 16)))
        throw TessarayError(
            QStringLiteral("The file \"%1\" is not a wheel database: it is a database without encryption.").arg(name));
    // An encrypted page looks like noise, nearly 8 bits of information a byte; text, zeros and most other
    // files have far less, so they cannot be wheel databases whatever the password.
    if (file.size() % CipherPageSize != 0 || bitsPerByte(firstPage) < 7.0)
        throw TessarayError(QStringLiteral("The file \"%1\" is not a wheel database.").arg(name));
    throw TessarayError(
        QStringLiteral("The password does not open the wheel database \"%1\" (or the file is encrypted data of "
                       "another kind).")
            .arg(name));
}

sqlite3 *WheelDatabase::handle() const
{
    if (!m_db)
        failNotConnected();
    return m_db;
}

void WheelDatabase::failNotConnected() const
{
    throw TessarayError(QStringLiteral("The wheel database \"%1\" is not open.").arg(native(m_fileName)));
}

std::string WheelDatabase::tableSqlName(std::int64_t id)
{
    std::string name("w");
    name += std::to_string(id);
    return name;
}

QString WheelDatabase::nameKey(const QString &name)
{
    // Composed form first, so an accented letter typed either way is the same letter.
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QStringList WheelDatabase::tableNames() const
{
    SqlStatement list(handle(), "SELECT name FROM wheel_catalog ORDER BY id", m_fileName);
    QStringList names;
    while (list.step())
        names.append(list.columnText(0));
    return names;
}

namespace {

// One view of the store for a series of reads: a read transaction of its own unless one is under way. Another
// program's change that commits meanwhile is not seen, and is not kept waiting either.
class ReadView {
public:
    ReadView(sqlite3 *db, const QString &fileName) : m_db(db), m_own(sqlite3_get_autocommit(db) != 0)
    {
        if (m_own)
            SqlStatement::exec(m_db, "BEGIN", fileName);
    }
    ~ReadView()
    {
        if (m_own)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    ReadView(const ReadView &) = delete;
    ReadView &operator=(const ReadView &) = delete;

private:
    sqlite3 *m_db;
    bool m_own;
};

} // namespace

void WheelDatabase::forEachTableOverview(
    const std::function<void(const TableOverview &, std::int64_t total)> &visit) const
{
    sqlite3 *db = handle();
    const ReadView view(db, m_fileName);
    std::vector<std::pair<std::int64_t, QString>> wheels;
    {
        SqlStatement list(db, "SELECT id, name FROM wheel_catalog ORDER BY id", m_fileName);
        while (list.step())
            wheels.emplace_back(list.columnInt64(0), list.columnText(1));
    }
    const auto total = std::int64_t(wheels.size());
    for (const auto &[id, name] : wheels) {
        TableOverview overview;
        overview.name = name;
        try {
            // Records are numbered 1 to the count (see WheelTable::open): the count is the largest number and the
            // first record the one with the smallest, both found at an end of the table's b-tree, never by a scan.
            const std::string table = tableSqlName(id);
            SqlStatement ends(db,
                              "SELECT (SELECT max(rowid) FROM " + table + "), rowid, line FROM " + table +
                                  " ORDER BY rowid LIMIT 1",
                              m_fileName);
            if (ends.step()) {
                overview.recordCount = ends.columnInt64(0);
                if (const std::int64_t lowest = ends.columnInt64(1); lowest < 1)
                    throw TessarayError(WheelTable::damagedText(
                        name, m_fileName, QStringLiteral("a record numbered %1").arg(lowest), overview.recordCount));
                overview.firstRecord = std::string(ends.columnUtf8(2));
            } else {
                overview.recordCount = 0;
            }
        } catch (const std::exception &error) {
            overview.recordCount = -1;
            overview.firstRecord.clear();
            overview.problem = TessarayError::textOf(error);
        }
        visit(overview, total);
    }
}

std::optional<WheelDatabase::TableInfo> WheelDatabase::findTable(const QString &name) const
{
    SqlStatement find(handle(), "SELECT id, field_size FROM wheel_catalog WHERE name_key = ?", m_fileName);
    find.bindText(1, nameKey(name));
    if (!find.step())
        return std::nullopt;
    return TableInfo{find.columnInt64(0), int(find.columnInt64(1))};
}

bool WheelDatabase::tableExists(const QString &name) const
{
    return findTable(name).has_value();
}

void WheelDatabase::createTable(const QString &name, const WheelFieldList &fields)
{
    sqlite3 *db = handle();
    if (name.isEmpty())
        throw TessarayError(QStringLiteral("A wheel needs a name."));
    if (fields.size() != 1 || fields[0].type != WheelField::Type::Text || fields[0].size < 1)
        throw TessarayError(QStringLiteral("A wheel holds exactly one text field of at least one character."));

    CatalogChange change(db, m_fileName);
    if (tableExists(name))
        throw TessarayError(QStringLiteral("A wheel named \"%1\" already exists.").arg(name));
    SqlStatement insert(db, "INSERT INTO wheel_catalog (name, name_key, field_name, field_size) VALUES (?, ?, ?, ?)",
                        m_fileName);
    insert.bindText(1, name);
    insert.bindText(2, nameKey(name));
    insert.bindText(3, fields[0].name);
    insert.bindInt64(4, fields[0].size);
    insert.run();
    const std::string sql = "CREATE TABLE " + tableSqlName(sqlite3_last_insert_rowid(db)) + " (line TEXT)";
    SqlStatement::exec(db, sql, m_fileName);
    change.release();
}

void WheelDatabase::deleteTable(const QString &name)
{
    sqlite3 *db = handle();
    CatalogChange change(db, m_fileName);
    const std::optional<TableInfo> table = findTable(name);
    if (!table)
        throw TessarayError(QStringLiteral("There is no wheel named \"%1\".").arg(name));

    SqlStatement::exec(db, "DROP TABLE " + tableSqlName(table->id), m_fileName);
    SqlStatement remove(db, "DELETE FROM wheel_catalog WHERE id = ?", m_fileName);
    remove.bindInt64(1, table->id);
    remove.run();
    change.release();
}

void WheelDatabase::beginTransaction()
{
    if (inTransaction())
        throw TessarayError(QStringLiteral("A change of the wheel database is already under way."));
    SqlStatement::exec(handle(), "BEGIN IMMEDIATE", m_fileName);
}

void WheelDatabase::commit()
{
    SqlStatement::exec(handle(), "COMMIT", m_fileName);
}

void WheelDatabase::rollback()
{
    if (inTransaction())
        SqlStatement::exec(m_db, "ROLLBACK", m_fileName);
}

bool WheelDatabase::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

void WheelDatabase::createEmptyFile(const QString &fileName, const QByteArray &password)
{
    if (QFileInfo::exists(fileName))
        throw TessarayError::cannotCreate(fileName, QStringLiteral("The file already exists."));
    if (password.isEmpty())
        throw TessarayError::cannotCreate(fileName, QStringLiteral("A wheel database needs a password."));
    sqlite3 *db = nullptr;
    int rc =
        sqlite3_open_v2(encodedName(fileName).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = applyKey(db, password);
    try {
        if (rc != SQLITE_OK)
            SqlStatement::fail(db, fileName);
        SqlStatement::exec(db, std::string("PRAGMA application_id = ").append(std::to_string(ApplicationId)), fileName);
        SqlStatement::exec(db, std::string("PRAGMA user_version = ").append(std::to_string(SchemaVersion)), fileName);
        SqlStatement::exec(db,
                           "CREATE TABLE wheel_catalog ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " name TEXT NOT NULL,"
                           " name_key TEXT NOT NULL UNIQUE,"
                           " field_name TEXT NOT NULL,"
                           " field_size INTEGER NOT NULL)",
                           fileName);
    } catch (const TessarayError &error) {
        sqlite3_close_v2(db);
        QFile::remove(fileName);
        throw TessarayError::cannotCreate(fileName, error.text());
    }
    if (sqlite3_close_v2(db) != SQLITE_OK) {
        QFile::remove(fileName);
        throw TessarayError::cannotCreate(fileName, QStringLiteral("The database could not be closed."));
    }
}
