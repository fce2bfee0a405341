// Lets another process break a service or move the clock. These are PUTs, which a browser does not send
// for a foreign page.
#include "services/routes/routes.h"

#include <charconv>
#include <stdexcept>

namespace Services {

void AddControlRoutes(Router& router, Backend& backend) {
    router.Add("", "PUT", "/control/condition", [&backend](const Request& request) {
        try {
            backend.Conditions.Set(request.QueryValue("service"), ParseCondition(request.QueryValue("is")));
            return Response{};
        } catch (const std::invalid_argument& error) {
            return Response{400, error.what()};
        }
    });
    router.Add("", "PUT", "/control/clock", [&backend](const Request& request) {
        const std::string text = request.QueryValue("offset");
        int seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size()) {
            return Response{400, "offset \"" + text + "\" is not a whole number of seconds"};
        }
        backend.Clock.SetOffset(std::chrono::seconds(seconds));
        return Response{};
    });
}

}  // namespace Services
