// SPDX-License-Identifier: GPL-3.0-or-later
// A transaction on the wheel database that is rolled back unless it was committed.
#pragma once

class WheelDatabase;

class WheelTransaction {
public:
    explicit WheelTransaction(WheelDatabase &database);
    ~WheelTransaction();
    WheelTransaction(const WheelTransaction &) = delete;
    WheelTransaction &operator=(const WheelTransaction &) = delete;

    void commit();

private:
    WheelDatabase &m_database;
    bool m_open = true;
};
