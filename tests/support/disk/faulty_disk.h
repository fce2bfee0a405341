// A file layer under SQLite that fails on purpose, for tests of what a save does when the disk does not take
// it: as a full disk does, or at one chosen change to a file, with an error or with the end of the process.
// It serves the databases opened while it is installed, also after it has gone, when it fails nothing. The
// settings may be changed from any thread.
#pragma once

#include <string>

namespace Testing {

class FaultyDisk {
public:
    enum class Fault {
        // The change fails as it does on a full disk: "database or disk is full".
        Error,
        // The process ends on the spot, as at a kill: what reached the file before stays there.
        Exit,
    };

    // Makes itself the default file layer; the one before comes back when it goes.
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // While full, every write, truncation and sync fails, as on a disk that has no space left: of every file,
    // or only of those whose path begins with `files`.
    static void SetFull(bool full, const std::string& files = {});
    // Counts the changes (writes, truncations, syncs) from 1 afresh, and has the one with this number fail.
    // 0 fails none.
    static void FailChange(int number, Fault fault);

    // Since the last FailChange.
    static int Changes();
    // The changes that failed, in all.
    static int Faults();
};

}  // namespace Testing
