// The account screen: links a guest to a sign-in, logs a linked player out, and deletes the account.
#pragma once

#include "game/ui/account/duplicate_account_view.h"
#include "game/ui/popups/base_popup.h"
#include "packages/account/auth_account_service.h"

namespace Brackmoor::Game {

class PlatformLinkPopup : public BasePopup {
public:
    static void Build(Node& root);

    // The view that suits how the account is linked now.
    void Show();
    // While the duplicate choice is open, it only cancels that.
    void OnClickClose() override;

private:
    void BuildLinks(Node& view);
    void BuildLinked(Node& view);
    void ShowOnly(const Node* view);
    Task<> Link(Korvin::Account::AuthPlatformType type);
    Task<> ResolveDuplicate(Korvin::Account::LinkPlatformResult result);
    static void OnClickLogout();
    static void OnClickDeleteAccount();

    Node *contentsPlatformLinks = nullptr, *contentsPlatformLinked = nullptr;
    DuplicateAccountView* duplicateAccountView = nullptr;
    Text *textUserId = nullptr, *textLinked = nullptr;
    TaskId linking{};
};

}  // namespace Brackmoor::Game
