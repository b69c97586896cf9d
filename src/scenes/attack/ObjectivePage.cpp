/*
 * Builds the page that presents the objective before an attack: a title, a row of target cards, a
 * text for raids and a line for the multiplier. ObjectiveHandler receives the widgets and the
 * three points for the panel's travel, while Daylight clears the shared backdrop as long as the
 * page is enabled.
 */
#include "attack/objective/ObjectiveHandler.h"
#include "core/mainscreen/PAGE.h"
#include "core/mainscreen/UIHandler.h"
#include "platform/motion/TweenAnimation.h"
#include "scenes/attack/AttackScene.h"
#include "scenes/shared/BuildingCard.h"
#include "village/build/BuildingDetailHandler.h"
#include "widgets/Lists.h"

namespace zephrun {

namespace {

/// The clouds frame this page, and would turn grey under the backdrop of the others.
class Daylight : public Component {
public:
    // Set after the component has been added, which is why shade checks it for null.
    Ref<UIHandler> ui;

protected:
    void onEnable() override { shade(Colors::Clear); }
    // The backdrop is shared with other pages, so its usual dimness has to be put back here.
    void onDisable() override { shade(Theme::Dim); }

private:
    void shade(Color color) const {
        if (ui && ui->blackOutBg) ui->blackOutBg->get<Backdrop>()->color = color;
    }
};

void addTitle(Object& panel, ObjectiveHandler& page) {
    page.normalTitleBg = sprite("ui/ribbon");
    page.raidTitleBg = sprite("ui/button-gold");
    page.TitleObject = box(panel, "Title", at(Anchor::Top, {0, -4}, {440, 92}));
    // The title starts invisible at scale 0 and has to be scaled up before it can be seen.
    page.TitleObject->setScale(0);
    page.titleBg = emptyPicture(*page.TitleObject, filling());
    Object& ribbon = page.titleBg->object();
    page.titleText = label(ribbon, at({0, 7}, {300, 58}), 46);
    // It rocks with suspense until the first card is turned over.
    page.titleTextTwin = ribbon.add<TweenAnimation>().add("ObjectiveTitle", [&ribbon] {
        // The sine passes through three full swings of 4 degrees either way and ends at 0, so the
        // ribbon finishes upright and can start again without a jump.
        return tweenValue(ribbon, 0, 6 * Pi, 1.2s, [&ribbon](float swing) { ribbon.setRotation(4 * std::sin(swing)); });
    });
}

}  // namespace

void buildObjectivePage(const MapScene& scene) {
    Object& root = scene.addPage(PAGE::ObjectiveMenu);
    auto& page = root.add<ObjectiveHandler>();
    root.add<Daylight>().ui = scene.ui;
    // With the panel's middle 360 above the screen, its lower edge is 100 clear, enough for the
    // multiplier line that hangs 78 below it.
    page.startPostion = box(root, "Start", at(Anchor::Top, {0, 360}, {0, 0}));
    page.stopPostion = box(root, "Stop", at({0, 0}, {0, 0}));
    page.endPostion = box(root, "End", at(Anchor::Bottom, {0, -380}, {0, 0}));

    Object& panel = popupPanel(root, {860, 520});
    page.panel = panel;
    addTitle(panel, page);
    Object& cards = row(panel, at({0, 72}, {800, 235}), 24).object();
    page.cardRow = cards;
    for (int i = 0; i < ObjectiveHandler::MostTargets; ++i) {
        page.detailsHandler.push_back(buildingCard(cards, CardUse::Objective));
    }

    page.raidtext = label(darkWell(panel, at(Anchor::Bottom, {0, 116}, {790, 164})), filling(10), 29);
    // This is the text's own object, so hiding it leaves the well behind it in place.
    page.raidObject = page.raidtext->object();
    page.raidtext->style.wrap = true;
    page.raidtext->style.sizeTagScale = 0.85f;
    page.multiplierText = withIcons(label(panel, at(Anchor::Bottom, {0, -42}, {700, 72}), 29));
    page.multiplierText->gradient = Theme::GoldText;
}

}  // namespace zephrun
