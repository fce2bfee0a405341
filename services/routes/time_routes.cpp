// The server-time function, and the probe that tells a device it is online.
#include "services/routes/routes.h"

namespace Services {

void AddTimeRoutes(Router& router, Backend& backend) {
    router.Add("time", "GET", "/korvin-servertime", [&backend](const Request&) {
        return Response::OfJson(
            {{"Datetime", ToIso8601(backend.Clock.UnixMilliseconds())}, {"IsServerTime", true}});
    });
    router.Add("ping", "GET", "/ping", [](const Request&) { return Response{200, "pong"}; });
}

}  // namespace Services
