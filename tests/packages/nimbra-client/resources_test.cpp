/*
 * Publishes packs into the test's cloud folder and fetches them as a game would at its start,
 * through confirmation, download, cache or extraction, and finally a loader that yields the files.
 * Every Start builds a new application, so a newly published version is seen at the next start.
 * The tests then damage, withhold or replace packs and compare the files, the categories asked
 * about and what is left on disk. The last ones read source folders directly and check the build's
 * own tables.
 */
#include "engine/core/waits.h"
#include "packages/nimbra-client/pack/pack_publisher.h"
#include "packages/nimbra-client/resource/resource_cache.h"
#include "packages/zip/zip_archive.h"
#include "sdk/cloud/cloud_app.h"
#include "tests/packages/nimbra-client/backend_test.h"
#include "tests/support/services/local_services.h"

namespace Nimbra::V2::Client::Resource {
namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;
using Files = std::map<std::string, Bytes>;

Task<bool> AnswerAfter(double seconds, bool answer) {
    co_await DelayReal(seconds);
    co_return answer;
}

Files FilesOf(const ResourceLoader& loader) {
    Files files;
    for (const auto& file : Await(loader.LoadAllAsync())) files[file.RelativePath] = file.Bytes;
    return files;
}

void FlipByte(const fs::path& file, std::size_t at = 60) {
    Bytes bytes = ReadFile(file);
    // Flipping one bit keeps the length, so only a check of the contents can notice it. at()
    // throws if the file is too short, so the damage cannot silently fail to happen.
    bytes.at(at) ^= 1;
    WriteFileAtomically(file, bytes);
}

// A pack of one entry, which ends before its stated length.
ResourceLoader::FromNimbraResourceFile ShortPack() {
    // The entry's length, in its own header and in the directory.
    Bytes zip = Korvin::WriteZip({{"a", std::string(100, 'a')}});
    // Both places hold the low byte of the uncompressed size: offset 22 in the entry's header and
    // offset 24 in its directory record, which begins with "PK\1\2". The headers then agree on 101
    // bytes while the data yields 100.
    zip[22] = zip[zip.find("PK\1\2") + 24] = 101;
    const fs::path file = DataFolder::Path() / "short.bin";
    WriteFileAtomically(file, zip);
    return {Sdk::CloudApp::Instance().ProjectId(), file, 1, false};
}

class Resources : public BackendTest {
protected:
    Resources() {
        Publish(tables);
        // The handler reads answer and answerSeconds when it is asked, so a test can change them
        // after construction. It also notes each category, in the order presented.
        confirm.Delegate = [this](DownloadConfirmHandler::ConfirmContext context) {
            for (const LoadTarget& target : context.DownloadTargets) asked.push_back(target.Category);
            return AnswerAfter(answerSeconds, answer);
        };
    }

    AppSetting::Resource::PublishedPack Publish(const Files& files,
                                                const std::string& category = "Tables") const {
        return AppSetting::Resource::PublishPack(cloud / "storage", Sdk::CloudApp::Instance().ProjectId(),
                                                 category, files);
    }

    // As at a start of the game: a new application, with fresh settings.
    ResourceManager::DownloadContextBuilder Start() {
        // Clearing here makes asked describe the latest start alone.
        asked.clear();
        return BuildApp()->ResourceManager->ReadyDownload().UseDownloadConfirm(confirm);
    }
    // The limit of 200 leaves room for the test whose confirmation takes 75 seconds.
    Files Download() { return FilesOf(*Await(Start().ForCategory("Tables").StartAsync(), 200).at("Tables")); }
    Files Extract(const fs::path& folder) {
        return FilesOf(
            *Await(Start()
                       .ForCategoryWithExtract("Tables", [&](const std::string&) { return folder; })
                       .StartAsync())
                 .at("Tables"));
    }

    // The files cover a nested path, an empty file and one of 70,000 bytes, which is larger than
    // 64 KiB.
    const Files tables = {
        {"Stage.csv", "Id\n1\n"}, {"deep/Empty.csv", ""}, {"Map.csv", std::string(70'000, 'm')}};
    const fs::path cache = data / "NimbraResourceCache/cachefiles.default/Tables";
    const fs::path published = cloud / "storage/nimbra-tovrenhal-local/Resources/encrypt/Tables/1.zip";
    DownloadConfirmHandler confirm;
    double answerSeconds = 0;
    bool answer = true;
    std::vector<std::string> asked;
};

TEST_F(Resources, AFirstStartAsksAndReportsProgressAndASecondDoesNeither) {
    std::vector<std::int64_t> progress;
    const auto start = [&] {
        progress.clear();
        auto builder = Start().ForCategory("Tables").OnDownloadProgress(
            [&](const std::string&, std::int64_t done, std::int64_t) {
                EXPECT_TRUE(Scheduler::IsMainThread() && !asked.empty());
                progress.push_back(done);
            });
        EXPECT_THAT(builder.Name, StartsWith("Start(resources_test.cpp:"));
        return FilesOf(*Await(builder.StartAsync()).at("Tables"));
    };
    EXPECT_EQ(start(), tables);
    EXPECT_THAT(asked, ElementsAre("Tables"));
    // The last report equals the size of the cached file. Without a single report, size() - 1
    // wraps round and at() throws, which fails the test.
    EXPECT_EQ(progress.at(progress.size() - 1), fs::file_size(cache / "1.bin"));
    EXPECT_THAT(ReadFile(cache / "1.bin"), Not(HasSubstr("Id\n1\n")));

    // The settings can still be read, but the storage cannot, so the second start has to get its
    // files from the cache.
    services.SetCondition("storage", Services::Condition::Down);
    EXPECT_EQ(start(), tables);
    EXPECT_TRUE(asked.empty() && progress.empty());
}

TEST_F(Resources, OnlyARepublishedPackIsReplaced) {
    Publish({{"a", "b"}}, "Sounds");
    Await(Start().ForCategories({"Tables", "Sounds"}).StartAsync());
    // The categories are presented in sorted order, not in the order of the request.
    EXPECT_THAT(asked, ElementsAre("Sounds", "Tables"));
    // Publishing the same files again does not raise the version, so clients have no reason to
    // download them anew.
    EXPECT_EQ(Publish(tables).Version, 1);

    const Files changed = {{"Stage.csv", "Id\n2\n"}};
    EXPECT_EQ(Publish(changed).Version, 2);
    const auto loaders = Await(Start().ForCategories({"Tables", "Sounds"}).StartAsync());
    EXPECT_THAT(asked, ElementsAre("Tables"));
    EXPECT_EQ(FilesOf(*loaders.at("Tables")), changed);
    EXPECT_EQ(FilesOf(*loaders.at("Sounds")).size(), 1u);
    // The pack of the old version is removed once version 2 has taken its place.
    EXPECT_FALSE(fs::exists(cache / "1.bin"));
}

TEST_F(Resources, AFlippedByteIsNoticedInTheCacheAndInTheDownload) {
    Download();
    FlipByte(cache / "1.bin");
    // The damaged cache file leads to one new download, not to an error, and the player is asked
    // again.
    EXPECT_EQ(Download(), tables);
    EXPECT_THAT(asked, SizeIs(1));

    FlipByte(cache / "1.bin");
    // Now the replacement is damaged too. The start must fail and leave neither the old file nor
    // the rejected one in the cache.
    FlipByte(published);
    EXPECT_THAT([&] { Download(); }, ThrowsMessage<DownloadFailException>("'Tables' download fail"));
    EXPECT_TRUE(fs::is_empty(cache));
}

TEST_F(Resources, BadRequestsAndRefusalsDownloadNothing) {
    EXPECT_THROW(Await(Start().StartAsync()), ArgumentException);
    EXPECT_THAT([&] { Await(Start().ForCategory("Films").StartAsync()); },
                ThrowsMessage<ArgumentException>(HasSubstr("version not found")));
    EXPECT_THROW(Start().ForCategories({"Tables", "Tables"}), ArgumentException);
    EXPECT_THROW(Start().ForCategory(".."), ArgumentException);
    answer = false;
    EXPECT_THAT([&] { Download(); },
                ThrowsMessage<OperationCanceledException>("denied by DownloadConfirmHandler"));
    confirm.TimeoutPolicy->Threshold = TimeSpan::FromSeconds(-1);
    EXPECT_THROW(Download(), ArgumentOutOfRangeException);
    // None of these attempts got as far as creating the cache folder, so each was stopped before a
    // download began.
    EXPECT_FALSE(fs::exists(cache));
}

TEST_F(Resources, ALateAnswerIsWarnedOfOrTimesOut) {
    answerSeconds = 75;
    Download();
    // The answer has already come. The extra time shows that the warnings stop at two and do not
    // go on after it.
    RunSeconds(20);
    EXPECT_THAT(Split(log.Text(), '\n'),
                testing::Contains(HasSubstr("DownloadContext | DownloadConfirmHandler is blocked")).Times(2));

    // With the pack still in the cache no question would be asked, and the timeout could not be
    // seen.
    fs::remove_all(cache);
    confirm.TimeoutPolicy->Then = std::make_shared<DownloadConfirmHandler::ThrowTimeoutException>();
    EXPECT_THROW(Download(), TimeoutException);
}

TEST_F(Resources, ADownloadWaitsForAReaderAndCanBeCancelled) {
    auto stream = Await(Start().ForCategory("Tables").StartAsync()).at("Tables")->LoadAsync();
    // Reading one entry leaves the stream open in the middle of the pack, and this holds off the
    // replacement by the new version.
    Await(stream->NextAsync());
    Publish({{"New.csv", "new"}});
    CancellationTokenSource cancel;
    auto cancelled = Start().ForCategory("Tables").WithCancellationToken(cancel.Token()).StartAsync();
    auto waiting = Start().ForCategory("Tables").StartAsync();
    RunSeconds(1);
    EXPECT_FALSE(waiting.IsDone());

    cancel.Cancel();
    // The cancellation arrives wrapped: the caller sees a failed download whose inner exception is
    // the cancellation.
    EXPECT_THAT([&] { Await(std::move(cancelled)); },
                Throws<DownloadFailException>(
                    Property(&Exception::InnerException, Truly(ErrorIs<OperationCanceledException>))));
    // Dropping the reader lets the waiting start go on, and it delivers the one file of the new
    // pack.
    stream.reset();
    EXPECT_EQ(FilesOf(*Await(std::move(waiting)).at("Tables")).size(), 1u);
}

TEST_F(Resources, AnExtractionHoldsUntilItsFolderOrRecordIsLost) {
    const fs::path folder = ResourceManager::DefaultExtractDir() / "Tables";
    EXPECT_EQ(Extract(folder), tables);
    // Once extracted, the pack itself is not kept, so the folder and the history record together
    // stand for the cached version.
    EXPECT_FALSE(fs::exists(cache / "1.bin"));
    EXPECT_EQ(Extract(folder), tables);
    EXPECT_THAT(asked, IsEmpty());

    fs::remove_all(folder);
    EXPECT_EQ(Extract(folder), tables);
    // A record that cannot be parsed counts as lost: the error is logged and the pack is extracted
    // again.
    WriteFileAtomically(ResourceManager::GetExtractHistoryFilePath("Tables"), "{");
    EXPECT_EQ(Extract(folder), tables);
    EXPECT_THAT(log.Errors(), HasSubstr(".history.Tables.json' is invalid"));

    Publish({});
    // An empty new version must also remove the files extracted from the earlier one.
    EXPECT_THAT(Extract(folder), IsEmpty());
}

TEST_F(Resources, ExtractionStaysInsideItsFolder) {
    fs::create_directory_symlink(cloud, data / "link");
    // The folder must lie truly below data. "a/.." resolves to data itself, the "-twin" folder
    // merely begins with the same text, and the link leads out although its path looks inside. The
    // cache folders lie inside but are refused as well.
    for (const fs::path& folder :
         {fs::path(), data, data / "", data / "a/..", data / "../cloud", fs::path(data.string() + "-twin"),
          data / "link/storage", data / "NimbraResourceCache", cache}) {
        EXPECT_THROW(Extract(folder), ArgumentException) << folder;
    }
    // From data/out each of these names leads to data/escaped: by "..", by backslashes read as
    // separators, and by an absolute path.
    for (const std::string& name :
         {std::string("../escaped"), std::string("a\\..\\..\\escaped"), (data / "escaped").string()}) {
        Publish({{name, "x"}});
        EXPECT_THROW(Extract(data / "out"), DownloadFailException) << name;
        EXPECT_FALSE(fs::exists(data / "escaped"));
    }
}

TEST_F(Resources, ADamagedPackFailsItsStream) {
    const std::string project = Sdk::CloudApp::Instance().ProjectId();
    EXPECT_THROW(FilesOf(ResourceLoader::FromNimbraResourceFile("another-project", published)),
                 AppSetting::Resource::AggregateException);
    // The version is taken from the file name, as in 1.zip, and "latest" is not a number.
    // ShortPack passes its version separately.
    EXPECT_THROW(ResourceLoader::FromNimbraResourceFile(project, "latest.bin"), FormatException);

    EXPECT_THROW(FilesOf(ShortPack()), InvalidDataException);
}

TEST_F(Resources, AStreamThatFailedNeverEnds) {
    const CacheFileLoaderWithLock locked(
        ResourceCache::GetCacheFileLock("Tables"),
        std::make_shared<ResourceLoader::FromNimbraResourceFile>("another-project", published));
    const ResourceLoader::FromNimbraResourceFile shortPack = ShortPack();
    WriteFileAtomically(data / "nimbra.resource.deploy.json", R"({"Category": {}})");
    fs::current_path(data);
    const ResourceLoader::AutoSearch unknown("Tables");

    for (const ResourceLoader* loader :
         std::initializer_list<const ResourceLoader*>{&locked, &shortPack, &unknown}) {
        const auto stream = loader->LoadAsync();
        EXPECT_THROW(Await(stream->NextAsync()), Exception);
        // The second read must fail like the first. If it reported the end instead, a caller that
        // went on after the error would take a partial set of files for a complete one.
        EXPECT_THROW(Await(stream->NextAsync()), Exception);
    }
}

TEST_F(Resources, TheDevelopmentLoaderFindsSourcesFromBelow) {
    for (const char* name : {"a.csv", "sub/b.csv", "sub/old.csv", "c.txt", ".git/d.csv"})
        WriteFileAtomically(data / "Resources" / name, name);
    WriteFileAtomically(data / "nimbra.resource.deploy.json",
                        R"({"Category": {"Tables": {"Include": "*.csv", "Exclude": ["ol?.csv"]}}})");
    // The search starts two levels below the configuration file and has to find it by going up.
    fs::current_path(data / "Resources/sub");
    // "*.csv" matches at any depth, and "ol?.csv" takes out sub/old.csv because "?" stands for the
    // "d". c.txt does not match, and .git/d.csv is left out although it does.
    EXPECT_THAT(FilesOf(ResourceLoader::AutoSearch("Tables")), ElementsAre(Key("a.csv"), Key("sub/b.csv")));
    EXPECT_THROW(FilesOf(ResourceLoader::AutoSearch("Films")), InvalidOperationException);
}

TEST_F(Resources, TheBuildPublishesEveryTable) {
    // While this object lives, the application gets the packs of the build and not the three files
    // that the fixture published.
    const LocalServices shipped;
    const Files files = Download();
    EXPECT_EQ(files.size(), 20u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of every table.
    EXPECT_TRUE(files == FilesOf(ResourceLoader::FromSpecifiedDirectory(ShareDirectory() / "tables")));
}

}  // namespace
}  // namespace Nimbra::V2::Client::Resource
