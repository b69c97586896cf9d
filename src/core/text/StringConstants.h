#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/text/LocalisedTexts.h"

namespace zephrun {

/// Every text that the screens show or compose, read by name: `StringConstants::Attack`.
class StringConstants {
public:
    /// A localised text, its key in the localisation table and its English default.
    struct Entry {
        std::string_view key;
        std::string* text;
        std::string_view english;
    };

    // The same in every language. "Coins", "Energies" and "star" also stand for inline pictures.
    static inline const std::string Lvl = "Lvl";
    static inline const std::string NotificationGift_tittle = "Zephrun";
    static inline const std::string InviteMessege = "has accepted your invite! Please collect your gift.";
    static inline const std::string NotificationGift_msg = "has sent you gift!";
    static inline const std::string Tapjoy_offers = "Tapjoy offers";
    static inline const std::string Coins = "Coins";
    static inline const std::string Energies = "Energies";
    static inline const std::string star = "star";
    static inline const std::string Space = " ";
    static inline const std::string Guest_Non_Loclaised = "Guest";

    // Markup templates; the part in brackets is replaced by the value.
    static inline const std::string hrefStart = "<a href=(url)>";
    static inline const std::string hrefEnd = "</a>";
    static inline const std::string sizeStart = "<size=(color)>";
    static inline const std::string sizeEnd = "</size>";
    static inline const std::string COlorStart = "<color=(color)>";
    static inline const std::string COlorEnd = "</color>";

    /// The address of the privacy-policy page; complete once setPolicyHost has been called.
    static std::string policyUrl;

    // The localised texts of LocalisedTexts.h; English until the first reloadText.
#define ZEPHRUN_DECLARE_TEXT(field, english) static std::string field;
    ZEPHRUN_LOCALISED_TEXTS(ZEPHRUN_DECLARE_TEXT)
#undef ZEPHRUN_DECLARE_TEXT

    /// Re-reads the localised texts in the table's current language. A text that the language lacks takes its
    /// English default, and a language that the table lacks changes none; either throws LocalizationTable::MissingText
    /// once every text has been dealt with.
    static void reloadText();
    /// The localised texts, in the order in which they are re-read.
    static std::span<const Entry> localisedTexts();
    /// Points policyUrl at the back end of the settings, such as "https://example.org".
    static void setPolicyHost(std::string_view host);
    /// "Village_7" for level 7.
    static std::string getVillageString(int levelId);
};

}  // namespace zephrun
