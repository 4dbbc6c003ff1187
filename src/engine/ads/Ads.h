#pragma once
// The advertising client: banners and interstitials with ad requests and a
// closed notification that arrives on the game thread during a frame.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class Object;

struct AdRequest {
    // An empty request: no keywords, test devices, birthday, gender,
    // child-directed tag or extras.
    bool empty = true;
};

class Ads {
public:
    using Handle = int;  // 0 = none
    enum class Position { Top, Bottom };
    virtual ~Ads() = default;

    virtual Handle createBanner(const std::string& unitId, int width, int height, Position pos) = 0;
    virtual void loadBanner(Handle banner, const AdRequest& request) = 0;
    virtual void showBanner(Handle banner) = 0;
    virtual void hideBanner(Handle banner) = 0;

    virtual Handle createInterstitial(const std::string& unitId) = 0;
    virtual void onClosed(Handle interstitial, std::function<void()> handler) = 0;
    virtual void loadInterstitial(Handle interstitial, const AdRequest& request) = 0;
    virtual void showInterstitial(Handle interstitial) = 0;
    virtual void destroyInterstitial(Handle interstitial) = 0;
    virtual AdRequest buildRequest() { return {}; }

    // Called by the engine once per frame, before the frame updates: delivers
    // queued notifications (a closed interstitial).
    virtual void poll() {}

    // The full-screen advert covering the game now, if any. It takes every
    // touch, click and key: only its own buttons act, and the back key
    // (Escape) closes it, as on a phone.
    virtual Object* covering() const { return nullptr; }
    virtual void back() {}

    // What the player sees of the adverts now, for traces and tests.
    struct Shown {
        bool banner = false;
        bool interstitial = false;
    };
    virtual Shown shown() const { return {}; }
};

// The advertising settings: the two unit identifiers issued by the network and,
// for the stand-in, whether every load fails. Each is taken from the first of:
// the environment (THREE_ISLES_BANNER_ID, THREE_ISLES_INTERSTITIAL_ID,
// THREE_ISLES_ADS_FAIL), the data folder's settings.cfg, the game's own
// assets/settings.cfg. The files hold "key = value" lines (banner_id,
// interstitial_id, ads_fail) and "#" comments.
struct AdSettings {
    std::string bannerId;
    std::string interstitialId;
    bool failLoads = false;
    static AdSettings read(const std::string& dataDir, const std::string& assetDir);
};

// The local stand-in for the advertising network (there is none on a desktop).
std::unique_ptr<Ads> makeStandInAds(Engine& engine);

}  // namespace engine
