#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "engine/host/desktop.h"
#include "engine/host/locale.h"
#include "engine/host/preferences.h"
#include "tests/support/engine/engine_test.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Device = Testing::EngineTest;

TEST_F(Device, SavedPreferencesSurviveARestart) {
    Preferences::SetFloat("BGM", 0);
    Preferences::SetString("Found_Tiles", "21,32");
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("BGM", 1), 0);
    EXPECT_EQ(Preferences::GetString("Found_Tiles"), "21,32");
    EXPECT_EQ(Preferences::GetInt("Found_Tiles", -1), -1);
}

TEST_F(Device, ADamagedPreferencesFileIsSetAside) {
    std::ofstream(DataFolder::Path() / "preferences.json") << "{\"BGM\": ";
    EXPECT_FALSE(Preferences::HasKey("BGM"));
    EXPECT_THAT(log.Text(Log::Severity::Warning), HasSubstr("preferences.json"));
    EXPECT_TRUE(exists(DataFolder::Path() / "preferences.json.damaged"));

    // A second damage keeps the first copy.
    std::ofstream(DataFolder::Path() / "preferences.json") << "[]";
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("BGM"));
    EXPECT_THAT(log.Text(Log::Severity::Warning), HasSubstr("set aside as preferences.json.damaged-2"));
    EXPECT_EQ(ReadFile(DataFolder::Path() / "preferences.json.damaged"), "{\"BGM\": ");
    EXPECT_EQ(ReadFile(DataFolder::Path() / "preferences.json.damaged-2"), "[]");
}

TEST_F(Device, ADataFolderServesOneGameAtATime) {
    const auto folder = DataFolder::DefaultPath();
    Subscription held = DataFolder::Open(folder);
    EXPECT_THAT([&] { held = DataFolder::Open(folder); }, ThrowsMessage<IOException>(HasSubstr("in use")));
    held.Reset();
    held = DataFolder::Open(folder);
    EXPECT_THAT([&] { held = DataFolder::Open(folder / "lock"); },
                ThrowsMessage<IOException>(HasSubstr("cannot write")));
}

TEST_F(Device, OnlyAddressesAreOpened) {
    std::vector<std::string> opened;
    const Subscription watching =
        Desktop::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"--help", "/etc/passwd", "", "mailto:a@b.c"}) Desktop::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@b.c"));
}

TEST_F(Device, LocaleNames) {
    for (const auto& [posix, name] :
         {std::pair{"pt_BR.UTF-8", "pt-BR"}, {"ko", "ko"}, {"de_DE@euro", "de-DE"}, {"C.UTF-8", "en-US"}}) {
        EXPECT_EQ(Locale::Parse(posix).Name(), name);
    }
}

}  // namespace
