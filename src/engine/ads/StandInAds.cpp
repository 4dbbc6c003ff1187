#include <map>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"

namespace engine {

namespace {

constexpr double kReadySeconds = 0.5;  // from a load to an advert that can be shown
constexpr int kHudOrder = 1000;        // above everything the game draws

// The local stand-in for the advertising network, which a desktop does not
// have. It draws its adverts as HUD objects of its own that say they are
// stand-ins; a real network client replaces it on a phone. Loads become ready
// a moment later on the unscaled clock, or never when the settings make them fail.
class StandInAds : public Ads {
public:
    explicit StandInAds(Engine& e) : engine_(e), failLoads_(AdSettings::read(e.options().dataDir, e.options().assetDir).failLoads) {}

    Handle createBanner(const std::string&, int width, int height, Position pos) override {
        Handle h = ++next_;
        Ad& ad = ads_[h];
        ad.banner = true;
        ad.view = hudObject("AdBanner", {(kScreenWidth - width) / 2.0f, pos == Position::Top ? 0.0f : float(kScreenHeight - height),
                                         float(width), float(height)},
                            "sprites/ads/banner.svg", "Stand-in banner advert (no network)", 14);
        return h;
    }
    void loadBanner(Handle h, const AdRequest&) override { load(h); }
    void showBanner(Handle h) override { setWanted(h, true); }
    void hideBanner(Handle h) override { setWanted(h, false); }

    Handle createInterstitial(const std::string&) override {
        Handle h = ++next_;
        Ad& ad = ads_[h];
        ad.view = hudObject("AdInterstitial", {0, 0, float(kScreenWidth), float(kScreenHeight)}, "sprites/ads/interstitial.svg",
                            "Stand-in interstitial advert (no network)", 28);
        ad.view->hud->order = kHudOrder + 10;  // a full-screen advert covers the banner too
        // The picture draws its own close mark; the button is the area over it.
        Object* close = engine_.createObject("AdClose", ad.view.get());
        close->hud = std::make_unique<HudElement>();
        close->hud->rect = {718, 34, 48, 48};
        close->hud->order = kHudOrder + 11;
        close->hud->button = HudButton{};
        close->hud->button->action = [this, h] { closeByPlayer(h); };
        return h;
    }
    void onClosed(Handle h, std::function<void()> f) override {
        if (auto* ad = find(h)) ad->closed = std::move(f);
    }
    void loadInterstitial(Handle h, const AdRequest&) override { load(h); }
    // An advert that is not ready yet (or failed) shows nothing.
    void showInterstitial(Handle h) override {
        if (auto* ad = find(h); ad && ad->ready) setWanted(h, true);
    }
    void destroyInterstitial(Handle h) override {
        auto it = ads_.find(h);
        if (it == ads_.end()) return;
        if (Object* v = it->second.view.get()) engine_.destroy(v);
        ads_.erase(it);
    }

    void poll() override {
        clock_ += engine_.unscaledDeltaTime();
        for (auto& [h, ad] : ads_)
            if (ad.loading && clock_ >= ad.readyAt) {
                ad.loading = false;
                ad.ready = true;
                applyView(ad);
            }
        // Delivered here, on the game thread during a frame; a handler may
        // destroy and create adverts, so take the queue first.
        std::vector<Handle> due;
        due.swap(closedQueue_);
        for (Handle h : due)
            if (auto* ad = find(h); ad && ad->closed) {
                auto handler = ad->closed;
                handler();
            }
    }

    Object* covering() const override {
        for (auto& [h, ad] : ads_)
            if (!ad.banner && ad.view && ad.view->activeSelf()) return ad.view.get();
        return nullptr;
    }
    void back() override {
        for (auto& [h, ad] : ads_)
            if (!ad.banner && ad.view && ad.view->activeSelf()) {
                closeByPlayer(h);
                return;
            }
    }

    Shown shown() const override {
        Shown s;
        for (auto& [h, ad] : ads_) {
            bool visible = ad.view && ad.view->activeSelf();
            (ad.banner ? s.banner : s.interstitial) |= visible;
        }
        return s;
    }

private:
    struct Ad {
        ObjectRef view;
        bool banner = false;
        bool loading = false, ready = false, wanted = false;
        double readyAt = 0;
        std::function<void()> closed;
    };

    Ad* find(Handle h) {
        auto it = ads_.find(h);
        return it == ads_.end() ? nullptr : &it->second;
    }

    // A hidden HUD object of the stand-in's own, kept across scene loads.
    Object* hudObject(const std::string& name, Rect rect, const std::string& image, const std::string& text, int size) {
        Object* o = engine_.createObject(name);
        o->hud = std::make_unique<HudElement>();
        o->hud->rect = rect;
        o->hud->order = kHudOrder;
        o->hud->image = HudImage{image, {}, 1};
        HudText t;
        t.text = text;
        t.fontSize = size;
        t.align = HudText::Align::Center;
        t.color = {0.1f, 0.1f, 0.1f, 1};
        o->hud->text = t;
        o->setActive(false);
        engine_.keepOnLoad(o);
        return o;
    }

    void load(Handle h) {
        Ad* ad = find(h);
        if (!ad || failLoads_) return;  // a failed load stays empty for good
        ad->loading = true;
        ad->ready = false;
        ad->readyAt = clock_ + kReadySeconds;
    }

    void setWanted(Handle h, bool on) {
        if (Ad* ad = find(h)) {
            ad->wanted = on;
            applyView(*ad);
        }
    }

    static void applyView(Ad& ad) {
        if (ad.view) ad.view->setActive(ad.wanted && ad.ready);
    }

    void closeByPlayer(Handle h) {
        Ad* ad = find(h);
        if (!ad || !ad->wanted) return;
        ad->wanted = false;
        applyView(*ad);
        closedQueue_.push_back(h);
    }

    Engine& engine_;
    bool failLoads_;
    Handle next_ = 0;
    double clock_ = 0;  // unscaled seconds of the frames seen
    std::map<Handle, Ad> ads_;
    std::vector<Handle> closedQueue_;
};

}  // namespace

std::unique_ptr<Ads> makeStandInAds(Engine& engine) { return std::make_unique<StandInAds>(engine); }

}  // namespace engine
