/*
 * Builds and checks the paths of documents, from an account id or from a full path. The account's
 * own paths start from the signed-in id and pass through the same check as a given one.
 */
#include "packages/save-store/db_document_path.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "packages/account/auth_account_service.h"
#include "packages/save-store/store_log.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

DbDocumentPath DbDocumentPath::GetUserDocumentPath(const std::string& accountId) {
    if (!IsPlainFileName(accountId))
        throw ArgumentException("invalid pattern. `" + accountId + "`", "accountId");
    return {FirestorePath::UserCollectionPath, accountId};
}

DbDocumentPath DbDocumentPath::FromFullPath(const std::string& fullPath) {
    if (fullPath.empty()) throw ArgumentNullException("fullPath");
    const std::size_t split = fullPath.rfind('/');
    // An even number of slashes means a collection: "user/abc" passes, "user/abc/fdb-collection"
    // does not. Without a slash the count is 0, so a failed rfind is refused here too.
    if (std::ranges::count(fullPath, '/') % 2 == 0 || split == 0 || fullPath.ends_with('/'))
        throw ArgumentException("invalid pattern. `" + fullPath + "`", "fullPath");
    return {fullPath.substr(0, split), fullPath.substr(split + 1)};
}

std::string FirestorePath::MyAccountId() {
    std::exception_ptr cause;
    try {
        if (std::string id = Account::AuthAccountService::AccountId(); !IsBlank(id)) return id;
    } catch (const Exception&) {
        // A blank id leaves the cause null; both cases end in the same error below.
        cause = std::current_exception();
    }
    throw FirestoreDBKLog::Fatal(Exception(
        "로그인 기록이 없습니다. DavururuzavazoLogin으로 로그인 진행 후 다시 시도해주세요.", cause));
}

std::string FirestorePath::MyAccountIdPath() {
    return DbDocumentPath::GetUserDocumentPath(MyAccountId()).FullPath();
}

std::string FirestorePath::FdbCollectionPath() {
    return MyAccountIdPath() + "/fdb-collection";
}

}  // namespace Korvin::FirestoreDB
