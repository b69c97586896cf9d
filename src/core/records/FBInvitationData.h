/*
 * Holds who sent an invitation, with name and picture, and of which kind it is. Setters take their
 * strings by value and move them in, and check nothing.
 */
#pragma once

#include <cstdint>
#include <string>

namespace zephrun {

/// An invitation that brought the player into the game.
class FBInvitationData {
public:
    // The kind is free text: a new object's is empty and matches neither constant.
    static inline const std::string Type_App_Invite = "AppInvite";
    static inline const std::string Type_Return_Gift = "ReturnGift";

    const std::string& Name() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    const std::string& Type() const { return type; }
    void setType(std::string value) { type = std::move(value); }
    const std::string& PicUrl() const { return picUrl; }
    void setPicUrl(std::string value) { picUrl = std::move(value); }
    int Avtar() const { return avtarId; }
    // A plain number here, not an AVTAR_ID; unset, it equals AVTAR_0.
    void setAvtar(int value) { avtarId = value; }
    int64_t FromUserId() const { return fromUserId; }
    void setFromUserId(int64_t value) { fromUserId = value; }
    const std::string& Fb_Id() const { return fbId; }
    void setFb_Id(std::string value) { fbId = std::move(value); }

private:
    std::string fbId;
    int64_t fromUserId = 0;
    std::string picUrl;
    std::string type;
    std::string name;
    int avtarId = 0;
};

}  // namespace zephrun
