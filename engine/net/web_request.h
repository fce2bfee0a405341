// One HTTP exchange. Sockets are served on a thread of their own, and the task resumes on the main thread.
// Certificates are verified, and redirects are not followed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/net/uri.h"

namespace Engine {

// In seconds on the machine's own clock; 0 for no limit. Passing one ends the exchange without an answer.
struct WebRequestLimits {
    double ConnectSeconds = 10;
    // How long nothing at all may be sent or received.
    double StallSeconds = 15;
    double TotalSeconds = 0;
};

struct WebRequest {
    std::string Method = "GET";
    std::string Url;
    // An empty value is sent too. A line break or a NUL in a header is an ArgumentException.
    TextPairs Headers;
    Bytes Body;
    WebRequestLimits Limits;
    // For a long poll: a virtual clock does not wait for it.
    bool Standing = false;
    // Called on the main thread with the bytes of the body received so far.
    std::function<void(std::int64_t)> OnProgress;
};

struct WebResponse {
    // 0 when no complete answer arrived. Any other status comes with its headers and body.
    int Status = 0;
    TextPairs Headers;
    Bytes Body;
    // Why the status is 0.
    std::string Error;
    bool TimedOut = false;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

// Cancelling the token or destroying the task breaks the exchange off.
Task<WebResponse> SendWebRequest(WebRequest request, CancellationToken token = {});
// Holds up the calling thread, and reports no progress.
WebResponse SendWebRequestAndWait(const WebRequest& request);

}  // namespace Engine
