#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class PAGE;

/// A page of the main screen whose panel pops in whenever the page is shown.
class PopupPage : public Component {
public:
    PAGE page{};
    /// The panel; none for a page that brings itself in.
    Ref<Object> child;

    /// The close button and the back key.
    virtual void close();

protected:
    /// Fills the page, before it pops in.
    virtual void onShow() = 0;
    virtual void onHide() {}

    void hide() const;
    static void setTexts(std::initializer_list<Ref<Text>> labels, const std::string& text);
    void onEnable() override;
    void onDisable() override;
};

/// Gives the page class T an event of its own, through which the back key closes it while it is shown.
template <class T, class Base = PopupPage>
class Closable : public Base {
public:
    static inline Event<> closeEvent;
    static void closeStatic() { closeEvent.raise(); }

protected:
    void onEnable() override {
        closeEvent.add(*this, [this] { this->close(); });
        Base::onEnable();
    }
    void onDisable() override {
        closeEvent.remove(*this);
        Base::onDisable();
    }
};

}  // namespace zephrun
