#pragma once
// The advertising controller: one banner shown from the start of the run until
// a level loads, and an interstitial loaded ahead and shown on request.
#include <string>

#include "engine/Ads.h"
#include "engine/Behaviour.h"

class admobcontroler : public engine::Behaviour {
    TI_BEHAVIOUR(admobcontroler)

    static admobcontroler* instance;

    bool Intersisialisloaded = false;
    bool Intersisialisclosed = false;

    void dimiisBanner();
    void showIntersisial();
};
