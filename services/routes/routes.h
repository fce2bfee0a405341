// The topics of the server. Each has one file here, which adds its routes and creates its own tables.
#pragma once

#include "services/backend.h"
#include "services/http.h"

namespace Services {

void AddAuthRoutes(Router& router, Backend& backend);
void AddCloudAuthRoutes(Router& router, Backend& backend);
void AddControlRoutes(Router& router, Backend& backend);
void AddDocumentRoutes(Router& router, Backend& backend);
// The table that the document routes make, which a store must fit before they start.
extern const char* const DocumentsSchema;
void AddEventRoutes(Router& router, Backend& backend);
void AddIdentityRoutes(Router& router, Backend& backend);
void AddPageRoutes(Router& router, Backend& backend);
void AddResourceRoutes(Router& router, Backend& backend);
void AddTimeRoutes(Router& router, Backend& backend);

inline void AddAllRoutes(Router& router, Backend& backend) {
    AddAuthRoutes(router, backend);
    AddCloudAuthRoutes(router, backend);
    AddControlRoutes(router, backend);
    AddDocumentRoutes(router, backend);
    AddEventRoutes(router, backend);
    AddIdentityRoutes(router, backend);
    AddPageRoutes(router, backend);
    AddResourceRoutes(router, backend);
    AddTimeRoutes(router, backend);
}

}  // namespace Services
