#pragma once

#include <map>

#include "rounds/ProxiedGame.h"
#include "rounds/Rival.h"

namespace rounds {

/// A player without sense, on a bad line, among other players. The one thing it never does is to quit.
class Monkey {
public:
    Monkey(ProxiedGame& stage, Dice& dice, int level, bool tellsMoves);

    void makeMove();
    /// Lets go of the screen, and mends the line.
    void rest();

private:
    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void hold();
    void dragAnywhere();
    void dragPiece();
    void turnWheel();
    void pressBack();
    void typeSomething();
    void signIn();
    void goAway();
    void idle();
    void changeLag();
    void spoilRequest();
    void beAttacked();
    void getGifts();

    Vec2 anywhere();
    void press(Vec2 pixel);
    void release();
    void dragTo(Vec2 from, Vec2 to);
    void letRivalAct(const std::function<void(Rival&)>& act);
    void deliverPushMessages();
    void tell(const std::string& what) const;

    Driver& game_;
    FaultProxy& proxy_;
    Dice& dice_;
    bool tellsMoves_;
    std::string pushUrl_;
    FaultProxy pushProxy_{pushUrl_};
    Rival ada_, bob_;
    std::map<std::string, int> taps_;
    int64_t lastMessage_ = 0;
};

}  // namespace rounds
