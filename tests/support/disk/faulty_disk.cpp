/*
 * Wraps SQLite's default file layer in one that hands its calls on, but first passes writes,
 * truncations and syncs through Change, which counts them and may refuse them. The constructor
 * registers the wrapper as the default; from then on Open gives each new database file our method
 * table and keeps the underlying file directly behind our own record. The settings are shared by
 * all open files and may be read on whatever thread SQLite runs on, hence the atomics and the
 * lock. The destructor clears them before it puts the old layer back, so files still open carry on
 * without faults.
 */
#include "tests/support/disk/faulty_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Testing {
namespace {

std::atomic<bool> full = false;
// Guards the path prefix, which is a string and can't be atomic like the other settings.
std::mutex fullFilesLock;
std::string fullFiles;
std::atomic<int> changes = 0;
std::atomic<int> failing = 0;
std::atomic<FaultyDisk::Fault> fault = FaultyDisk::Fault::Error;
std::atomic<int> faults = 0;

// Kept after the layer has gone, for the files that were opened through it and are still open.
sqlite3_vfs* underlying = nullptr;
bool installed = false;
sqlite3_vfs layer{};
sqlite3_io_methods methods{};

// Ours, followed by the underlying layer's file.
struct File {
    // Must stay the first member: SQLite knows the file only by this address, and Of casts it back
    // to the whole record.
    sqlite3_file Base;
    // Valid until the file is closed.
    const char* Name;
    // Points just past this record, into room that exists only because the constructor adds the
    // underlying szOsFile to sizeof(File).
    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* Inner(sqlite3_file* file) {
    return Of(file).Inner();
}

// The flag is tested first, so a disk that isn't full costs no lock. A file without a name counts
// as an empty path, and so matches only when no prefix was given. The prefix "/data/a" also covers
// "/data/a.db-wal".
bool IsFull(const File& file) {
    if (!full) return false;
    const std::lock_guard lock(fullFilesLock);
    return std::string_view(file.Name ? file.Name : "").starts_with(fullFiles);
}

// SQLITE_OK when the change may go ahead.
int Change(sqlite3_file* file, int error) {
    // Counts before anything is decided, so the first change is number 1 and a setting of 0
    // matches none. After FailChange(2, Error) the first change passes, the second fails and the
    // third passes again, unless the disk is also full.
    const int number = ++changes;
    // Skips destructors and exit handlers, so nothing is closed or flushed, and the change being
    // counted doesn't reach the file.
    if (number == failing && fault == FaultyDisk::Fault::Exit) _exit(EXIT_FAILURE);
    if (number != failing && !IsFull(Of(file))) return SQLITE_OK;
    ++faults;
    // What SQLite reads back as the reason.
    errno = ENOSPC;
    return error;
}

int Close(sqlite3_file* file) {
    return Inner(file)->pMethods->xClose(Inner(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // SQLITE_OK is 0, so any other value returns before the underlying file is touched.
    if (const int error = Change(file, SQLITE_FULL)) return error;
    return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int error = Change(file, SQLITE_IOERR_TRUNCATE)) return error;
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (const int error = Change(file, SQLITE_IOERR_FSYNC)) return error;
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Inner(file)->pMethods->xFileControl(Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}
// Shared memory of the write-ahead log isn't counted as a change, here or in the three calls
// below.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
// Mapped pages would be written behind the layer's back.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    // Success with a null pointer makes SQLite read the page through xRead instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite calls xClose after an open, even a failed one, when pMethods is set. Ours is therefore
// cleared first and set only if the underlying file has its own methods, so that Close finds
// something to call.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    Of(file).Name = name;
    const int status = underlying->xOpen(underlying, name, Inner(file), flags, outFlags);
    if (Inner(file)->pMethods) file->pMethods = &methods;
    return status;
}

// Deletions are neither counted nor refused, even while the disk is full.
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    return underlying->xDelete(underlying, name, syncFolder);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return underlying->xAccess(underlying, name, flags, result);
}

// The buffer `full` hides the flag of the same name in here.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* full) {
    return underlying->xFullPathname(underlying, name, size, full);
}

}  // namespace

FaultyDisk::FaultyDisk() {
    // When this throws, no destructor runs, so the flag stays true for the object that is still
    // installed.
    if (std::exchange(installed, true)) throw std::logic_error("a faulty disk is already installed");
    // Looked up once; later objects wrap the same layer again.
    if (!underlying) underlying = sqlite3_vfs_find(nullptr);
    methods = {.iVersion = 3,
               .xClose = Close,
               .xRead = Read,
               .xWrite = Write,
               .xTruncate = Truncate,
               .xSync = Sync,
               .xFileSize = FileSize,
               .xLock = Lock,
               .xUnlock = Unlock,
               .xCheckReservedLock = CheckReservedLock,
               .xFileControl = FileControl,
               .xSectorSize = SectorSize,
               .xDeviceCharacteristics = DeviceCharacteristics,
               .xShmMap = ShmMap,
               .xShmLock = ShmLock,
               .xShmBarrier = ShmBarrier,
               .xShmUnmap = ShmUnmap,
               .xFetch = Fetch,
               .xUnfetch = Unfetch};
    // Entries not replaced below are called with our layer as their argument, and find the copied
    // fields, such as pAppData, in it.
    layer = *underlying;
    // SQLite allocates this many bytes for each file: our record and the underlying one behind it.
    layer.szOsFile = static_cast<int>(sizeof(File)) + underlying->szOsFile;
    layer.zName = "faulty-disk";
    layer.pNext = nullptr;
    layer.xOpen = Open;
    layer.xDelete = Delete;
    layer.xAccess = Access;
    layer.xFullPathname = FullPathname;
    sqlite3_vfs_register(&layer, 1);
    full = false;
    FailChange(0, Fault::Error);
}

FaultyDisk::~FaultyDisk() {
    SetFull(false);
    FailChange(0, Fault::Error);
    sqlite3_vfs_unregister(&layer);
    sqlite3_vfs_register(underlying, 1);
    installed = false;
}

void FaultyDisk::SetFull(bool isFull, const std::string& files) {
    const std::lock_guard lock(fullFilesLock);
    fullFiles = files;
    full = isFull;
}

void FaultyDisk::FailChange(int number, Fault kind) {
    fault = kind;
    failing = number;
    changes = 0;
}

int FaultyDisk::Changes() {
    return changes;
}

int FaultyDisk::Faults() {
    return faults;
}

}  // namespace Testing
