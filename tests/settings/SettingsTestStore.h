// SPDX-License-Identifier: GPL-3.0-or-later
// An empty settings store of its own for one test case: a temporary file, or the program's keys in
// a registry that belongs to the test run.
#pragma once

#include <string>

class SettingsTestStore {
public:
    SettingsTestStore();
    ~SettingsTestStore();
    SettingsTestStore(const SettingsTestStore &) = delete;
    SettingsTestStore &operator=(const SettingsTestStore &) = delete;

    // What the program passes as the store path.
    const std::string &Path() const { return path_; }
    // The temporary folder holding the settings file (empty with the registry).
    const std::string &Folder() const { return folder_; }
    // Removes every key of the program behind the back of open accessors, as another program could.
    void RemoveProgramKeys();

    // False, with the reason, when this platform's store cannot be used safely for testing.
    static bool Usable(std::string &reason);

private:
    std::string folder_;
    std::string path_;
};
