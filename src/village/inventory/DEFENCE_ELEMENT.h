#pragma once

#include "core/base/Runtime.h"
#include "village/inventory/DEFENCE_STATE.h"
#include "village/inventory/DEFENCE_TYPE.h"

namespace zephrun {

/// One defence that a player owns. The inventory and the object on the map share the record.
class DEFENCE_ELEMENT {
public:
    static constexpr int Unflipped = 14, Flipped = 15;

    DEFENCE_ELEMENT() = default;
    DEFENCE_ELEMENT(DEFENCE_TYPE _type, DEFENCE_STATE _state) : type(_type), state(_state) {}
    virtual ~DEFENCE_ELEMENT() = default;

    /// A timed or a single-use record, as the kind needs.
    static std::shared_ptr<DEFENCE_ELEMENT> create(DEFENCE_TYPE type,
                                                   DEFENCE_STATE state = DEFENCE_STATE::DEFENCE_AVAILABLE);

    DEFENCE_TYPE DefenceType() const { return type; }
    DEFENCE_STATE DefenceState() const { return state; }
    void setDefenceState(DEFENCE_STATE value) { state = value; }
    /// -1 until the inventory gives it one.
    int64_t Id() const { return id; }
    void setId(int64_t value) { id = value; }
    int FlipID() const { return flipId; }
    void setFlipID(int value) { flipId = value; }

    virtual int Row() const { return 1; }
    virtual int Col() const { return 1; }
    /// In milliseconds of the game clock.
    virtual int64_t StartTime() const { return 1; }
    /// With `isSetTime` a timed record's hours start now.
    virtual void setPostion(int /*row*/, int /*col*/, int /*sizeX*/, int /*sizeY*/, bool /*isSetTime*/) {}
    virtual Json getJson() const;
    virtual void setJson(const Json& json);
    /// Undoes a purchase that was not confirmed.
    virtual void returnToStock() { state = DEFENCE_STATE::DEFENCE_AVAILABLE; }

private:
    DEFENCE_TYPE type = DEFENCE_TYPE::IMMIDIET_BOMBING;
    DEFENCE_STATE state = DEFENCE_STATE::DEFENCE_AVAILABLE;
    int64_t id = -1;
    int flipId = Unflipped;
};

}  // namespace zephrun
