/*
 * Runs the server helpers against real surroundings: a git repository made in the data folder, the
 * variables of the process, and a local HTTP server in the platform's place. The tests change
 * state of the whole process, such as the current directory, the environment and the Kakao
 * settings, so each sets what it depends on first.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "packages/nimbra-core/server/git.h"
#include "packages/nimbra-core/server/http_client_statics.h"
#include "packages/nimbra-core/server/kakao_zat_validator.h"
#include "packages/nimbra-core/server/server_records.h"
#include "packages/nimbra-core/server/service_variables.h"
#include "tests/packages/nimbra-core/recording_writer.h"
#include "tests/support/echo/echo_server.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;
using Testing::Await;

TEST(Git, ReadsTheStatusAndTakesAnyFormat) {
    // The git calls below name no folder, so the current directory decides which repository they
    // work on.
    std::filesystem::current_path(DataFolder::Path());
    Git::Execute({"init"});
    // A new repository has no commit yet, so HEAD cannot be resolved and git fails.
    EXPECT_THROW(Git::GetHeadRevision(), Git::ExecuteException);
    WriteFileAtomically("a", "1");
    Git::Execute({"add", "a"});
    // The identity is passed along because git refuses to commit without one, and the machine may
    // have none set up.
    Git::Execute({"-c", "user.name=A", "-c", "user.email=a@example.org", "commit", "-m", "First"});
    // The quotes and the option inside the format must reach git as one argument; split up, they
    // would change the command and not come back as text.
    EXPECT_EQ(Git::GetHeadRevisionWithFormat("\" --oneline \"%s"), "\" --oneline \"First");
    EXPECT_TRUE(Git::GetStatus().empty());

    WriteFileAtomically("a", "2");
    // The space shows that the name comes back whole and without the quotes git may put around it.
    WriteFileAtomically("b c", "3");
    const auto status = Git::GetStatus();
    ASSERT_EQ(status.size(), 2u);
    EXPECT_TRUE(!status[0].Staged() && status[0].Unstaged());
    EXPECT_EQ(status[0].File, std::filesystem::current_path() / "a");
    EXPECT_EQ(status[1].File, std::filesystem::current_path() / "b c");
}

TEST(Git, DrainsBothPipes) {
    std::string out, errors;
    // Each stream gets 588,888 bytes, more than a pipe usually holds, with standard error first.
    // Reading standard output to its end before the other would leave both processes waiting for
    // each other. The exit code 3 is returned and not thrown.
    EXPECT_EQ(Git::Execute({"-c", "alias.flood=!seq 99999 >&2; seq 99999; exit 3", "flood"}, out, errors), 3);
    EXPECT_GT(out.size(), 500000u);
    // A failure prints only the condition, not both long texts.
    EXPECT_TRUE(out == errors);
}

TEST(ServiceVariables, APathIsTheProductAndTheJob) {
    unsetenv("K_SERVICE");
    setenv("CI_JOB_ID", "42", 1);
    // Letters beyond ASCII, digits, the underscore and the hyphen are accepted. The process id
    // keeps two processes of one job apart.
    EXPECT_THAT(ServiceVariables::MakeServicePath("게임_2-b"),
                testing::ElementsAre("게임_2-b", Format("CIJOB-42-{0}", getpid())));
    for (const char* name : {"", "a b", "a/b"})
        EXPECT_THROW(ServiceVariables::MakeServicePath(name), ArgumentException);
}

TEST(ServiceVariables, TheCloudHasNoPath) {
    setenv("K_SERVICE", "backend", 1);
    setenv("CI_JOB_ID", " ", 1);
    // With K_SERVICE set the name is not checked: "a b" is refused elsewhere but gives an empty
    // path here.
    EXPECT_TRUE(ServiceVariables::MakeServicePath("a b").empty());
    EXPECT_EQ(ServiceVariables::PersonalNamespace(), "backend");
}

TEST(KakaoZatValidator, AsksThePlatformAndGoesByItsStatus) {
    const auto log = RecordingWriter::InstallAsRoot();
    Testing::EchoServer platform;
    // Required() hands out the shared settings by reference, so this assignment redirects the
    // validator to the local server.
    KakaoVariables::Required() = {{}, platform.Url() + "/service/v3/zat/validate", "admin"};
    const auto validate = [](std::string credentials) {
        return Await(KakaoZatValidator::Validate({.credentials = credentials}));
    };
    const std::string credentials = R"({"token": "t", "appid": "a", "appsecret": "s", "playerid": "p"})";

    EXPECT_TRUE(validate(credentials));
    auto request = platform.Requests().at(0);
    EXPECT_EQ(request.Body, R"({"zat":"t"})");
    // Two headers are joined for one comparison: "KakaoAK admin" from the admin key, and "s" from
    // the credentials.
    EXPECT_EQ(request.Headers["Authorization"] + request.Headers["appSecret"], "KakaoAK admins");

    platform.AnswerWith(404, "");
    // A refusal by the platform is a logged false. So are credentials of JSON null, without the
    // log being checked; malformed JSON and a failed connection throw.
    EXPECT_FALSE(validate(credentials));
    EXPECT_EQ(log->Events.at(0).message, "Failed to recv response message [statusCode:NotFound]");
    EXPECT_FALSE(validate("null"));
    EXPECT_THROW(validate("{"), JsonException);
    KakaoVariables::Required().kakaoValidateUrl = "http://127.0.0.1:1";
    EXPECT_THROW(validate(credentials), Exception);
}

TEST(HttpClientStatics, TheLogObjectHoldsNoSecret) {
    // The word "hidden" sits in the URL's query, in two headers and in the response body, and must
    // be gone from all of them, while the harmless appId stays.
    const WebRequest request{
        .Url = "http://a/?token=hidden",
        .Headers = {{"Authorization", "hidden"}, {"appSecret", "hidden"}, {"appId", "7"}}};
    const Json logged = Await(Http::HttpClientStatics::GetHttpLogParamAsync(
        request, {.Status = 404, .Body = R"({"idToken": "hidden"})"}));
    EXPECT_THAT(logged.dump(), Not(testing::HasSubstr("hidden")));
    EXPECT_EQ(logged["request"]["Headers"]["appId"], "7");
    // The response sets only the number 404, so the phrase is derived from it.
    EXPECT_EQ(logged["response"]["ReasonPhrase"], "Not Found");
}

TEST(ServerRecords, APushIsWrappedForTheService) {
    EXPECT_EQ(Factory::FcmFormat({"t", PushMessage::Notification{"a", "b"}}),
              R"({"message":{"token":"t","notification":{"title":"a","body":"b"},"data":{}}})");
}

}  // namespace
}  // namespace Nimbra::V2::Core
