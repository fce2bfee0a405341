/*
 * Turns reads, waits and writes of documents into web requests, and every reply into one of three
 * outcomes: a document, a refusal or a failure that may pass. The public functions build a request
 * and give it to Call, which sends it under the account's token, tries once more with a fresh
 * token if the first was rejected, and has the reply interpreted. Callers retry or give up
 * according to the outcome, so the line between refusal and failure matters most here.
 */
#include "sdk/cloud/document_server.h"

#include "engine/core/encoding.h"
#include "engine/core/json.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"
#include "sdk/cloud/cloud_auth.h"

namespace Sdk {
using namespace Engine;

namespace {

constexpr int Unauthorised = 401;

std::string UrlOf(const std::string& path) {
    return ServicesAddress::Expand("{services}/documents?path=") + UrlEncode(path);
}

// Strict, since a stray answer that passed for "no such document" would let defaults overwrite a save.
DocumentAnswer Interpret(const WebResponse& response) {
    if (response.Status == 0) return {.Error = response.Error};
    // A body that does not parse becomes a null value, in which no key is found, so it ends as a
    // plain error below.
    const Json body = TryParseJson(response.Body).value_or(Json());
    // Checked before the status, so that a refusal counts whatever status it comes with. A 404
    // without this key is a mere failure, which the sending loop tries again.
    if (body.contains("refused")) return {.Error = DumpJson(body["refused"]), .Refused = true};
    // For example {"revision":3,"fields":null} is a document known not to exist at revision 3,
    // while {} with status 200 is an error.
    const bool isDocument = body.contains("revision") && body["revision"].is_number_integer() &&
                            body.contains("fields") &&
                            (body["fields"].is_object() || body["fields"].is_null());
    if (!response.IsSuccess() || !isDocument)
        return {.Error = "an answer of status " + std::to_string(response.Status) + " without a document"};
    return {.Document = StoredDocument{body["revision"].get<std::int64_t>(), body["fields"]}};
}

Task<WebResponse> SendAs(std::string account, WebRequest request, bool refreshToken,
                         CancellationToken token) {
    const std::string bearer = co_await CloudAuth::Instance().TokenAsync(refreshToken);
    const auto user = CloudAuth::Instance().CurrentUser();
    // Checked after the wait for the token, during which the user may have changed. Otherwise one
    // account's request could go out under another's token.
    if (!user || user->UserId != account) throw InvalidOperationException("The cloud user has changed.");
    request.Headers = {{"Authorization", "Bearer " + bearer}, {"Content-Type", "application/json"}};
    co_return co_await SendWebRequest(std::move(request), std::move(token));
}

Task<DocumentAnswer> Call(std::string account, WebRequest request, CancellationToken token) {
    DocumentAnswer answer;
    try {
        token.ThrowIfCancellationRequested();
        WebResponse response = co_await SendAs(account, request, false, token);
        // A second 401 is not tried again here; it goes to Interpret like any other reply.
        if (response.Status == Unauthorised) response = co_await SendAs(account, request, true, token);
        answer = Interpret(response);
    } catch (const Exception& error) {
        answer.Error = error.Message();
    }
    // Cancellation during the request may have ended up in `answer.Error`. Checking again makes it
    // leave as an exception, and not as a failure that callers would retry.
    token.ThrowIfCancellationRequested();
    co_return answer;
}

}  // namespace

Task<DocumentAnswer> DocumentServer::Read(std::string account, std::string path, CancellationToken token) {
    return Call(std::move(account), {.Url = UrlOf(path)}, std::move(token));
}

Task<DocumentAnswer> DocumentServer::WaitForChange(std::string account, std::string path,
                                                   std::int64_t revision, CancellationToken token) {
    return Call(std::move(account),
                {.Url = UrlOf(path) + "&after=" + std::to_string(revision), .Standing = true},
                std::move(token));
}

// Not a coroutine: everything needed from `write` is copied into the request before this returns,
// so the reference need not outlive the call.
Task<DocumentAnswer> DocumentServer::Write(std::string account, const DocumentWrite& write,
                                           CancellationToken token) {
    WebRequest request{.Method = "DELETE", .Url = UrlOf(write.Path)};
    if (write.Kind != DocumentWrite::Operation::Delete) {
        request.Method = write.Kind == DocumentWrite::Operation::Set ? "PUT" : "PATCH";
        request.Body = DumpJson(write.Fields);
    }
    return Call(std::move(account), std::move(request), std::move(token));
}

}  // namespace Sdk
