/*
 * Opens table sources from byte maps, zip archives, encrypted folders, shipped files and a
 * spreadsheet, and checks what each one serves and under which name. WriteZip builds the archives
 * in the data folder, and Served asks a source for one table. The ways of opening differ in how
 * they turn a file name into a table name, and for encrypted data that name also goes into the
 * key. EncryptVersion and ColumnStartLine are settings outside the sources, so a test sets them
 * before the calls that depend on them.
 */
#include <gmock/gmock.h>
#include <unistd.h>
#include <zip.h>

#include "engine/core/program.h"
#include "engine/host/data_folder.h"
#include "packages/crypto/aes_crypto_service.h"
#include "packages/table/loaders/data_service_loader.h"
#include "packages/table/ods_converter.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin::Table::DataLoaderFactory {
namespace {

namespace fs = std::filesystem;
using Testing::Await;
using Sources = Testing::EngineTest;

fs::path WriteZip(const char* name, const Files& entries) {
    const fs::path path = Engine::DataFolder::Path() / name;
    // Truncating replaces an archive left under the same name, which happens when a test writes
    // pack.zip once for each scheme.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [entry, bytes] : entries) {
        // The final 0 leaves the buffer with the caller and libzip does not copy it, so the
        // entries must stay alive until zip_close has written the file.
        zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return path;
}

std::string Served(const Source& source, const char* table) {
    // The placeholder tells a missing table from one that is present but empty.
    return source->GetContent(table) ? *source->GetContent(table) : "(none)";
}

struct Stage {
    int Id = 0;
    int Wave = 0;
};
BOOST_DESCRIBE_STRUCT(Stage, (), (Id, Wave))

TEST_F(Sources, AnAbsentTableIsRefusedAtTheCall) {
    const Source source = Await(GetDictionaryFromBytes({{"Stage.csv", "Id,Wave\ntypes\n7,1"}}));
    EXPECT_EQ(Await(source->Load<Stage>("Stage")).at(0).Id, 7);
    // Nothing is awaited here: the exception has to come from the call itself and not from the
    // task.
    EXPECT_THAT([&] { std::ignore = source->Load<Stage>("Map"); },
                testing::ThrowsMessage<Engine::ArgumentException>(
                    testing::HasSubstr("존재하지 않는 데이터입니다. 이름 : \"Map\"")));
}

TEST_F(Sources, DeliveredFilesLoseTheirMarksAndMayNotShareAName) {
    // The lengths are explicit because the texts contain zero bytes. The UTF-32 mark begins with
    // the same two bytes as the UTF-16 one, so a reader has to test for the longer mark first to
    // get Unit right.
    const Files files{{"tables/Stage.csv", "\xEF\xBB\xBFId"},
                      {"Map.csv", std::string("\xFF\xFEI\0\x3D\xD8\x00\xDE", 8)},
                      {"Unit.csv", std::string("\xFF\xFE\0\0\0\xF6\x01\0", 8)}};
    EXPECT_EQ(Served(Await(GetDictionaryFromBytes(files)), "Stage"), "Id");
    EXPECT_EQ(Served(Await(GetDictionaryFromBytes(files)), "Map"), "I😀");
    EXPECT_EQ(Served(Await(GetDictionaryFromBytes(files)), "Unit"), "😀");
    // This way of opening keeps the full path as the name and leaves the bytes untouched, mark
    // included.
    EXPECT_EQ(Served(CreateDataLoaderFromDecryptedFiles(files), "tables/Stage.csv"), files[0].second);
    // Without their extensions both files would be the table Stage.
    EXPECT_THROW(Await(GetDictionaryFromBytes({{"Stage.csv", ""}, {"Stage.txt", ""}})),
                 Engine::ArgumentException);
}

TEST_F(Sources, TheTwoZipFormsNameTheirTablesDifferently) {
    // From a file, .csv is cut out of the name, giving Stage.bak, and the folder entry is served
    // as an empty table with an empty name. From a stream, the last extension goes, giving
    // Stage.csv, and the folder entry is left out.
    const fs::path zip = WriteZip("plain.zip", {{"in/", ""}, {"in/Stage.csv.bak", "rows"}});
    EXPECT_EQ(Served(CreateFromZipFile(zip), "Stage.bak"), "rows");
    EXPECT_EQ(Served(CreateFromZipFile(zip), ""), "");
    const Source pooled = Await(CreateFromZipStreamAsync(Engine::ReadFile(zip)));
    EXPECT_EQ(Served(pooled, "Stage.csv"), "rows");
    EXPECT_EQ(Served(pooled, ""), "(none)");
    EXPECT_THROW(CreateFromZipStream("not a zip"), Engine::InvalidDataException);
}

TEST_F(Sources, EncryptedArchivesAndFoldersOpenWithTheKeyOfTheirName) {
    for (const auto scheme : {AesCryptoService::Version::V1, AesCryptoService::Version::V2}) {
        // Must be set before a key is asked for: the key's length changes with it, and the data
        // has to be sealed under the same scheme.
        EncryptVersion = scheme == AesCryptoService::Version::V2;
        EXPECT_EQ(GetKey("project", "pack.zip").size(), EncryptVersion ? 39 : 32);
        // The piece is the name the opener derives its key from: the full file name for pack.zip,
        // but the folder name without its extension for sealed.v1.
        const auto seal = [&](const char* piece) {
            return AesCryptoService::EncryptBase64String("rows", GetKey("project", piece), scheme);
        };

        const fs::path zip = WriteZip("pack.zip", {{"Stage.csv", seal("pack.zip")}, {"Map.csv", ""}});
        EXPECT_EQ(Served(CreateFromEncryptZipFile(zip, "project"), "Stage"), "rows");
        EXPECT_THROW(Await(CreateFromEncryptStreamAsync(Engine::ReadFile(zip), "pack.zip", "project")),
                     Engine::ArgumentException);

        const fs::path folder = Engine::DataFolder::Path() / "sealed.v1";
        Engine::WriteFileAtomically(folder / "Stage.csv", seal("sealed"));
        EXPECT_EQ(Served(Await(CreateFromCsvEncryptAsync(folder, "project")), "Stage"), "rows");

        // Unlike the archive above, this one holds the encrypted bytes themselves and not their
        // Base64 text.
        const fs::path raw = WriteZip(
            "7.zip",
            {{"Stage.csv",
              AesCryptoService::NonAllocEncryptBytes("rows", GetKey("project", "7"), scheme).ToArray()}});
        EXPECT_EQ(
            Served(Await(DecryptZipStreamToDataLoaderWithKeyAsync(Engine::ReadFile(raw), "7", "project")),
                   "Stage"),
            "rows");
    }
}

// Has no containers, so the test below concerns only the copying and serving of files.
struct NoTables {};
BOOST_DESCRIBE_STRUCT(NoTables, (), ())

TEST_F(Sources, ShippedTablesAreCopiedOverWhateverWasThere) {
    // The process id keeps test runs at the same time from sharing a folder in the share
    // directory.
    const std::string folder = "scratch-" + std::to_string(getpid());
    const fs::path stray = Engine::DataFolder::Path() / folder / "Old.csv";
    Engine::WriteFileAtomically(stray, "old");
    Await(DataServiceLoader::Create<NoTables>(folder));
    EXPECT_TRUE(fs::exists(stray)) << "with nothing shipped, nothing is deleted";

    Engine::WriteFileAtomically(Engine::ShareDirectory() / folder / "Stage.txt", "remark\r\nrows");
    const auto loader = Await(DataServiceLoader::Create<NoTables>(folder));
    // With the shipped folder gone, what is served below can only come from the copy.
    fs::remove_all(Engine::ShareDirectory() / folder);
    EXPECT_FALSE(fs::exists(stray));
    // Only the asynchronous path starts at this line, so it drops the remark, while the other
    // returns the whole text.
    ColumnStartLine = 2;
    EXPECT_EQ(Served(loader->GetLoaderPath(), "Stage"), "remark\r\nrows");
    EXPECT_EQ(Served(Await(loader->GetLoaderPathAsync()), "Stage"), "rows");
}

// The prefixes t and x are deliberately unusual: elements must be recognized by their namespace,
// not by a customary prefix.
std::string ConvertSheets(const std::string& sheets) {
    return OdsConverter::ConvertToCsv(WriteZip(
        "book.ods", {{"content.xml", R"(<book xmlns:t="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                                     R"(xmlns:x="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)" +
                                         sheets + "</book>"}}));
}

TEST_F(Sources, ASpreadsheetBecomesTheRowsOfAllItsSheets) {
    // The repeated row is written once, while the repeated column counts twice: Id and two empty
    // cells give "Id,,". The covered cell, the second paragraph and the row outside the namespace
    // add nothing. A cell with a comma gets quotes unless it already has them.
    EXPECT_EQ(ConvertSheets(R"(
        <t:table><t:table-row t:number-rows-repeated="9">
            <t:table-cell><x:p>I<x:s/><x:span>d</x:span></x:p><x:p>second</x:p></t:table-cell>
            <t:covered-table-cell/><t:table-cell t:number-columns-repeated="2"/>
        </t:table-row></t:table>
        <t:table><table-row/><t:table-row>
            <t:table-cell><x:p>a,b</x:p></t:table-cell><t:table-cell><x:p>"c,d"</x:p></t:table-cell>
        </t:table-row></t:table>)"),
              "Id,,\r\n\"a,b\",\"c,d\"");
}

TEST_F(Sources, ADamagedSpreadsheetIsNamed) {
    const auto namesTheFile =
        testing::ThrowsMessage<Engine::InvalidDataException>(testing::HasSubstr("book.ods"));
    EXPECT_THAT([] { ConvertSheets("<open>"); }, namesTheFile);
    // The XML is well formed here; it is the repeat count that is not a number.
    EXPECT_THAT(
        [] { ConvertSheets(R"(<t:table-row><t:table-cell t:number-columns-repeated="x"/></t:table-row>)"); },
        namesTheFile);
    EXPECT_THAT([] { OdsConverter::ConvertToCsv(WriteZip("book.ods", {{"other.xml", ""}})); }, namesTheFile);
}

}  // namespace
}  // namespace Korvin::Table::DataLoaderFactory
