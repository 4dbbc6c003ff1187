#include "engine/Ads.h"

#include <map>

#include "engine/Engine.h"

namespace engine {

namespace {
// Stand-in: keeps the ads' states so the game and its tests can see them.
// A real network client replaces it on a phone.
class StandInAds : public Ads {
public:
    explicit StandInAds(Engine& e) : engine_(e) {}
    Handle createBanner(const std::string&, int, int, Position) override { return ++next_; }
    void loadBanner(Handle, const AdRequest&) override {}
    void showBanner(Handle) override {}
    void hideBanner(Handle) override {}
    Handle createInterstitial(const std::string&) override { return ++next_; }
    void onClosed(Handle h, std::function<void()> f) override { closed_[h] = std::move(f); }
    void loadInterstitial(Handle, const AdRequest&) override {}
    void showInterstitial(Handle) override {}
    void destroyInterstitial(Handle h) override { closed_.erase(h); }

private:
    Engine& engine_;
    Handle next_ = 0;
    std::map<Handle, std::function<void()>> closed_;
};
}  // namespace

std::unique_ptr<Ads> makeStandInAds(Engine& engine) { return std::make_unique<StandInAds>(engine); }

}  // namespace engine
