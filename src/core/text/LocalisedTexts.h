#pragma once

// clang-format off
/// Every localised text as ROW(field, English default), in the order in which they are re-read.
/// A macro, because each row must give both a member of StringConstants and that member's key.
#define ZEPHRUN_LOCALISED_TEXTS(ROW) \
    ROW(Defence, "Defence") \
    ROW(Power, "Power") \
    ROW(Extra_Time, "Extra Time") \
    ROW(Lightning_strike, "Lightning Strike") \
    ROW(Tornado_Rush, "Tornado Rush") \
    ROW(Reveal_Chest, "Reveal Chest") \
    ROW(CHASING_BALLONS, "Chasing Ballon") \
    ROW(EMPTY_CHEST, "Empty Chest") \
    ROW(FLYING_CHOPPER, "Chopper") \
    ROW(IMMIDIET_BOMBING, "Immidiet Bomb") \
    ROW(NON_CROSSABBLE_WALLS, "Non Crossable Wall") \
    ROW(Get, "Get") \
    ROW(free, "free") \
    ROW(Coins_Localised, "Coins") \
    ROW(Energies_Localised, "Energies") \
    ROW(Energy_Localised, "Energy") \
    ROW(Maintainance, "Maintainance") \
    ROW(MaintainceMessege, "<color=red>Server Under Maintainance.</color>") \
    ROW(MaintainceMessege_1, "Please try after some time.") \
    ROW(Blocked, "Blocked") \
    ROW(BlockedMessege, "<color=red>Your Account has been blocked.</color>\nContact support team to continue play.") \
    ROW(BlockedMessege_1, "Contact support team to continue play.") \
    ROW(USER_ALREAY_EXIST, "User already Exist!") \
    ROW(USER_ALREAY_MESSEGE, "Would you like to restore previous data?") \
    ROW(villageShopText, "Village Shop") \
    ROW(giftsTextText, "Gifts") \
    ROW(attackLogsText, "Attack Logs") \
    ROW(inviteFriendText, "Invite Friends") \
    ROW(dailyBonusText, "Daily Bonus") \
    ROW(mapText, "Map") \
    ROW(achivementsText, "Achievements") \
    ROW(leaderboardsText, "Leaderboards") \
    ROW(settingsText, "Settings") \
    ROW(Sound, "Sound") \
    ROW(Music, "Music") \
    ROW(General, "General") \
    ROW(Notification, "Notification") \
    ROW(Language, "Language") \
    ROW(English, "English") \
    ROW(Like, "Like") \
    ROW(Like_msg, "Enjoying Zephrun?") \
    ROW(Tutorial, "Tutorial") \
    ROW(Time_left, "Time left :") \
    ROW(TimerHelp, "Watch the clock! Complete your objective before the time runs out.") \
    ROW(Annonymous, "Annonymous") \
    ROW(Edit_Profile, "Edit Profile") \
    ROW(Choose_profile_image, "Choose profile image") \
    ROW(Cancel, "Cancel") \
    ROW(char_limit_text, "(max 10 characters.)") \
    ROW(AreyouSure, "Are you sure?") \
    ROW(Guests_Cant_play, "Guests can't play") \
    ROW(Connect_with_facebook_messege, "Sign in to keep your village safe and play with your friends.") \
    ROW(with_firends, "with friends.") \
    ROW(Connect, "Connect") \
    ROW(Guest, "Guest") \
    ROW(conditionalMessege, "*We will not post on your behalf") \
    ROW(privacyText, "By Continuing i agree that Kelpo may store data and process my data in accordance with the") \
    ROW(privacyPolicy, "Privacy Policy") \
    ROW(User, "User") \
    ROW(Full, "Full") \
    ROW(in_, "in :") \
    ROW(Invite_Accepted, "Invite Accepted") \
    ROW(Level_up, "Level Up!!") \
    ROW(Level_up_msg, "You reached Next level.") \
    ROW(ConnectionError, "Connection Error") \
    ROW(ConnectionErrorMsg, "Please check your internet Connection and try again") \
    ROW(Congratulations, "Congratulations!!") \
    ROW(Tap_To_Collect, "Tap to collect") \
    ROW(Gift_Text, "Zephrun has gifted you!") \
    ROW(Gift, "Gift") \
    ROW(Collect, "Collect") \
    ROW(Collect_and_send_all, "Collect & send all") \
    ROW(Daily_energies_Sent, "Daily energies sent") \
    ROW(Daily_coins_Sent, "Daily coins sent") \
    ROW(Send, "Send") \
    ROW(Sent_you, "Sent you") \
    ROW(CAN_NOT_REACH, "Could not connect to server!! retry again") \
    ROW(Objective, "Objective") \
    ROW(Objective_Complete, "Objective Completed") \
    ROW(Raid_Completed, "Raid Completed") \
    ROW(Time_up, "Time Up!!") \
    ROW(Perfect_Raid, "Perfect Raid") \
    ROW(Bonus, "Bonus") \
    ROW(BET, "BET") \
    ROW(Avilable, "Avilable") \
    ROW(Not_Available, "Not Available") \
    ROW(ALL_WINS, "ALL WINS") \
    ROW(ALL_WINS_WILL_BE, "ALL WINS WILL BE") \
    ROW(No_Coins, "NO COINS") \
    ROW(Buy, "Buy") \
    ROW(Max, "Max") \
    ROW(Max_reached, "Max reached") \
    ROW(Complete, "Complete!") \
    ROW(Repair, "Repair") \
    ROW(Revenge, "Revenge") \
    ROW(would_you_like_take_revenge, "Would you like to take revenge?") \
    ROW(Raided, "Raided") \
    ROW(Remaing_Time, "Remaing Time") \
    ROW(You_attacked, "You attacked") \
    ROW(You_got_raid_messege, "Steal opponenets money as much as you can!") \
    ROW(Attack, "Attack") \
    ROW(Raid, "Raid") \
    ROW(You_Raided, "You raided") \
    ROW(You_Stole, "You stole") \
    ROW(You_Earned, "You earned") \
    ROW(Village_and_won, "Village and won") \
    ROW(OK, "OK") \
    ROW(Edit, "Edit") \
    ROW(Retry, "Retry") \
    ROW(BRAG, "BRAG") \
    ROW(Watch, "Watch") \
    ROW(Watch_Video, "Watch Video") \
    ROW(No, "No") \
    ROW(Yes, "Yes") \
    ROW(Keep_playing, "Keep Playing") \
    ROW(Out_of_Coins, "Out Of Coins?") \
    ROW(Or, "Or") \
    ROW(wait, "wait") \
    ROW(for_, "for") \
    ROW(Invite_Hint, "You'll get reward after your friend has joined.") \
    ROW(Invite_firends_and_get, "Invite firends and get") \
    ROW(energies_for_each_firend, "energies for each firend") \
    ROW(that_joins, "that joins!") \
    ROW(INVITE, "INVITE") \
    ROW(Need_more_energy, "Need more energy?") \
    ROW(Not_Enough_Coins, "Not Enought Coins") \
    ROW(Dont_have_enough_coins_to_continue, "Don't have enough coins to continue") \
    ROW(Shop, "Shop") \
    ROW(Watch_Video_msg, "Watch video and get") \
    ROW(Extra, "Extra") \
    ROW(time, "time") \
    ROW(attacked_your_Village, "attacked your Village") \
    ROW(attacked, "attacked") \
    ROW(Village, "village") \
    ROW(raided_your_Village, "raided your Village") \
    ROW(raided, "raided") \
    ROW(and_stole, "and stole") \
    ROW(stole, "stole") \
    ROW(from_you, "from you") \
    ROW(opponents, "opponent's") \
    ROW(Next_Spin_in, "Next spin available in : ") \
    ROW(purhaseHint, "Any purchase made will remove ads.") \
    ROW(French, "French") \
    ROW(Spanish, "Spanish") \
    ROW(Germany, "German") \
    ROW(Bhasha, "Bahasa") \
    ROW(Menu, "Menu") \
    ROW(Buildings, "Buildings") \
    ROW(Spin, "Spin") \
    ROW(Use, "Use") \
    ROW(Country, "Country") \
    ROW(Global, "Global") \
    ROW(Tesla, "Tesla") \
    ROW(Maximize_tornado_strength, "Maximizes tornado strength!") \
    ROW(Confirm, "Confirm") \
    ROW(Bet_is_On, "Bet is On") \
    ROW(Bet_is_Off, "Bet is Off") \
    ROW(Vibration, "Vibration") \
    ROW(Nobody_has_attacked, "No one attacked your village.") \
    ROW(Out_of_Gifts, "Out Of Gifts?") \
    ROW(from_next_opponent, "from next opponent") \
    ROW(will_be_on, "Bet'll be on from next opp.") \
    ROW(Exit, "Quit") \
    ROW(Exit_Messege, " Are you sure!! You would like to quit the game") \
    ROW(WelcomeText, "Welcome to Zephrun!!") \
    ROW(WelcomeText1, "Let's learn how to steer your tornado.") \
    ROW(ClockwiseText, "Left alone, your tornado circles clockwise. Watch it go!") \
    ROW(AntiClockwiseText, "Press and hold the button to make it circle the other way.") \
    ROW(AntiClockwiseText1, "Hold the touch long enough to rotate a full circle in reverse direction.") \
    ROW(varyTaphelp, "Hold and release in turn to steer the tornado along the path.") \
    ROW(giveItatry, "Give it a try!") \
    ROW(steerhelpOver, "Now you know how to steer.") \
    ROW(steerhelpOver1, "Time to stir things up!") \
    ROW(pickUpAllTreesHelp, "Your tornado grows with everything it picks up.") \
    ROW(pickUpAllTreesHelp1, "Sweep up all the trees!") \
    ROW(pickUpAllBuildingHelp, "Your tornado is stronger now. Go for the buildings!") \
    ROW(buildingHealthHelp, "Buildings take a while to break.") \
    ROW(buildingHealthHelp1, "Keep hitting them until their health runs out!") \
    ROW(Good_Job, " Good Job!!") \
    ROW(ingamehelpOverText, "You have mastered the tornado!") \
    ROW(ingamehelpOverText1, "Now let's visit your own village.") \
    ROW(villageHelp, "This is your village.") \
    ROW(villageHelp1, "Tap the build button to get started.") \
    ROW(buildingPlantHelp, "Spend your coins on your first building.") \
    ROW(plantBuildingHelp, "Drag the building to a free spot, then tap the tick.") \
    ROW(starHelp, "Each building you plant will give you 1 star.") \
    ROW(starHelp1, "Collect 25 stars to progress through next level") \
    ROW(attackHelpString, "Need more coins? Attack another village!") \
    ROW(Please_wait, "Please Wait....") \
    ROW(Tap_and_hold, "Tap and hold") \
    ROW(Watch_For, "Watch for") \
    ROW(Connect_With_facebook, "Connect with Facebook") \
    ROW(Play_With_your_Friends, "Play with your friends.") \
    ROW(You_got_raid, "You got a raid!") \
    ROW(tressure_Help, "Break open the chests to steal your opponent's coins.") \
    ROW(tressure_Help1, "Treasure is in any of 4 chests out of 5 , Goodluck!") \
    ROW(Ads_Title, "No Ads!!") \
    ROW(Ads_Messege, "Ads not available to show, Please try again later.") \
    ROW(Release_touch, "Release touch to move tornado in clockwise direction.") \
    ROW(Touch_screen, "Touch screen to reverse direction of tornado rotation.") \
    ROW(Objctive, "Destroy these buildings to earn coins.") \
    ROW(You_got_Attack, "You got an attack!") \
    ROW(Attack_ObjectiveMessege, "Destroy the objective buildings to complete the objective") \
    ROW(Welldone, "Well done!!") \
    ROW(MapsCompletedMessege, "Completed all the maps available. More maps coming soon.") \
    ROW(Rate_Us, "Rate us") \
    ROW(RateUs_Messege, "Hope you are enjoying the game. Please rate us to deliver you even better games. Thank you!") \
    ROW(Later, "Later") \
    ROW(Rate_us_Title, "Like this game?") \
    ROW(Next_Opponent, "Next Opponent") \
    ROW(Refresh, "Refresh") \
    ROW(Update, "Update") \
    ROW(ForceUpdateMessege, "A new version is available.") \
    ROW(ForceUpdateMessege1, "Please update before continueing.") \
    ROW(ForceUpdateMessege2, "Update now? (Tap cancel to exit game)")
// clang-format on
