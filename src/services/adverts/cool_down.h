#pragma once

#include "engine/component.h"

namespace koz {

class MyFireBaseAction;
class MyGoogleAds;
struct CoolDownStatics;

// Guards the lobby's "RewardedAdsButton": it works once an advert is loaded and the cool-down since the last
// one has run out, or sooner for a player who is too poor to play. It sits on the lobby's "Main Camera".
class CheckAdsTimer : public Component {
public:
    CheckAdsTimer(Object& object, MyFireBaseAction& gateway, MyGoogleAds& adverts);

    // Refreshes the button. The room service's connection calls it with false.
    void Ready(bool just_watched);
    // Ends the cool-down if it is over, and otherwise looks again when it will be.
    void CheckStartedTime();
    // The cool-down has this many minutes to go.
    void WaitMinutes(qint64 minutes);
    // Ends the cool-down.
    void EnableScr();
    void EnableScrButton();
    // Starts a cool-down.
    void DisableInter();

private:
    void Awake() override;
    void Start() override;
    Routine EnableWhenLoaded();
    void SetClickable(bool clickable) const;
    void ShowInfo() const;

    MyFireBaseAction& gateway_;
    MyGoogleAds& adverts_;
    CoolDownStatics& state_;
    RoutineHandle waiting_;
};

}  // namespace koz
