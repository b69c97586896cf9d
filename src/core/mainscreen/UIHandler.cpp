/*
 * Decides which pages are up and what lies on top, and handles the back key, pausing and quitting.
 * openPages_ holds the open pages in order, the last one on top; ShowPage and HidePage change it,
 * and showTopPage derives currentPage, the dark background and isUiActive from it. The back key
 * doesn't hide a page directly but calls its closer, so that the page can end in its own way, as
 * the drop-down menu does by shrinking before it calls HidePage.
 */
#include "core/mainscreen/UIHandler.h"

#include <map>
#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/LateSave.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/TopDownMenuHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/EnumNames.h"
#include "platform/data/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/App.h"
#include "platform/ui/Interface.h"
#include "screens/dialogs/PopupView.h"
#include "screens/gifts/GiftsPopupHandler.h"
#include "screens/invites/FacebookLoginIngame.h"
#include "screens/invites/InviteAcceptedPopUpHandler.h"
#include "screens/invites/InvitePopUphandler.h"
#include "screens/leaderboards/LeaderBoardHandler.h"
#include "screens/news/VillageNewsHandler.h"
#include "screens/offers/IngameGiftsPopup.h"
#include "screens/offers/KeepPlayingPopupHandler.h"
#include "screens/offers/NotEnoughCoins.h"
#include "screens/offers/WatchVideoPopUP.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/LevelUP.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "screens/settings/NameChangerUIHandler.h"
#include "screens/settings/SettingsPopUpHandler.h"
#include "screens/shop/ShopUIHandler.h"
#include "screens/wheel/LuckyWheelUI.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/build/BuildMenu.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun {

namespace {

/// What the back key does on each page; it is ignored on the others.
const std::map<PAGE, void (*)()> PageClosers = {
    {PAGE::BuildingMenu, BuildMenu::closeStatic},
    {PAGE::NotEnoughCoins, NotEnoughCoins::closeStatic},
    {PAGE::TopDownMenu, TopDownMenuHandler::closeStatic},
    {PAGE::WatchVideoPopUP, WatchVideoPopUP::closeStatic},
    {PAGE::LuckyWheel, LuckyWheelUI::closeStatic},
    {PAGE::VillageNews, VillageNewsHandler::closeStatic},
    {PAGE::NameEditPopUP, NameChangerUIHandler::closeStatic},
    {PAGE::SettingsPopup, SettingsPopUpHandler::closeStatic},
    {PAGE::ShopPopup, ShopUIHandler::closeStatic},
    {PAGE::KeepPlayingPoup, KeepPlayingPopupHandler::closeStatic},
    {PAGE::InvitePopUP, InvitePopUphandler::closeStatic},
    {PAGE::LeaderBoardUI, LeaderBoardHandler::closeStatic},
    {PAGE::GiftsPopUp, GiftsPopupHandler::closeStatic},
    {PAGE::InGameGiftsPopUP, IngameGiftsPopup::closeStatic},
    {PAGE::FacebookLoginIngame, FacebookLoginIngame::closeStatic},
};

bool isOverlayWaiting() {
    return LevelUP::isActive || RewardPopupHandler::isRewardAvailableToCollect ||
           ChestPopupHandler::isChestAvailableToCollect || InviteAcceptedPopUpHandler::isInviteRewardToCollect;
}

// Gives the object the parent it already has and keeps its local placement, so only its order
// among its siblings is meant to change.
void bringToFront(Object& object) {
    object.setParent(object.parent(), Keep::LocalPlacement);
}

bool refusesPages() {
    return GameEngine::isInEditMode() || isOverlayWaiting() || GameEngine::Instance().isLeavingVillage();
}

// These pages belong to the way into or out of an attack, so ShowPage lets them through when
// others are refused, and hideVillagePages leaves them open. The video page is one of them only
// outside the village.
bool leadsAttackOn(PAGE page) {
    return page == PAGE::ObjectiveMenu || page == PAGE::ResultScreen ||
           (page == PAGE::WatchVideoPopUP && !GameEngine::isInVillage());
}

}  // namespace

void UIHandler::onCreate() {
    instance = this;
    // Restoring a profile builds the scene anew, whatever was up in the old one.
    IsGettingNewOpp = playAnimationRunning = GameEngine::wasDefenceInBuyMode = LevelUP::isActive = false;
    RewardPopupHandler::isRewardAvailableToCollect = ChestPopupHandler::isChestAvailableToCollect = false;
    InviteAcceptedPopUpHandler::isInviteRewardToCollect = false;
    // Comes after the instance and the flags are set, since it works out isUiActive from them.
    refreshUiActive();
    for (const Ref<Object>& page : pages) page->setActive(false);
    PlayerProfile::getInstace().addProfilePicDelegate(*this, [this](Sprite picture) { setProfileImage(picture); });
    OppProfileData::getInstace().addProfilePicDelegate(*this, [this](Sprite picture) { setOppProfileImage(picture); });
}

void UIHandler::onStart() {
    Log::debug("RunOnStart ");
    App::setQuitHook(wantsToQuit);
}

// Late, so that a dialog above the game has had the chance to take the back key.
void UIHandler::onLateStep() {
    if (!GameEngine::isInVillage()) return;
    if (Input::struck(Key::Back)) return OnBackPressed();
    if (!Input::pressed()) return;
    // A press beside the interface puts the video buttons back to state 0, while the popup flag
    // below is cleared by any press.
    if (!Interface::isUnderPointer()) setVideoButtonsState(0);
    PopupView::isPopupOpened = false;
}

void UIHandler::ShowPage(PAGE page) {
    if (GameEngine::isInVillage()) setVideoButtonsState(0);
    // A refused page is dropped, not remembered; waitAndShow is there for a page that must come up
    // later. In edit mode, for example, ShopPopup is turned away but ObjectiveMenu still opens.
    if (refusesPages() && !leadsAttackOn(page)) return;
    if (page != PAGE::ObjectiveMenu) SoundManager::Play(SOUND::SOUND_POP_UP);
    // Keeps each page in the list once and moves a reopened one to the top: with ShopPopup and
    // SettingsPopup open, showing ShopPopup again leaves SettingsPopup below it.
    std::erase(openPages_, page);
    openPages_.push_back(page);
    showTopPage();
    // Activated last, so currentPage already names the page when its own start-up code runs.
    setPageActive(page, true);
}

// Looks again once a frame. The exception for attack pages doesn't apply here, so even those wait.
// Nothing runs between the last check and ShowPage, which therefore accepts the page.
Routine UIHandler::waitAndShow(PAGE page) {
    while (refusesPages()) co_await nextFrame();
    ShowPage(page);
}

// A page that isn't open is left alone, without a sound. Otherwise the page below comes back to
// the top: closing NotEnoughCoins over BuildingMenu makes BuildingMenu current again.
void UIHandler::HidePage(PAGE page) {
    if (std::erase(openPages_, page) == 0) return;
    SoundManager::Play(SOUND::SOUND_POP_UP);
    setPageActive(page, false);
    showTopPage();
}

void UIHandler::hideVillagePages() {
    // Walks over a copy, because HidePage erases from openPages_ during the loop.
    for (const PAGE page : std::vector(openPages_)) {
        if (!leadsAttackOn(page) && page != PAGE::UserPresentPopup) HidePage(page);
    }
}

void UIHandler::showTopPage() {
    currentPage = openPages_.empty() ? PAGE::None : openPages_.back();
    refreshUiActive();
    blackOutBg->setActive(currentPage != PAGE::None);
    // The background goes to the front first and the top page after it, which leaves the other
    // open pages behind the background.
    bringToFront(*blackOutBg);
    for (const Ref<Object>& page : pages) {
        if (page->name == enumName(currentPage)) bringToFront(*page);
    }
}

// isUiActive is a stored result, so this has to run again after a page, a waiting reward or the
// connection error changes. The check of instance lets it run before a handler exists.
void UIHandler::refreshUiActive() {
    const ConnectionErrorPopup* error = ConnectionErrorPopup::Existing();
    isUiActive = (instance && instance->currentPage != PAGE::None) || isOverlayWaiting() || (error && error->isShown());
}

void UIHandler::setPageActive(PAGE page, bool active) {
    for (const Ref<Object>& candidate : pages) {
        if (candidate->name == enumName(page)) candidate->setActive(active);
    }
}

void UIHandler::OnBackPressed() {
    if (!GameEngine::isInVillage() || !FtueManager::isFtueComplete()) return;
    // With no page open and input blocked, the lookup below finds no entry for None and the key
    // does nothing.
    if (currentPage == PAGE::None && Util::canTakeInput()) return PopupView::OpenExitDialogue();
    if (const auto closer = PageClosers.find(currentPage); closer != PageClosers.end()) closer->second();
}

void UIHandler::onPause(bool paused) {
    // Showing an advertisement can pause the app as well; the analytics session is then neither
    // closed nor updated.
    const bool tellAnalytics = CustomAnalytics::IsAnalyticsStarted && !AdsManager::isAdShowing;
    if (paused) {
        pausedMilli = Util::getCurrentMillis();
        isInPause = true;
        if (tellAnalytics) CustomAnalytics::Instance().CloseSessionMiddle();
        return;
    }
    if (tellAnalytics) CustomAnalytics::Instance().addHttpRequest(ANALYTICS_STATE::UPDATE_GENERAL_PARAMETERS);
    HttpRequestHandler& requests = HttpRequestHandler::Instance();
    // The time is asked for only when no other request is running and no content is loading. In
    // that case isInPause stays true beyond this method; otherwise it is cleared at once.
    if (requests.CurrentState() == HTTP_STATE::NONE && !LoadAssetBundle::Instance().loadingContent) {
        requests.addHttpRequest(HTTP_STATE::GET_TIME);
    } else {
        isInPause = false;
    }
}

void UIHandler::CustomOnApplicationQuit() {
    // The village's last save goes first, so that the next start finds what the player saw.
    LateSave::Instance().leave([] { CustomAnalytics::Instance().CloseSession(); });
}

// The flag is read again after the leaving work has been started, so the answer is already true if
// it was set meanwhile. Once it is set, a further call skips that work.
bool UIHandler::wantsToQuit() {
    if (!isWantsToQuit) CustomOnApplicationQuit();
    return isWantsToQuit;
}

void UIHandler::ClampToWindow(Object& panel) const {
    const Vec2 half = panel.size() / 2.0f;
    const Vec2 least = rect->rect().min - panel.rect().min - half;
    const Vec2 most = rect->rect().max - panel.rect().max - half;
    panel.setLocalPosition(glm::clamp(panel.localPosition(), least, most));
}

}  // namespace zephrun
