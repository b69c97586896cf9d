/*
 * Declares the profile editing page and the static choice and event that link it to its avatar
 * tiles.
 */
#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

class ProfileImageSelector;
// This opaque declaration is enough to hold values of the enum, so its enumerators need no include
// here.
enum class AVTAR_ID;

/// Edits the player's name and avatar. Nothing is kept until the player confirms.
class NameChangerUIHandler : public Closable<NameChangerUIHandler> {
public:
    // Static so that tiles can compare themselves with it without a page instance.
    static inline AVTAR_ID selectedAvtarID{};
    static inline Event<AVTAR_ID> selectAvtarEvent;

    Ref<Text> nameText, hintText, TitleText, okButtonText, chooseProfileText;
    Ref<InputField> inputField;
    std::vector<Ref<ProfileImageSelector>> avatars;

    static void selectAvtarStatic(AVTAR_ID id) { selectAvtarEvent.raise(id); }
    void OnEditStringChanged();
    void OnEditNameCompleted();
    void fbLoginEventSuccessfull(bool success);

protected:
    void onShow() override;
    void onHide() override;

private:
    void selectAvtar(AVTAR_ID id);
    void updateUi();
};

}  // namespace zephrun
