#include "menus/admobcontroler.h"

#include <memory>

admobcontroler* admobcontroler::instance = nullptr;

admobcontroler::~admobcontroler() {
    if (instance == this) instance = nullptr;
}

void admobcontroler::describe(engine::Fields& f) {
    f.method("RequestBanner", [this] { RequestBanner(); });
    f.method("ShowBanner", [this] { ShowBanner(); });
    f.method("dimiisBanner", [this] { dimiisBanner(); });
    f.method("MakeNewAdmobAd", [this] { MakeNewAdmobAd(); });
    f.method("showIntersisial", [this] { showIntersisial(); });
}

// A second controller (its scene loaded again) still asks for adverts of its
// own in the frame before it goes.
void admobcontroler::onLoad() {
    auto settings = engine::AdSettings::read(engine().options().dataDir, engine().options().assetDir);
    bannarid = settings.bannerId;
    intersianalid = settings.interstitialId;
    if (!instance) instance = this;
    else engine().destroy(&object());
    engine().keepOnLoad(&object());
    MakeNewAdmobAd();
    if (!bannerView) RequestBanner();
}

void admobcontroler::onStart() {
    if (!bannerView) RequestBanner();
}

void admobcontroler::RequestBanner() {
    auto& ads = engine().ads();
    bannerView = ads.createBanner(bannarid, 320, 50, engine::Ads::Position::Top);
    engine::AdRequest req = ads.buildRequest();
    ads.loadBanner(bannerView, req);
    ads.showBanner(bannerView);
}

// Does not show a hidden banner again: once a level has hidden it, it stays hidden.
void admobcontroler::ShowBanner() {
    if (!bannerView) RequestBanner();
}

void admobcontroler::dimiisBanner() {
    if (bannerView) engine().ads().hideBanner(bannerView);
}

void admobcontroler::MakeNewAdmobAd() {
    auto& ads = engine().ads();
    interstitial = ads.createInterstitial(intersianalid);
    // The notification may come after this controller has gone; the handle on
    // its object tells.
    engine::ObjectRef self(&object());
    ads.onClosed(interstitial, [this, self, h = interstitial] {
        if (self) Intesisal_OnAdClosed(h, nullptr);
    });
    request = ads.buildRequest();
    ads.loadInterstitial(interstitial, request);
}

// Not checked for being loaded: one that never loaded shows nothing.
void admobcontroler::showIntersisial() { engine().ads().showInterstitial(interstitial); }

void admobcontroler::Intesisal_OnAdClosed(engine::Ads::Handle, const void*) {
    if (interstitial) engine().ads().destroyInterstitial(interstitial);
    interstitial = 0;
    MakeNewAdmobAd();
    engine().log().line("the ad is closed");
    Intersisialisloaded = false;
    Intersisialisclosed = true;
}

void makeAdController(engine::Engine& engine) {
    engine::Object* o = engine.createObject("admobcontroler");
    engine.addBehaviour(*o, std::make_unique<admobcontroler>());
    engine.activate(*o);
    engine.addTraceHook([&engine](engine::TraceRow& r) {
        auto s = engine.ads().shown();
        r.add("banner", s.banner);
        r.add("interstitial", s.interstitial);
    });
}
