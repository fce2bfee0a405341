// Holds at most one popup of each class, and the toasts, on a canvas that lasts for the whole run.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/resources.h"
#include "game/common/singleton.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class ToastMessage;

class PopupManager : public Singleton<PopupManager> {
public:
    // Enters `static void T::Build(Node& root)` as the template of the class.
    template <class T>
    static void Register() {
        Resources::Register(PathOf(typeid(T)), T::Build);
    }

    // In front of the others. These two throw KeyNotFoundException for a class without a template.
    template <class T>
    T& OpenPopup() {
        return static_cast<T&>(Open(typeid(T)));
    }
    // Hidden at once, whether or not it was open.
    template <class T>
    T& GetPopup() {
        return static_cast<T&>(GetHidden(typeid(T)));
    }
    template <class T>
    void ClosePopup() {
        if (BasePopup* popup = Find(typeid(T))) Close(*popup);
    }
    // Gives out the popup of that class, open or not, or null when there is none; answers whether it is open.
    template <class T>
    bool IsOpenPopup(T*& popup) const {
        BasePopup* const found = Find(typeid(T));
        popup = static_cast<T*>(found);
        return found && found->IsOpen();
    }

    void Close(BasePopup& popup);
    void CloseAllPopup();
    bool IsOpenPopup() const;
    bool IsDontTouchField() const;
    // The input lock. It is not counted: one release ends any number of locks.
    void SetBlock(bool on);
    // Takes translated text.
    void ShowToast(const std::string& text);

protected:
    bool DontDestroyOnload() const override { return true; }
    void OnAwake() override;

private:
    static std::string PathOf(const std::type_info& type) { return "Popups/" + ShortTypeName(type); }
    BasePopup* Find(const std::type_info& type) const;
    BasePopup& FindOrCreate(const std::type_info& type);
    BasePopup& Open(const std::type_info& type);
    BasePopup& GetHidden(const std::type_info& type);

    Node* popupCanvas = nullptr;
    Node* toastCanvas = nullptr;
    // In the order their classes were first asked for.
    std::vector<Handle<BasePopup>> popups;
    std::vector<ToastMessage*> toastMessages;
};

}  // namespace Brackmoor::Game
