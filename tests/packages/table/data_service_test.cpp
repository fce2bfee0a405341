/*
 * Loads a small shop of tables through DataService and checks how rows are linked, in which order
 * the hooks run and what a failed load leaves behind. The tables are texts in a map that a test
 * edits before it calls Load. Swords and shields are also reachable through the container of their
 * base type, so a reference to Ware can find either. The hooks append to one shared string, which
 * Load clears first, so it tells of the latest load only.
 */
#include <gmock/gmock.h>

#include "packages/table/data/data_service.h"
#include "tests/support/engine/engine_test.h"

namespace Shop {

using Korvin::Table::Data::DataContainer;
using Korvin::Table::Data::DataLoadResult;

std::string hooksRun;

// Abstract, so no row can be made as a plain Ware: the Wares container has no file of its own and
// holds the rows of the derived tables.
struct Ware {
    virtual ~Ware() = default;
    virtual int Price() const = 0;
    int Id = 0;
    std::string StringId, GroupId;
};
BOOST_DESCRIBE_STRUCT(Ware, (), (Id, StringId, GroupId))

struct Sword : Ware {
    int Price() const override { return 10; }
};
// Sword adds no members of its own; naming the base here is what makes Id, StringId and GroupId
// visible as columns.
BOOST_DESCRIBE_STRUCT(Sword, (Ware), ())

struct Shield : Ware {
    int Price() const override { return 20; }
};
BOOST_DESCRIBE_STRUCT(Shield, (Ware), ())

struct Gift {
    std::string Prize;
    // Paired with Prize by name plus Ref. It accepts swords only, so the StringId of a shield is
    // reported as not found.
    const Sword* PrizeRef = nullptr;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (Prize, PrizeRef))

struct Center;

struct Offer {
    int Id = 0;
    std::string StringId, Group;
    std::vector<std::string> Wares;
    std::vector<Gift> Gifts;
    // Filled after loading with pointers to rows that the containers hold: GroupRef gets every
    // ware of the named group, WaresRef one ware for each name in Wares, in the order written.
    std::vector<const Ware*> GroupRef, WaresRef;

    DataLoadResult PostLoad(const Center&) {
        hooksRun += "row ";
        return Id > 0 ? DataLoadResult::Success() : DataLoadResult::Fail("bad id");
    }
};
BOOST_DESCRIBE_STRUCT(Offer, (), (Id, StringId, Group, Wares, Gifts, GroupRef, WaresRef))

struct Loop {
    std::vector<Loop> Inner;
};
BOOST_DESCRIBE_STRUCT(Loop, (), (Inner))

struct Unsound {
    int Id = 0;
    std::string StringId;
    std::vector<std::string> Many;
    // Each pointer breaks the pairing in its own way: ManyRef is single while Many is a list,
    // LostRef has no Lost beside it, and Plain lacks the Ref ending.
    const Sword *ManyRef = nullptr, *LostRef = nullptr, *Plain = nullptr;
    Loop Nested;
};
BOOST_DESCRIBE_STRUCT(Unsound, (), (Id, StringId, Many, ManyRef, LostRef, Plain, Nested))

struct Center {
    DataContainer<Ware> Wares;
    DataContainer<Offer> Offers;
    DataContainer<Sword> Swords;
    DataContainer<Shield> Shields;
    DataContainer<Unsound> Ignored;

    void PostLoad() { hooksRun += "center "; }
    void Validate() { hooksRun += "validate"; }
};
BOOST_DESCRIBE_STRUCT(Center, (), (Wares, Offers, Swords, Shields, Ignored))

}  // namespace Shop

namespace Korvin::Table::Data {

// There is no file for this table and its references cannot be paired, so loading the center
// depends on skipping it.
template <>
inline constexpr bool IgnoreLoadDataContainer<&Shop::Center::Ignored> = true;

namespace {

using testing::AllOf;
using testing::HasSubstr;
using Service = DataService<Shop::Center>;

class TableService : public Testing::EngineTest {
protected:
    // A test that reports outside a load leaves its findings to nobody but itself.
    void TearDown() override {
        EngineTest::TearDown();
        Internals::DiagnasticReporter::Clear();
        Internals::ReferenceBinderHelper::Release();
    }

    LoadResult Load(bool force = true) {
        Shop::hooksRun.clear();
        return Testing::Await(Service::LoadAll(std::make_shared<InMemoryDataLoader>(files), force));
    }

    // The second line of each text is the skipped type row. Sword 2 stands before sword 1 so that
    // file order differs from Id order, and the repeated Prize header gives the offer two gifts,
    // the second one empty.
    FileContentMap files{
        {"Sword", "Id,StringId,GroupId\n-\n2,long,steel\n1,short,steel"},
        {"Shield", "Id,StringId,GroupId\n-\n3,round,wood"},
        {"Offer", "Id,StringId,Group,Wares,Prize,Prize\n-\n1,first,steel,round|short,long,"},
    };
};

TEST_F(TableService, LoadsTablesInFileOrderBindsReferencesAndRunsHooks) {
    ASSERT_EQ(Load().ErrorMessage, "");
    // The second load must succeed as well, and the hooks string then shows a single run, not two.
    ASSERT_EQ(Load().ErrorMessage, "");
    EXPECT_EQ(Shop::hooksRun, "center row validate");

    const auto center = Service::GetDataCenter();
    EXPECT_EQ(center->Swords.Values().front()->StringId, "long");
    // Id 3 belongs to a shield: the sword container does not know it, but the base container on
    // the next line does.
    EXPECT_EQ(center->Swords.GetData(3), nullptr);
    EXPECT_EQ(center->Wares.GetData(3)->Price(), 20);
    const Shop::Offer& offer = *center->Offers.GetData("first");
    EXPECT_THAT(offer.GroupRef, testing::ElementsAre(center->Swords.GetData(2), center->Swords.GetData(1)));
    EXPECT_THAT(offer.WaresRef, testing::ElementsAre(center->Shields.GetData(3), center->Swords.GetData(1)));
    EXPECT_EQ(offer.Gifts.at(0).PrizeRef, center->Swords.GetData(2));
    // An empty name is no error; the reference just stays null.
    EXPECT_EQ(offer.Gifts.at(1).PrizeRef, nullptr);
}

TEST_F(TableService, TriesEveryTableBeforeItFailsAndKeepsThatResultUnlessForced) {
    const FileContentMap complete = files;
    // Two faults at once, a missing table and one without its GroupId column, show that loading
    // does not stop at the first.
    files.erase("Offer");
    files["Shield"] = "Id,StringId";
    EXPECT_THAT(Load().ErrorMessage,
                AllOf(testing::StartsWith("TemplateLoaderError!\n"), HasSubstr("Offer] Offer load failed!."),
                      HasSubstr("Shield] Shield load failed!.")));
    EXPECT_EQ(Shop::hooksRun, "");

    files = complete;
    // The files are sound again, but an unforced load returns the kept failure without trying
    // them.
    EXPECT_FALSE(Load(false));
    EXPECT_EQ(Service::GetDataCenter(), nullptr);
    EXPECT_TRUE(Load());
}

TEST_F(TableService, AFailedReloadNamesItsFaultAndLeavesTheTablesInUse) {
    ASSERT_TRUE(Load());
    const auto before = Service::GetDataCenter();
    // Each row is appended to sound tables and adds one fault. Shield 1 collides with sword 1 only
    // in the shared Ware container, and the prize round exists but is a shield, not a sword.
    const std::array<const char*, 3> cases[] = {
        {"Sword", "\n2,other,steel", "Sword.2.other has the Id"},
        {"Sword", "\n9,long,steel", "Sword.9.long has the StringId"},
        {"Shield", "\n1,tower,wood", "Ware.1.tower has the Id"},
        {"Shield", "\n9,tower,steel", "The group steel"},
        {"Offer", "\n2,b,,long|axe,,", "Offer.2.b] not found Ware Array item. id:axe"},
        {"Offer", "\n2,b,gold,,,", "not found Ware group. group:gold"},
        {"Offer", "\n2,b,,,,round", "not found Sword. id:round"},
        {"Offer", "\n-1,b,,,,", "Offer.-1.b] bad id"},
    };
    const FileContentMap sound = files;
    for (const auto& [table, addedRow, error] : cases) {
        files = sound;
        files[table] += addedRow;
        EXPECT_THAT(Load().ErrorMessage, HasSubstr(error));
        // Some of these faults appear only once hooks are running, so just the last hook is ruled
        // out.
        EXPECT_THAT(Shop::hooksRun, testing::Not(HasSubstr("validate")));
        EXPECT_EQ(Service::GetDataCenter(), before);
    }
}

TEST_F(TableService, ReportsUnsoundPairsAndReferencesToTablesThatAreNotLoaded) {
    using namespace Internals;
    EXPECT_TRUE(MakeReferenceBuilder<Shop::Unsound>::Build().empty());
    const Shop::Sword* sword = nullptr;
    // A failed bind does not throw but adds to the findings of the builder above, so one message
    // shows them all.
    ReferenceBinder<Shop::Sword>::Bind("long", sword);
    EXPECT_THAT(DiagnasticReporter::ErrorMessage(),
                AllOf(HasSubstr("Unsound ReferenceBuild] unknown reference pair!. source:Many"),
                      HasSubstr("not found reference source!. LostRef"),
                      HasSubstr("unknown source type!. source:Plain"),
                      HasSubstr("recursive type!. Shop::Loop"), HasSubstr("not found Sword. id:long")));
}

}  // namespace
}  // namespace Korvin::Table::Data
