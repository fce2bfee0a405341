// The policy pages and the browser sign-in page, from content/pages.
#include "services/routes/routes.h"

namespace Services {

void AddPageRoutes(Router& router, Backend& backend) {
    for (const std::string folder : {"base-policy", "sign-in"}) {
        router.Add("pages", "GET", "/" + folder + "/*",
                   [root = backend.ShareDirectory / "pages" / folder](const Request& request) {
                       return Response::OfFile(root, request.Wildcard);
                   });
    }
}

}  // namespace Services
