#pragma once

#include <array>
#include "platform/motion/Animator.h"
#include "widgets/Widgets.h"

namespace zephrun {

/// A darker well for a list, or for anything else that a panel sets apart.
Object& well(Object& parent, const Place& place);
/// A dark ground for words in white or in bright colours, which the cream of a panel would swallow.
Object& darkWell(Object& parent, const Place& place);
/// A list that fills a well; its `content` is the rows' parent.
ScrollList& listIn(Object& parent, std::string name = "List");
/// A light row, as wide as its list has room for.
Image& listRow(Object& content, std::string name, float height);

struct TabName {
    /// The control's name for the driver.
    std::string name;
    std::string_view icon;
};
struct Tabs {
    struct Tab {
        Ref<Object> object;
        /// The captions of the raised and of the sunken look.
        Ref<Text> selectedText, unselectedText;

        /// Hands the two captions to a component's fields.
        void captions(Ref<Text>& selected, Ref<Text>& unselected) const {
            selected = selectedText;
            unselected = unselectedText;
        }
    };
    /// Its integer parameter "State" is the number of the selected tab.
    Animator& animator;
    std::array<Tab, 2> tabs;
};
/// Two tabs that stand on the well's top edge.
Tabs tabsOn(Object& well, const std::array<TabName, 2>& names, std::function<void(int tab)> click);

}  // namespace zephrun
