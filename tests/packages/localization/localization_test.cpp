#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/scenes.h"
#include "packages/locale/locale_provider.h"
#include "packages/localization/k_localization.h"
#include "packages/localization/localization_data.h"
#include "packages/localization/localization_text.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin::Table::Extension::Localization {
namespace {

using namespace KLocalization;

class Texts : public Testing::EngineTest {
protected:
    void SetUp() override {
        Load(
            "\xEF\xBB\xBFId,StringId,~Memo,ko,EN\r\nint,string,string,string,string\r\n\r\n"
            "1,Hello,memo,안녕,\"Hello, you\"\r\n"
            "2,Hello,,second,second\r\n"
            "3,Count,,{0}개,{0}#nleft\r\n"
            "4,Lines,,가\\n나,a\\nb\r\n"
            "5,Short,,짧다\r\n"
            "x,NoId,,a,b\r\n");
        ChangeLanguage("en");
    }

    static LocalizationText& AddLabel(const char* key) {
        Engine::Node& node = Engine::Node::Create(key);
        node.Add<Engine::WorldText>();
        return node.Add<LocalizationText>(key);
    }
};

TEST_F(Texts, AreLookedUpByKeyAndFallBackToIt) {
    EXPECT_EQ(ToLocalize("Hello"), "Hello, you");
    EXPECT_EQ(ToLocalize("Hello", "ko"), "안녕");
    EXPECT_EQ(ToLocalize("Count", 3), "3\nleft");
    EXPECT_EQ(ToLocalize("Count", "ko", 3), "3개");
    for (const char* key : {"Short", "NoId", "Missing", ""}) EXPECT_EQ(ToLocalize(key), key);
    EXPECT_EQ(log.Text(Engine::Log::Severity::Warning), "");
    EXPECT_EQ(GetLanguageString("Hello", "fr"), "Hello");
    EXPECT_EQ(GetLanguageStringFormat("Count", "en", {}), "Count");
}

TEST_F(Texts, StayInUseWhenAFileIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"Id,StringId,ko,xx\nint", "[xx]"},
        {"Id,StringId,ko,~Memo\nint", "[~memo]"},
        {"Id,StringId,~Hint,ko\nint", "[int ID]"},
        {"Id,Key,ko\nint", "[StringId]"},
        {"", "Localization.csv"},
    };
    for (const auto& [file, error] : cases) {
        Testing::Await(LoadAsync(file));
        EXPECT_THAT(log.Errors(), testing::HasSubstr(error));
        EXPECT_EQ(ToLocalize("Hello"), "Hello, you");
    }
}

TEST_F(Texts, ComeFromTheSettingsUntilAFileIsLoaded) {
    LocalizationData::Instance().DataListJson =
        R"({"Hello": {"Locales": [{"Key": "ko"}, {"Key": "en", "Value": "Baked"}]}})";
    LocalizationData::Instance().ClearDataMap();
    EXPECT_EQ(ToLocalize("Hello"), "Baked");

    LocalizationData::Instance().DataListJson = "{";
    LocalizationData::Instance().ClearDataMap();
    EXPECT_EQ(ToLocalize("Hello"), "Hello");
    EXPECT_THAT(log.Errors(), testing::HasSubstr("DataListJson"));

    // With nothing baked and nothing loaded there is no text to give, and the key is no text.
    LocalizationData::Instance().DataListJson.clear();
    LocalizationData::Instance().ClearDataMap();
    EXPECT_EQ(ToLocalize("Hello"), "");
    EXPECT_EQ(GetCurrentLanguageStringFormat("Hello", {1}), std::nullopt);
    EXPECT_EQ(GetLanguageString("Hello", "en"), "Hello");
}

TEST_F(Texts, AnUnknownLanguageIsRefusedAndABadStoredOneRepaired) {
    ChangeLanguage("ko");
    ChangeLanguage("fr");
    EXPECT_EQ(CurrentLanguage(), "ko");
    for (const int index : {99, -1}) {
        Engine::Preferences::SetInt(LocalizationData::CurrentLanguageIndexKey, index);
        EXPECT_EQ(ToLocalize("Hello"), "Hello, you");
    }
}

TEST_F(Texts, ComponentsFollowTheLanguageUnlessGivenOne) {
    LocalizationData::Instance().Materials = {{{"Thin", "Thick Outline"}, {{0.1f}, {0.3f}}}};
    LocalizationText &hidden = AddLabel("Lines"), &preserved = AddLabel("Hello"), &fixed = AddLabel("Hello");
    hidden.IsCustomMaterial = true;
    hidden.selectMaterialNames = {"Thick"};
    preserved.IsPreserve = true;
    fixed.SetText("Hello", "en");
    Testing::RunFrames();
    EXPECT_EQ(hidden.Text().GetText(), "a\nb");

    hidden.GetNode().SetActive(false);
    ChangeLanguage("ko");
    EXPECT_EQ(hidden.Text().GetText(), "가\n나");
    EXPECT_EQ(hidden.Text().Style->Font, Engine::Font::ForLanguage("ko"));
    EXPECT_EQ(hidden.Text().Style->Outline.Width, 0.3f);
    EXPECT_EQ(preserved.Text().GetText(), "안녕");
    EXPECT_EQ(preserved.Text().Style->Font, std::nullopt);
    EXPECT_EQ(fixed.Text().GetText(), "Hello, you");
}

// A screen that fills a text itself hears each change once the components show it, and no longer once gone.
TEST_F(Texts, ScreensHearEachChangeOfLanguageWhileTheyLive) {
    LocalizationText& label = AddLabel("Hello");
    Engine::Node& screen = Engine::Node::Create("screen");
    std::vector<std::string> heard;
    LanguageChanged().Add(screen,
                          [&] { heard.push_back(ToLocalize("Count", 2) + "|" + label.Text().GetText()); });

    ChangeLanguage("ko");
    ChangeLanguage("fr");
    EXPECT_THAT(heard, testing::ElementsAre("2개|안녕"));

    screen.Destroy();
    Testing::RunFrames();
    ChangeLanguage("en");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Texts, TheFirstLanguageIsTheDevicesWhereThatIsSupported) {
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt"}, {"zh_SG", "zh-cn"},
                                                         {"zh", "zh-cn"},       {"zh_HK", "zh-tw"},
                                                         {"fr_FR", "en"},       {"km_KH", "en"}};
    for (const auto& [device, code] : cases) {
        setenv("LC_ALL", device, 1);
        Engine::Preferences::DeleteAll();
        PlayChangeScene();
        EXPECT_EQ(CurrentLanguage(), code) << device;
    }
    setenv("LC_ALL", "ko", 1);
    PlayChangeScene();
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Scripting::KorvinLocale::LocaleProvider().GetCountryCode(), "UNKNOWN");
}

}  // namespace
}  // namespace Korvin::Table::Extension::Localization
