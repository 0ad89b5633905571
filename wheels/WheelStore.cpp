// SPDX-License-Identifier: GPL-3.0-or-later
// A session on the wheel store: the connection and its cursor, and the store's commands on whole wheels.
#include "wheels/WheelStore.h"

#include "core/TessarayError.h"
#include "core/VectorRegisters.h"
#include "wheels/WheelTransaction.h"

namespace {

// The field every wheel has, as the import makes it.
const WheelField LineField = WheelField::text(QStringLiteral("ID"), 50);

class CloseOnExit {
public:
    explicit CloseOnExit(WheelTable &table) : m_table(table) {}
    ~CloseOnExit() { m_table.close(); }
    CloseOnExit(const CloseOnExit &) = delete;
    CloseOnExit &operator=(const CloseOnExit &) = delete;

private:
    WheelTable &m_table;
};

} // namespace

WheelStore::WheelStore(const QString &fileName, const QByteArray &password)
    : m_ownDatabase(std::make_unique<WheelDatabase>()), m_ownTable(std::make_unique<WheelTable>(*m_ownDatabase)),
      m_database(m_ownDatabase.get()), m_table(m_ownTable.get())
{
    open(fileName, password);
}

WheelStore::WheelStore(WheelDatabase &database, WheelTable &table) : m_database(&database), m_table(&table) {}

WheelStore::~WheelStore()
{
    if (m_ownDatabase)
        close();
}

void WheelStore::open(const QString &fileName, const QByteArray &password)
{
    if (m_database->connected())
        return;
    m_table->close();
    m_database->setDatabaseName(fileName);
    m_database->setPassword(password);
    m_database->setConnected(true);
    m_table->useConnectionSettings();
    m_dataVersion = -1;
    changedElsewhere();
}

void WheelStore::close()
{
    m_table->close();
    m_database->setConnected(false);
}

QString WheelStore::noSuchWheelMessage(const QString &name)
{
    return QStringLiteral("There is no wheel named \"%1\".").arg(name);
}

void WheelStore::requireWheel(const QString &name) const
{
    if (!hasWheel(name))
        throw TessarayError(noSuchWheelMessage(name));
}

void WheelStore::forEachRecord(const QString &name, const RecordVisitor &visit)
{
    // A cursor left open by an earlier failed command is closed before it is set up again.
    m_table->close();
    m_table->useConnectionSettings();
    m_table->setTableName(name);
    m_table->open();
    CloseOnExit closer(*m_table);
    const std::int64_t total = m_table->recordCount();
    // Read to the end rather than for the count: the cursor checks there that the count was right.
    std::int64_t record = 0;
    // The pass is long: see VectorRegisters.
    VectorRegisters::clearUpperHalves();
    for (m_table->first(); !m_table->eof(); m_table->next())
        visit(++record, total, m_table->fieldUtf8());
}

LineList WheelStore::records(const QString &name)
{
    LineList lines;
    forEachRecord(name, [&lines](std::int64_t record, std::int64_t total, std::string_view line) {
        if (record == 1)
            lines.reserve(qsizetype(total), qsizetype(total) * 18);
        lines.append(line);
    });
    return lines;
}

std::vector<std::string> WheelStore::recordTexts(const QString &name)
{
    std::vector<std::string> texts;
    forEachRecord(name, [&texts](std::int64_t record, std::int64_t total, std::string_view line) {
        if (record == 1)
            texts.reserve(size_t(total));
        texts.emplace_back(line);
    });
    return texts;
}

std::int64_t WheelStore::recordCount(const QString &name)
{
    m_table->close();
    m_table->useConnectionSettings();
    m_table->setTableName(name);
    m_table->open();
    CloseOnExit closer(*m_table);
    return m_table->recordCount();
}

void WheelStore::fill(const QString &name, const LineList &lines)
{
    m_database->createTable(name, {LineField});
    m_table->useConnectionSettings();
    m_table->setTableName(name);
    m_table->open();
    CloseOnExit closer(*m_table);
    for (qsizetype i = 0; i < lines.count(); ++i)
        m_table->appendUtf8(lines.utf8(i));
}

void WheelStore::createWheel(const QString &name, const LineList &lines)
{
    m_table->close();
    WheelTransaction transaction(*m_database);
    if (hasWheel(name))
        throw TessarayError(WheelImporter::alreadyExistsMessage(name));
    fill(name, lines);
    transaction.commit();
}

void WheelStore::replaceWheel(const QString &name, const LineList &lines)
{
    m_table->close();
    WheelTransaction transaction(*m_database);
    if (hasWheel(name))
        m_database->deleteTable(name);
    fill(name, lines);
    transaction.commit();
}

QString WheelStore::freeName(const QString &name) const
{
    if (!hasWheel(name))
        return name;
    for (int k = 2;; ++k) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(k);
        if (!hasWheel(candidate))
            return candidate;
    }
}

WheelImporter::Result WheelStore::importFile(const QString &fileName, LineList &lines,
                                             const WheelImporter::Progress &progress)
{
    WheelImporter importer(*m_database, *m_table);
    return importer.importFile(fileName, lines, progress);
}

WheelImporter::Result WheelStore::importFile(const QString &fileName, const WheelImporter::Progress &progress)
{
    WheelImporter importer(*m_database, *m_table);
    return importer.importFile(fileName, progress);
}

WheelImporter::Result WheelStore::importLines(const QString &fileName, const LineList &lines,
                                              const WheelImporter::Progress &progress)
{
    WheelImporter importer(*m_database, *m_table);
    return importer.importLines(fileName, lines, progress);
}

void WheelStore::removeWheels(const QStringList &names)
{
    m_table->close();
    WheelTransaction transaction(*m_database);
    for (const QString &name : names)
        requireWheel(name);
    for (const QString &name : names)
        if (hasWheel(name)) // a name given twice is removed once
            m_database->deleteTable(name);
    transaction.commit();
}

bool WheelStore::changedElsewhere()
{
    const std::int64_t version = m_database->dataVersion();
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

void WheelStore::createFile(const QString &fileName, const QByteArray &password,
                            const std::vector<std::pair<QString, LineList>> &wheels)
{
    WheelDatabase::createEmptyFile(fileName, password);
    WheelStore store(fileName, password);
    if (wheels.empty())
        return;
    WheelTransaction transaction(store.database());
    for (const auto &[name, lines] : wheels)
        store.fill(name, lines);
    transaction.commit();
}
