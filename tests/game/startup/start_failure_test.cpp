// What the player is told when the start-up ends in an error.
#include <gmock/gmock.h>

#include "engine/core/file_faults.h"
#include "engine/render/rich_text.h"
#include "game/startup/startup_popups.h"
#include "packages/nimbra-client/resource/download_context.h"
#include "sdk/service_call.h"
#include "tests/support/ui/ui_test.h"

namespace Brackmoor::Game {
namespace {

using testing::HasSubstr;

// One of them logs an error on purpose.
class StartFailure : public Testing::UiTest {
    // Skips UiTest's own TearDown and goes straight to GameTest's, so a logged error does not meet
    // the end check that UiTest makes for screens.
    void TearDown() override { GameTest::TearDown(); }
};

TEST_F(StartFailure, NamesWhatFailed) {
    const Nimbra::V2::Client::Resource::LoadTarget tables{.Category = "Tables"};
    // Longer than the 200 characters that the last case expects before the ellipsis, so the cut
    // falls inside the first line and "second line" must not follow it.
    const std::string line(300, 'x');
    const struct {
        const char* name;
        // Some of these wrap another error. The IOException below says only "cannot open", yet the
        // message must show the path held by the FileFaultException inside it, so the causes have
        // to be followed.
        std::exception_ptr error;
        const char* title;
        // Only a part of the text that the player reads, without its markup.
        std::string message;
    } cases[] = {
        {"no answer", std::make_exception_ptr(Sdk::ServiceCallException("nothing came back", 0)),
         "No connection", "could not reach its server"},
        {"a broken download",
         std::make_exception_ptr(Nimbra::V2::Client::Resource::DownloadFailException(
             tables, std::make_exception_ptr(Engine::TimeoutException()))),
         "No connection", "could not reach its server"},
        {"a damaged file",
         std::make_exception_ptr(Engine::IOException(
             "cannot open",
             std::make_exception_ptr(Engine::FileFaultException("/data/documents.sqlite", "unreadable")))),
         "File error", "/data/documents.sqlite"},
        {"a table that cannot be read",
         std::make_exception_ptr(
             Engine::InvalidDataException("LoadTableData Failed : Stage.csv, row 3: not a number")),
         "Start-up failed", "Stage.csv, row 3: not a number"},
        // Shown as they stand: a server may name the file, or give the error's words.
        {"a damaged file whose name holds tags",
         std::make_exception_ptr(
             Engine::FileFaultException("/data/<br><color=#f00>x</color>.sqlite", "unreadable")),
         "File error", "/data/<br><color=#f00>x</color>.sqlite"},
        {"an error whose words hold tags",
         std::make_exception_ptr(Engine::InvalidOperationException("<size=200%>Delete</size> it<br>")),
         "Start-up failed", "<size=200%>Delete</size> it<br>"},
        {"a long error of many lines",
         std::make_exception_ptr(Engine::InvalidOperationException(line + "\nsecond line")),
         "Start-up failed", std::string(200, 'x') + "…\nPlease try again."},
    };
    for (const auto& [name, error, title, message] : cases) {
        SCOPED_TRACE(name);
        // An exception_ptr cannot be looked into, so it is thrown again. The handler then sees the
        // real type behind std::exception, and the reference stays valid while the popup is made
        // from it.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            StartupPopups::ShowStartFailure(thrown, Engine::FileFaults::Count());
        }
        Settle();
        EXPECT_EQ(TextOf("SimplePopup/textTitle"), title);
        // Parse drops the tags that take effect. A path with <br> in it is found in Plain only if
        // the popup escaped it; otherwise those characters would be missing here.
        EXPECT_THAT(Engine::RichText::Parse(TextOf("SimplePopup/textMessage"), 40).Plain, HasSubstr(message));
        // Each case reads its texts by the same paths, so the popup has to be gone before the next
        // one opens.
        Popups().CloseAllPopup();
        Settle();
    }
}

}  // namespace
}  // namespace Brackmoor::Game
