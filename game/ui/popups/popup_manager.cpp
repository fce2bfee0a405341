/*
 * Keeps the registry of popups by exact class, making a missing one from its template, and puts
 * windows and toasts on separate canvases. The typed methods in the header pass a typeid down to
 * Find and FindOrCreate, whose exact match is what makes their static_cast valid. Closing goes
 * through Close, which settles the registry first and then hands over to the popup's Hide. A
 * handle can outlive its popup, so lookups test it before use.
 */
#include "game/ui/popups/popup_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/errors.h"
#include "engine/host/desktop.h"
#include "engine/ui/build.h"
#include "game/common/localization/localization_manager.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/toast_message.h"

namespace Brackmoor::Game {
namespace {

// A mail address without the subject and the text filled in for it, which would fill the toast.
std::string ShownAddress(const std::string& url) {
    constexpr std::string_view Mail = "mailto:";
    if (!url.starts_with(Mail)) return url;
    // For "mailto:ab?subject=x" the mark is at 9 and the prefix is 7 long, which leaves 2
    // characters, "ab". Without a mark, npos less 7 is still huge, and substr stops at the end.
    return url.substr(Mail.size(), url.find('?') - Mail.size());
}

}  // namespace

void PopupManager::OnAwake() {
    popupCanvas = &AddCanvas(GetNode(), "popupCanvas", CanvasMode::Overlay, {"Popup"}).GetNode();
    // In front of every window, even of those that the services' stand-ins open in front of the game.
    toastCanvas =
        &AddCanvas(GetNode(), "toastCanvas", CanvasMode::Overlay, {"Popup", std::numeric_limits<int>::max()})
             .GetNode();
    Desktop::UrlNotOpened().Add(*this, [this](const std::string& url) {
        ShowToast(Localize("Common_Page_Not_Opened", ShownAddress(url)));
    });
}

BasePopup* PopupManager::Find(const std::type_info& type) const {
    for (const Handle<BasePopup>& handle : popups) {
        BasePopup* const popup = handle.Get();
        if (popup && typeid(*popup) == type) return popup;
    }
    return nullptr;
}

BasePopup& PopupManager::FindOrCreate(const std::type_info& type) {
    if (BasePopup* popup = Find(type)) return *popup;
    const Template* const source = Resources::FindTemplate(PathOf(type));
    BasePopup* const popup = source ? source->Instantiate(popupCanvas).Get<BasePopup>() : nullptr;
    // Thrown before the popup is entered, so the registry holds no popup of the wrong class.
    if (!popup || typeid(*popup) != type)
        throw KeyNotFoundException("There is no popup template " + PathOf(type));

    popups.emplace_back(popup);
    LocalizationManager::Instance().Refresh(popup->GetNode());
    return *popup;
}

BasePopup& PopupManager::Open(const std::type_info& type) {
    BasePopup& popup = FindOrCreate(type);
    popup.Open();
    popup.GetNode().SetAsLastSibling();
    return popup;
}

BasePopup& PopupManager::GetHidden(const std::type_info& type) {
    BasePopup& popup = FindOrCreate(type);
    // This also settles a pending result, so the waiter of an earlier showing is released here.
    popup.HideAtOnce();
    return popup;
}

// One that is destroyed on close leaves the registry before its waiter resumes, which may open a new one.
void PopupManager::Close(BasePopup& popup) {
    // A popup that is destroyed on close has left the registry at its first close, so a second
    // click during its clip ends here.
    if (std::ranges::count(popups, &popup, &Handle<BasePopup>::Get) == 0) return;
    if (popup.IsDestroyClose()) {
        std::erase(popups, &popup);
        // Hide plays the close, which ends in the destruction, only for an open popup; a hidden
        // one has to be destroyed here.
        if (!popup.IsOpen()) popup.GetNode().Destroy();
    }
    popup.Hide();
}

void PopupManager::CloseAllPopup() {
    // Walks a copy, newest first, because Close erases from `popups` and a released waiter may
    // open another.
    for (const Handle<BasePopup>& popup : std::vector(popups.rbegin(), popups.rend())) {
        if (popup) Close(*popup);
    }
}

bool PopupManager::IsOpenPopup() const {
    return std::ranges::any_of(popups, [](const auto& popup) { return popup && popup->IsOpen(); });
}

bool PopupManager::IsDontTouchField() const {
    return std::ranges::any_of(
        popups, [](const auto& popup) { return popup && popup->IsDontTouchField() && popup->IsOpen(); });
}

void PopupManager::SetBlock(bool on) {
    if (on) {
        OpenPopup<BlockPopup>();
    } else {
        ClosePopup<BlockPopup>();
    }
}

void PopupManager::ShowToast(const std::string& text) {
    // Toasts that have gone are used again, so the list grows only when all are showing: a third
    // text while two are up makes a third toast.
    auto free = std::ranges::find_if(
        toastMessages, [](const ToastMessage* toast) { return !toast->GetNode().ActiveSelf(); });
    if (free == toastMessages.end()) {
        const Template* const source = Resources::FindTemplate(PathOf(typeid(ToastMessage)));
        if (!source) return;
        // Inserting may move the list's storage, so the iterator is taken anew from the result.
        free = toastMessages.insert(free, source->Instantiate(toastCanvas).Get<ToastMessage>());
    }
    (*free)->GetNode().SetAsLastSibling();
    (*free)->Show(text);
}

}  // namespace Brackmoor::Game
