/*
 * Checks how settings assets are located, cached, overridden by a user's file and found by type,
 * using small sample types. File names carry the process id, so test programs running at once do
 * not share them. The fallback loader is static state that outlives a test, so whoever sets it has
 * to clear it again.
 */
#include "packages/settings-assets/zombie_object.h"

#include <unistd.h>

#include "engine/core/program.h"
#include "packages/settings-assets/zombie_asset_types.h"
#include "packages/settings-assets/zombie_behaviour.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin {
namespace {

struct Sample : ZombieObject<Sample> {
    // Backslashes count as separators too: this folder comes to "Scratch" below Resources.
    static constexpr ZombieAssetSetting AssetSetting{.AssetFolder = "Assets\\Korvin\\Resources\\Scratch"};
    int Value = 0;
    bool Loaded = false;
    void OnLoad() { Loaded = true; }
};
// Loaded is left out, so a file cannot set it and a true value shows that OnLoad ran.
BOOST_DESCRIBE_STRUCT(Sample, (), (Value))

template <class T>
struct Family : ZombieObject<T> {
    static constexpr ZombieAssetSetting AssetSetting{.AssetFolder = "Assets/Korvin/Resources/Family",
                                                     .CustomAssetName = "Elder"};
    BOOST_DESCRIBE_CLASS(Family, (), (), (), ())
};
struct Child : Family<Child> {
    static constexpr ZombieAssetSetting AssetSetting{.AssetFolder = "Sub"};
};
BOOST_DESCRIBE_STRUCT(Child, (Family<Child>), ())
struct Heir : Family<Heir> {};
BOOST_DESCRIBE_STRUCT(Heir, (Family<Heir>), ())

struct Tuning : ZombieBehaviour<Tuning> {
    int Value = 0;
};

// Returns the path that Load hands to the fallback, which records it and finds nothing. The result
// stays empty if the fallback is not reached.
template <class T>
std::string PathLookedAt() {
    std::string looked;
    T::FallbackLoad = [&](const std::string& path) {
        looked = path;
        return nullptr;
    };
    try {
        T::Load();
    } catch (...) {
        T::FallbackLoad = nullptr;
        throw;
    }
    // It points at this frame, and the next test of the program would find it.
    T::FallbackLoad = nullptr;
    return looked;
}

class SettingsAssets : public Testing::EngineTest {
protected:
    ~SettingsAssets() override {
        Sample::FallbackLoad = nullptr;
        for (const char* ending : {".json", ".user.json"}) std::filesystem::remove(File(ending));
    }
    std::filesystem::path File(const char* ending) {
        return Engine::ShareDirectory() / "settings/Scratch" / (name + ending);
    }

    const std::string name = std::to_string(getpid());
};

TEST_F(SettingsAssets, AreCachedAndOverriddenByTheUsersFile) {
    EXPECT_EQ(Sample::GetOrLoad(name), nullptr);
    Engine::WriteFileAtomically(File(".json"), R"({"Value": 1})");
    // The miss above was remembered, so the new file goes unseen here, while LoadAsync reads it.
    EXPECT_EQ(Sample::GetOrLoad(name), nullptr);
    EXPECT_EQ(Testing::Await(Sample::LoadAsync(name))->Value, 1);

    Engine::WriteFileAtomically(File(".user.json"), R"({"Value": 2})");
    // Without this the user's file could stay hidden behind what is cached.
    Sample::ClearCache();
    EXPECT_EQ(Sample::GetOrLoad(name)->Value, 2);
    EXPECT_TRUE(Sample::GetOrLoad(name)->Loaded);
    EXPECT_EQ(Sample::GetOrLoad(name)->Name(), name + ".user");
}

TEST_F(SettingsAssets, AMissingDefaultIsLookedForAgain) {
    // Unlike the miss of a named asset above, this failure must not be remembered, or the fallback
    // set next would not be asked.
    EXPECT_THROW(Sample::Required(), Engine::FileNotFoundException);
    Sample::FallbackLoad = [](const std::string& path) {
        return path == "Scratch/Sample" ? std::make_shared<Sample>() : nullptr;
    };
    EXPECT_TRUE(Sample::Required().Loaded);
}

TEST_F(SettingsAssets, ADamagedFileIsNamed) {
    Engine::WriteFileAtomically(File(".json"), R"({"Value": "many"})");
    try {
        Sample::Load(name);
        FAIL();
    } catch (const Engine::JsonException& error) {
        EXPECT_TRUE(error.Message().starts_with(File(".json").string()));
    }
}

TEST_F(SettingsAssets, OnlyFoldersWithinResourcesResolve) {
    EXPECT_EQ(ZombieAssetHelper::ResolveResourcesFolder("Assets/Korvin/Resources/"), "");
    EXPECT_THROW(ZombieAssetHelper::ResolveResourcesFolder("Assets/Other/Settings"), Engine::Exception);
}

TEST_F(SettingsAssets, FoldersAreJoinedThroughBaseClassesButNamesAreNotInherited) {
    // The base's "Family" and the type's own "Sub" are joined, then the type name follows. Heir
    // sets nothing and gets the folder, but not the name "Elder".
    EXPECT_EQ(PathLookedAt<Child>(), "Family/Sub/Child");
    EXPECT_EQ(PathLookedAt<Heir>(), "Family/Heir");
}

TEST_F(SettingsAssets, ALoadThatEndsLateLeavesTheAssetInUse) {
    Engine::WriteFileAtomically(File(".json"), "{}");
    // Started but not awaited, so the direct load below puts its asset in use first. The late one
    // must return that same object, or two copies of one asset would be about.
    auto late = Sample::GetOrLoadAsync(name);
    const Sample* inUse = Sample::GetOrLoad(name).get();
    EXPECT_EQ(Testing::Await(std::move(late)).get(), inUse);
}

TEST_F(SettingsAssets, AreFoundByARegisteredType) {
    Engine::WriteFileAtomically(File(".json"), R"({"Value": 3})");
    EXPECT_THROW(ZombieAssetHelper::GetOrLoad<Sample>(typeid(Sample), name), Engine::ArgumentException);
    ZombieAssetHelper::Register<Sample>();
    EXPECT_EQ(ZombieAssetHelper::GetOrLoad<Sample>(typeid(Sample), name)->Value, 3);
    // The type asked for has to fit the registered one.
    EXPECT_THROW(ZombieAssetHelper::GetOrLoad<Child>(typeid(Sample), name), Engine::ArgumentException);
}

TEST_F(SettingsAssets, AComponentComesFromItsTemplateAndIsLoadedAgainOnceDestroyed) {
    EXPECT_FALSE(Tuning::GetOrLoad());
    Engine::Resources::Register("Tuning", [](Engine::Node& root) { root.Add<Tuning>().Value = 1; });
    EXPECT_EQ(Tuning::GetOrLoad()->Value, 1);
    Engine::Resources::Register("Tuning.user", [](Engine::Node& root) { root.Add<Tuning>().Value = 2; });
    // A template registered later does not displace a component that is alive; 2 appears once the
    // old one is destroyed and the frames have run.
    EXPECT_EQ(Tuning::GetOrLoad()->Value, 1);
    Tuning::GetOrLoad()->GetNode().Destroy();
    Testing::RunFrames();
    EXPECT_EQ(Testing::Await(Tuning::GetOrLoadAsync())->Value, 2);
}

}  // namespace
}  // namespace Korvin
