#include "engine/core/completion_source.h"
#include "engine/core/database.h"
#include "engine/host/data_folder.h"
#include "packages/save-store/array_stored_dictionary.h"
#include "packages/save-store/db_document_cache.h"
#include "packages/save-store/field_path.h"
#include "sdk/cloud/device_copy.h"
#include "tests/packages/save-store/store_test.h"

namespace Korvin::FirestoreDB {
namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Documents = StoreTest;

struct HeroInfo {
    LedgerData Ledger;
    int Level = 0;
    int Power() { return Level; }
};
BOOST_DESCRIBE_STRUCT(HeroInfo, (), (Ledger, Level))

TEST_F(Documents, ASaveWritesOnlyTheFieldsThatWereReadOrSet) {
    OpenWithLedger();
    const Json notAHero = {{"Hero", "not a record"}, {"Other", 5}};
    Await(Sdk::DocumentDatabase::Instance().UpdateAsync(FirestorePath::MyAccountIdPath(), notAHero));

    const auto client = Open();
    EXPECT_THROW(client->GetData<HeroInfo>(), JsonException);
    Advance(*client);
    // Too late for that commit.
    client->GetData<LedgerData>()->Advance();
    Flush();
    EXPECT_EQ(CountOnServer(), 2);
    EXPECT_EQ(OnServer()["Hero"], "not a record");
    EXPECT_EQ(OnServer()["Other"], 5);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Documents, ADeletionWaitsForACommit) {
    const auto client = OpenWithLedger();
    client->Delete();
    EXPECT_TRUE(client->IsDocumentCached());
    EXPECT_FALSE(client->GetData<LedgerData>());
    EXPECT_NE(client->GetOrAddData<LedgerData>(), client->GetOrAddData<LedgerData>());
    EXPECT_THROW(client->Delete(), InvalidOperationException);
    Flush();
    EXPECT_EQ(CountOnServer(), 1);

    client->Commit();
    Flush();
    EXPECT_TRUE(OnServer().is_null());
    client->Discard();
    client->Commit();
    EXPECT_THAT(log.Errors(), HasSubstr("Error Message: Document is null."));
}

TEST_F(Documents, OnlyTheOwnerReachesADocument) {
    EXPECT_THROW(Await(FirestoreClientFactory::CreateClient("user", "somebody-else")),
                 Sdk::DocumentDatabaseException);
    FirestoreClient client("user");
    EXPECT_THROW(Await(client.GetDocumentAsync("../x")), ArgumentException);

    // A refused write must not hold up those behind it.
    Await(Sdk::DocumentDatabase::Instance().SetAsync("user/somebody-else", Json::object()));
    OpenWithLedger();
    EXPECT_THAT(log.Errors(), HasSubstr("belongs to another account"));
    EXPECT_EQ(CountOnServer(), 1);

    Await(Account::AuthAccountService::LogoutAsync());
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Exception>(HasSubstr("로그인 기록이 없습니다.")));
}

// The server refuses a save when the client's account is no longer the one signed in. The save holds up
// nothing, stays on the device, and shows as not saved until the server takes a later save of the document.
TEST_F(Documents, ARefusedSaveIsKeptAndShownAsNotSaved) {
    const auto client = OpenWithLedger();
    const std::string owner = FirestorePath::MyAccountId(), path = FirestorePath::MyAccountIdPath();
    ASSERT_EQ(Await(Account::AuthAccountService::LogInAsync(Account::AuthPlatformType::Guest)),
              Account::EResultCode::Success);
    Advance(*client);
    Flush();
    ASSERT_TRUE(client->Failure());
    EXPECT_THAT(client->Failure()->Message, HasSubstr("belongs to another account"));
    EXPECT_FALSE(client->IsKept());
    Sdk::DeviceCopy copy(DataFolder::Path() / "documents.sqlite");
    EXPECT_EQ(copy.Read(owner, path).value().Fields["Ledger"]["Count"], 2);

    ASSERT_EQ(Await(Account::AuthAccountService::LoginAsync(identity)), Account::EResultCode::Success);
    Advance(*client);
    Flush();
    EXPECT_FALSE(client->Failure());
    EXPECT_EQ(CountOnServer(), 3);
    EXPECT_EQ(copy.Read(owner, path).value().Fields["Ledger"]["Count"], 3);
}

// The writes of an account that the services lost may stay queued for good; the game that a damaged start
// finds is the one saved last, by whichever account, and a new account that has saved no game yet leaves it
// to the one before.
TEST_F(Documents, TheLastUsersCopyIsOfTheAccountThatSavedLast) {
    Sdk::DeviceCopy copy(DataFolder::Path() / "last-saver.sqlite");
    const auto gold = [](std::string path, int value) {
        return Sdk::DocumentWrite{Sdk::DocumentWrite::Operation::Set, std::move(path), Json{{"Gold", value}}};
    };
    copy.Enqueue("lost", gold("user/lost", 210));
    copy.Enqueue("kept", gold("user/kept", 270));
    const Sdk::DocumentWrite taken = copy.OldestWrite("kept").value();
    copy.Settle("kept", taken, Sdk::StoredDocument{1, taken.Fields});
    // A new account writes another document before its game, and holds none yet.
    copy.Enqueue("fresh", gold("user/fresh/fdb-collection/session", 0));

    const auto last = copy.ReadLastUsers("user");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->first, "kept");
    EXPECT_EQ(last->second.Fields["Gold"], 270);

    // A record of the last account that names no game on the device, or is no name at all, leaves the
    // search to the queue and the stored games, as in a file from before the record was kept.
    for (const SqlValue& changed : {SqlValue(std::string("nobody")), SqlValue(std::int64_t{5})}) {
        Database(DataFolder::Path() / "last-saver.sqlite")
            .Execute("UPDATE last_saver SET account = ?", {changed});
        Sdk::DeviceCopy reopened(DataFolder::Path() / "last-saver.sqlite");
        const auto found = reopened.ReadLastUsers("user");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->first, "lost");
        EXPECT_EQ(found->second.Fields["Gold"], 210);
    }
}

TEST_F(Documents, AnExpiredTokenIsRenewed) {
    const auto client = OpenWithLedger();
    services.SetClockOffset(std::chrono::hours(3));
    Advance(*client);
    Flush();
    EXPECT_EQ(CountOnServer(), 2);
}

// A deletion that has to load the document first keeps the cache alive to its end, though its owner lets go.
TEST(DocumentCache, ADeletionThatLoadsOutlivesTheCachesOwner) {
    const CompletionSource<Sdk::DocumentSnapshot> read;
    auto cache = std::make_shared<DbDocumentCache>([read](const DbDocumentPath&) { return read.Wait(); });
    const std::weak_ptr<DbDocumentCache> watched = cache;
    Task<> deletion = cache->DeleteDocumentAsync(DbDocumentPath::FromFullPath("users/someone"), false);
    cache.reset();
    EXPECT_FALSE(watched.expired());

    read.TrySetResult({"users/someone", Json::object()});
    ASSERT_TRUE(deletion.IsDone());
    deletion.Result();
    EXPECT_TRUE(watched.expired());
}

TEST(StoreNames, FieldsAndPaths) {
    for (const auto& [type, field] : {std::pair{"GameData", "Game"},
                                      {"UserInfoData", "UserInfo"},
                                      {"InfoData", "Info"},
                                      {"Data", "Data"}})
        EXPECT_EQ(FieldNameOfType(type), field);
    EXPECT_EQ(DbDocumentPath::FromFullPath("user/abc/items/x"), (DbDocumentPath{"user/abc/items", "x"}));
    for (const char* path : {"", "user", "/abc", "user/", "a/b/c"})
        EXPECT_THROW(DbDocumentPath::FromFullPath(path), ArgumentException) << path;
    EXPECT_THAT(FieldPath<HeroInfo>::Build(&HeroInfo::Ledger, &LedgerData::Count),
                ElementsAre("Hero", "Ledger", "Count"));
    EXPECT_THROW(FieldPathParser<HeroInfo>::Parse(&HeroInfo::Power), ArgumentException);
}

TEST(ArrayStoredDictionary, IsStoredAsSortedElements) {
    using Dictionary = ArrayStoredDictionary<int>;
    const Dictionary dictionary = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(ToJsonText(dictionary), R"({"Elements":[{"Key":"a","Value":1},{"Key":"b","Value":2}]})");
    EXPECT_EQ(FromJson<Dictionary>(ToJson(dictionary)), dictionary);
    EXPECT_THROW(Dictionary().SetElements({{"a", 1}, {"a", 2}}), ArgumentException);
}

}  // namespace
}  // namespace Korvin::FirestoreDB
