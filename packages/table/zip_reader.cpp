/*
 * Opens an archive directly over the caller's bytes with libzip and copies out the name and
 * content of each entry. Failures reported by libzip go through Fail as exceptions, so a caller
 * gets the complete list or none, and the owning pointers release the handles on the way out.
 */
#include "packages/table/zip_reader.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/core/errors.h"

namespace Korvin::Table {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(const std::string& reason) {
    throw Engine::InvalidDataException("The zip archive cannot be read: " + reason);
}

Archive Open(Engine::ByteView bytes) {
    if (bytes.empty()) Fail("it is empty");
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorOwner(&error, zip_error_fini);
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so the bytes
    // must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // An opened archive owns its source, but after a failed opening the source still has to be
        // freed here.
        zip_source_free(source);
        Fail(zip_error_strerror(&error));
    }
    return {archive, zip_discard};
}

// In pieces, since the size that an entry declares may be a lie.
Engine::Bytes ReadEntry(zip_t* archive, zip_uint64_t index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    if (!entry) Fail(zip_strerror(archive));
    Engine::Bytes bytes;
    std::array<char, 16384> piece;
    // zip_fread returns 0 at the end and a negative number on an error, which also enters the loop
    // and is caught there.
    while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
        if (count < 0) Fail(zip_file_strerror(entry.get()));
        bytes.append(piece.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

std::vector<std::pair<std::string, Engine::Bytes>> ReadZip(Engine::ByteView bytes) {
    const Archive archive = Open(bytes);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    std::vector<std::pair<std::string, Engine::Bytes>> entries;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) Fail(zip_strerror(archive.get()));
        // The name belongs to the archive, so it is copied into the list.
        entries.emplace_back(name, ReadEntry(archive.get(), index));
    }
    return entries;
}

}  // namespace Korvin::Table
