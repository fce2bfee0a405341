/*
 * Checks what the engine keeps on, or asks of, the machine it runs on: preferences, sound files,
 * the data folder, opened addresses and locale names. Several tests write a file by hand, damaged
 * or with loose modes, then call the engine and look at what it returns, logs or leaves on disk. A
 * data folder that a test opens itself stays held as long as the returned Subscription does.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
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
    // The fallback of 1 differs from the saved 0, so a value lost in the reload would show.
    EXPECT_EQ(Preferences::GetFloat("BGM", 1), 0);
    EXPECT_EQ(Preferences::GetString("Found_Tiles"), "21,32");
    // Text that is no whole number gives the caller's fallback, not an error or a parsed 21.
    EXPECT_EQ(Preferences::GetInt("Found_Tiles", -1), -1);
}

// A wave of `seconds` of silence at 44100 samples a second, 16 bits, one channel, of which only `kept` of the
// bytes are written.
std::string Wave(double seconds, double kept = 1) {
    // Writes the lowest byte first, as the wave format wants: number(44100, 4) is 0xAC44 and gives
    // the bytes 44 AC 00 00.
    const auto number = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xff);
        return text;
    };
    // Cut to whole samples before doubling, so the byte count stays even: 2 seconds are 88200
    // samples and 176400 bytes.
    const auto data = static_cast<std::uint32_t>(seconds * 44100) * 2;
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 for the rest of the 44
    // header bytes. 88200 is the bytes in a second, 44100 samples of 2 bytes.
    const std::string wave = "RIFF" + number(36 + data, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
                             number(1, 2) + number(44100, 4) + number(88200, 4) + number(2, 2) +
                             number(16, 2) + "data" + number(data, 4) + std::string(data, '\0');
    // The headers go on naming the full size: Wave(2, 0.5) promises 176400 bytes and carries
    // 88200.
    return wave.substr(0, wave.size() - static_cast<std::size_t>((1 - kept) * data));
}

// A music track that is cut short would loop its first seconds for the whole of its length.
TEST_F(Device, ASoundIsTimedByItsHeadersAndOneCutShortIsDamaged) {
    const struct {
        std::string Bytes;
        // 0 stands for a file that must be refused. The cut at 30 bytes falls inside the format
        // chunk, before any data.
        float Length;
    } cases[] = {{Wave(2), 2}, {Wave(2, 0.5), 0}, {Wave(2).substr(0, 30), 0}, {"RIFFjunkjunk", 0}};
    for (const auto& [bytes, length] : cases) {
        const auto file = DataFolder::Path() / "music.wav";
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before LengthOf reads them.
        std::ofstream(file, std::ios::binary) << bytes;
        if (length > 0) {
            EXPECT_FLOAT_EQ(AudioClip::LengthOf(file), length);
        } else {
            EXPECT_THAT([&] { AudioClip::LengthOf(file); },
                        ThrowsMessage<InvalidDataException>(HasSubstr("music.wav is damaged")))
                << bytes.size() << " bytes";
        }
    }
}

TEST_F(Device, ADamagedPreferencesFileIsSetAside) {
    std::ofstream(DataFolder::Path() / "preferences.json") << "{\"BGM\": ";
    EXPECT_FALSE(Preferences::HasKey("BGM"));
    EXPECT_THAT(log.Text(Log::Severity::Warning), HasSubstr("preferences.json"));
    EXPECT_TRUE(exists(DataFolder::Path() / "preferences.json.damaged"));

    // A second damage keeps the first copy.
    std::ofstream(DataFolder::Path() / "preferences.json") << "[]";
    // An empty array is valid JSON but not an object, and counts as damage too. The first file was
    // already read, so the new one needs a Reload.
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("BGM"));
    EXPECT_THAT(log.Text(Log::Severity::Warning), HasSubstr("set aside as preferences.json.damaged-2"));
    EXPECT_EQ(ReadFile(DataFolder::Path() / "preferences.json.damaged"), "{\"BGM\": ");
    EXPECT_EQ(ReadFile(DataFolder::Path() / "preferences.json.damaged-2"), "[]");
}

TEST_F(Device, ADataFolderServesOneGameAtATime) {
    const auto folder = DataFolder::DefaultPath();
    Subscription held = DataFolder::Open(folder);
    // Open throws before the assignment, so `held` keeps the first hold, and it takes the Reset
    // below to free the folder.
    EXPECT_THAT([&] { held = DataFolder::Open(folder); }, ThrowsMessage<IOException>(HasSubstr("in use")));
    held.Reset();
    held = DataFolder::Open(folder);
    EXPECT_THAT([&] { held = DataFolder::Open(folder / "lock"); },
                ThrowsMessage<IOException>(HasSubstr("cannot write")));
}

// A data folder copied with its modes, or left by a game killed in the middle of a replace, is closed and
// tidied when a game opens it: its files hold the device id and the sign-in's tokens.
TEST_F(Device, AnOpenedDataFolderIsClosedToOthersAndLosesItsDrafts) {
    namespace fs = std::filesystem;
    const fs::path folder = DataFolder::DefaultPath().parent_path() / "copied";
    const fs::path outside = DataFolder::DefaultPath().parent_path() / "outside";
    const fs::path outsideFolder = DataFolder::DefaultPath().parent_path() / "outside-folder";
    const fs::path files[] = {"keystore/device-id",       "keystore/record-key",
                              "preferences.json",         "documents.sqlite",
                              "services/services.sqlite", "NimbraResourceCache/Tables/1/Item.csv"};
    // A draft's name is a dot, an id and `.draft`, and may carry a suffix such as `-journal`.
    const fs::path drafts[] = {folder / ".0b6f4d64-6a3e-4a37-9d8e-3f1c7a2b9e10.draft",
                               folder / ".9c1e2a7b-3f4d-4e5a-8b6c-7d8e9f0a1b2c.draft-journal"};
    // Named like drafts by someone else, or reached through a link: not the game's to remove.
    const fs::path kept[] = {folder / ".notes.draft", folder / ".draft-plan",
                             folder / "outer" / drafts[0].filename()};
    for (const fs::path& file : files) WriteFileAtomically(folder / file, "held");
    for (const fs::path& draft : drafts) WriteFileAtomically(draft, "a copy of the preferences");
    WriteFileAtomically(outside, "not the game's");
    WriteFileAtomically(outsideFolder / drafts[0].filename(), "not the game's");
    fs::create_symlink(outside, folder / "link");
    fs::create_directory_symlink(outsideFolder, folder / "outer");
    // The third path leads through `outer` to the file already written in outsideFolder.
    for (const fs::path& file : {kept[0], kept[1]}) WriteFileAtomically(file, "the user's");
    // The iterator does not enter linked folders, but fs::permissions follows a link to its
    // target. The mode of `outside` is therefore set once more below, to the value checked at the
    // end.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::is_directory(entry.status()) ? fs::perms::all : fs::perms(0644));
    fs::permissions(outside, fs::perms(0644));

    const Subscription held = DataFolder::Open(folder);
    for (const fs::path& draft : drafts) EXPECT_FALSE(fs::exists(draft)) << draft;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        // status() would report the mode of the link's target, which must stay as it was.
        if (entry.is_symlink()) continue;
        EXPECT_EQ(entry.status().permissions(), entry.is_directory()
                                                    ? fs::perms::owner_all
                                                    : fs::perms::owner_read | fs::perms::owner_write);
    }
    for (const fs::path& file : files) EXPECT_EQ(ReadFile(folder / file), "held");
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0644));
}

TEST_F(Device, OnlyAddressesAreOpened) {
    std::vector<std::string> opened;
    const Subscription watching =
        Desktop::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    // An option, a path and an empty text have no scheme and must not reach the subscribers.
    for (const char* url : {"--help", "/etc/passwd", "", "mailto:a@b.c"}) Desktop::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@b.c"));
}

TEST_F(Device, LocaleNames) {
    // The encoding after the dot and the variant after the @ are dropped, and `C`, which names no
    // language, becomes en-US.
    for (const auto& [posix, name] :
         {std::pair{"pt_BR.UTF-8", "pt-BR"}, {"ko", "ko"}, {"de_DE@euro", "de-DE"}, {"C.UTF-8", "en-US"}}) {
        EXPECT_EQ(Locale::Parse(posix).Name(), name);
    }
}

}  // namespace
