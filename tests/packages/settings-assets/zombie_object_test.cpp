#include "packages/settings-assets/zombie_object.h"

#include <unistd.h>

#include "engine/core/program.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin {
namespace {

struct Sample : ZombieObject<Sample> {
    static constexpr ZombieAssetSetting AssetSetting{.AssetFolder = "Assets\\Korvin\\Resources\\Scratch"};
    int Value = 0;
    bool Loaded = false;
    void OnLoad() { Loaded = true; }
};
BOOST_DESCRIBE_STRUCT(Sample, (), (Value))

class SettingsAssets : public Testing::EngineTest {
protected:
    ~SettingsAssets() override {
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
    EXPECT_EQ(Sample::GetOrLoad(name), nullptr);
    EXPECT_EQ(Testing::Await(Sample::LoadAsync(name))->Value, 1);

    Engine::WriteFileAtomically(File(".user.json"), R"({"Value": 2})");
    Sample::ClearCache();
    EXPECT_EQ(Sample::GetOrLoad(name)->Value, 2);
    EXPECT_TRUE(Sample::GetOrLoad(name)->Loaded);
}

TEST_F(SettingsAssets, AMissingDefaultIsLookedForAgain) {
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

}  // namespace
}  // namespace Korvin
