/*
 * Runs the file helpers against the real file system, with each test in a folder of its own under
 * the temporary directory, named by a fresh UUID so that runs cannot meet. Three of the tests end
 * by counting what remove_all deletes, which is a check in itself: a draft or side file left
 * behind would raise the count. Two tests reach for settings of the whole process, the file size
 * limit and the umask, to bring about conditions that a plain call would not meet.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/uuid.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path) {
    return fs::status(path).permissions();
}

TEST(Files, WritingReplacesAndLeavesNoDraftBehind) {
    const fs::path folder = fs::temp_directory_path() / NewUuid();
    // Neither the folder nor "a" exists yet, so a missing parent must be reported just as a
    // missing file is.
    EXPECT_THROW(ReadFile(folder / "a/b"), FileNotFoundException);
    // The first write has to make both missing folders. The second text is shorter, so a file
    // overwritten in place without being cut would still show the tail of the first.
    WriteFileAtomically(folder / "a/b", "a longer text");
    WriteFileAtomically(folder / "a/b", "short");
    EXPECT_EQ(ReadFile(folder / "a/b"), "short");
    EXPECT_THROW(WriteFileAtomically(folder / "a", "onto a folder"), IOException);
    // The three are the folder, "a" and "b"; a draft left by a write, even by the refused one,
    // would be a fourth.
    EXPECT_EQ(fs::remove_all(folder), 3u);
}

TEST(Files, AWriteThatFailsKeepsTheOldFile) {
    const fs::path folder = fs::temp_directory_path() / NewUuid();
    WriteFileAtomically(folder / "file", "old");

    // A file may grow to 8 bytes here, as if the disk were that full.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit alone: a process without privileges could not raise the hard one
    // again.
    const rlimit full{8, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(WriteFileAtomically(folder / "file", "a text that does not fit"), IOException);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(ReadFile(folder / "file"), "old");
    EXPECT_EQ(fs::remove_all(folder), 2u);
}

// A copy set aside is never the victim of a later one, however many come, nor of a side file left in its way.
TEST(Files, EachCopySetAsideKeepsANameOfItsOwn) {
    const fs::path folder = fs::temp_directory_path() / NewUuid();
    const fs::path file = folder / "store";
    // Takes the side name that the third copy's journal would get, while "store.damaged-3" itself
    // stays free.
    WriteFileAtomically(folder / "store.damaged-3-wal", "in the way");
    std::vector<fs::path> kept;
    for (const std::string damage : {"first", "second", "third"}) {
        WriteFileAtomically(file, damage);
        // The second round has no journal, and no round has a "-shm" file, so absent side files
        // must be passed over.
        if (damage != "second") WriteFileAtomically(file.string() + "-wal", damage + " journal");
        kept.push_back(SetFileAside(file, {"-shm", "-wal"}));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
    // The third copy skips 3, because its journal would have landed on the file in the way, and
    // takes 4 for both of its files.
    EXPECT_EQ(kept, (std::vector<fs::path>{folder / "store.damaged", folder / "store.damaged-2",
                                           folder / "store.damaged-4"}));
    EXPECT_EQ(ReadFile(kept[0]), "first");
    EXPECT_EQ(ReadFile(kept[0].string() + "-wal"), "first journal");
    EXPECT_EQ(ReadFile(kept[1]), "second");
    EXPECT_FALSE(fs::exists(kept[1].string() + "-wal"));
    EXPECT_EQ(ReadFile(kept[2]), "third");
    EXPECT_EQ(ReadFile(kept[2].string() + "-wal"), "third journal");
    EXPECT_EQ(ReadFile(folder / "store.damaged-3-wal"), "in the way");
    // Seven are the folder, three copies, two journals and the file in the way.
    EXPECT_EQ(fs::remove_all(folder), 7u);
}

TEST(Files, WhatIsMadeIsItsUsersAloneWhateverTheUmask) {
    const fs::path folder = fs::temp_directory_path() / NewUuid();
    // Takes away only the right to write from group and others, so an ordinary new folder stays
    // readable to them, as "made before" is at first.
    umask(S_IWGRP | S_IWOTH);
    fs::create_directories(folder / "made before");
    WriteFileAtomically(folder / "written", "secret");
    EXPECT_EQ(ModeOf(folder / "written"), fs::perms::owner_read | fs::perms::owner_write);

    // A folder made before is closed too, and so is all that any writer makes after.
    MakePrivateFolder(folder / "made before");
    MakePrivateFolder(folder / "new/nested");
    // A plain stream asks for mode 0666, so the 0600 expected below shows that the restriction
    // reaches writers that know nothing of these helpers.
    std::ofstream(folder / "new/nested/streamed") << "secret";
    EXPECT_EQ(ModeOf(folder / "made before"), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(folder / "new"), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(folder / "new/nested"), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(folder / "new/nested/streamed"), fs::perms::owner_read | fs::perms::owner_write);

    WriteFileAtomically(folder / "not a folder", "");
    EXPECT_THROW(MakePrivateFolder(folder / "not a folder"), IOException);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Engine
