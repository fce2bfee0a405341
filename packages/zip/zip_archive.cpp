/*
 * Reads a zip archive held in memory into a list of names and contents, and writes such a list
 * back, all through libzip and without touching a file. Unreadable input raises
 * InvalidDataException, and failed writing raises IOException. The libzip objects sit in owning
 * pointers, so a throw frees them; the order of steps matters where libzip takes an object over.
 */
#include "packages/zip/zip_archive.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/core/errors.h"

namespace Korvin {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(const std::string& reason) {
    throw Engine::InvalidDataException("The zip archive cannot be read: " + reason);
}

// The archive reads straight from the given bytes without copying them, so they must outlive it.
Archive Open(Engine::ByteView bytes) {
    if (bytes.empty()) Fail("it is empty");
    zip_error_t error;
    zip_error_init(&error);
    // Freed only after Fail has copied the error text into its exception.
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorOwner(&error, zip_error_fini);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // libzip takes the source over only when opening succeeds; on failure it is still ours to
        // free. A null source is fine here.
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
    // Zero marks the end and a negative count an error, which is nonzero and so is caught in the
    // body. With full reads, 40000 bytes come as 16384, 16384 and 7232.
    while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
        if (count < 0) Fail(zip_file_strerror(entry.get()));
        bytes.append(piece.data(), static_cast<std::size_t>(count));
    }
    zip_stat_t declared;
    // Checked only after reading, so a wrong declared size, too long or too short, rejects the
    // archive but never sets how much is allocated.
    if (zip_stat_index(archive, index, 0, &declared) != 0 || declared.size != bytes.size())
        Fail("an entry is not as long as it declares");
    return bytes;
}

void RequireWritten(bool succeeded) {
    if (!succeeded) throw Engine::IOException("The zip archive cannot be written.");
}

// The content is not copied: libzip reads it during zip_close, so the bytes must live until then.
// A successful add hands the source over, and a failed one leaves it to be freed here.
void AddEntry(zip_t* archive, const std::string& name, const Engine::Bytes& bytes) {
    zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (content && zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8) >= 0) return;
    zip_source_free(content);
    RequireWritten(false);
}

}  // namespace

// Entries keep the archive's order, and a repeated name gives a repeated entry. One unreadable
// entry fails the whole call.
ZipEntries ReadZip(Engine::ByteView bytes) {
    const Archive archive = Open(bytes);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    ZipEntries entries;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) Fail(zip_strerror(archive.get()));
        entries.emplace_back(name, ReadEntry(archive.get(), index));
    }
    return entries;
}

Engine::Bytes WriteZip(const ZipEntries& entries) {
    // libzip writes nothing at all for no entries, where the format wants its end record.
    if (entries.empty()) return Engine::Bytes("PK\5\6") + Engine::Bytes(18, '\0');

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Declared after the buffer, so it is destroyed first when something throws.
    Archive archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr,
                    zip_discard);
    RequireWritten(archive != nullptr);
    // The archive drops its own reference to the source when it closes. This second one keeps the
    // buffer alive to be read below.
    zip_source_keep(buffer.get());
    // Binds by reference, since a copy would be gone before zip_close reads it.
    for (const auto& [name, bytes] : entries) AddEntry(archive.get(), name, bytes);
    RequireWritten(zip_close(archive.get()) == 0);
    // A successful close has already freed the archive, so discarding it again would free it
    // twice. After a failed close the pointer still owns it.
    archive.release();

    zip_stat_t written;
    // The size is known only after the close, which is what writes the archive into the buffer.
    RequireWritten(zip_source_stat(buffer.get(), &written) == 0 && zip_source_open(buffer.get()) == 0);
    Engine::Bytes bytes(written.size, '\0');
    // A short read and the -1 of an error both fail this comparison.
    RequireWritten(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace Korvin
