#pragma once
// The advertising controller: one banner shown from the start of the run until
// a level loads, and an interstitial loaded ahead and shown on request. One
// controller lives for the whole run, reachable through `instance`.
#include <string>

#include "engine/ads/Ads.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

class admobcontroler : public engine::Behaviour {
    TI_BEHAVIOUR(admobcontroler)

    static admobcontroler* instance;

    // Status flags; nothing in the game reads them.
    bool Intersisialisloaded = false;
    bool Intersisialisclosed = false;

    ~admobcontroler() override;
    void describe(engine::Fields& f) override;
    void onLoad() override;
    void onStart() override;

    void RequestBanner();
    void ShowBanner();
    void dimiisBanner();
    void MakeNewAdmobAd();
    void showIntersisial();
    // The closed notification of the interstitial; both arguments are ignored.
    void Intesisal_OnAdClosed(engine::Ads::Handle sender, const void* args);

    const std::string& bannerUnit() const { return bannarid; }
    const std::string& interstitialUnit() const { return intersianalid; }

private:
    // Unit identifiers issued by the network: settings, read once when the
    // controller loads and never changed.
    std::string bannarid;
    std::string intersianalid;

    engine::Ads::Handle bannerView = 0;
    engine::AdRequest request;
    engine::Ads::Handle interstitial = 0;
};

// Makes the run's controller, kept across scene loads, before the first scene
// is built; adds the adverts' visibility to the trace.
void makeAdController(engine::Engine& engine);
