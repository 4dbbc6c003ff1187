#pragma once
// The fixed grid of the game: three islands, nine places on each (levels 1-8
// and the boss as place 9), the names built from them, and the tags the
// scenes' objects carry. Every scene name, tag and price is read from here.
// Names are compared exactly, case included.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace grid {

inline constexpr int kIslandCount = 3;
inline constexpr int kPlaceCount = 9;  // per island
inline constexpr int kBossPlace = 9;

inline constexpr std::string_view kMenuScene = "Menu";

struct Island {
    int number;                    // 1..3
    std::string_view suffix;       // "", "B", "C": scenes, counters, open flags
    std::string_view lowerSuffix;  // "", "b", "c": lock object fields
    std::string_view mapScene;
    std::string_view bossScene;    // takes the island number, not the suffix
    std::string_view menuButton;   // field of the island menu
    std::string_view menuMethod;   // its click action
};

inline constexpr std::array<Island, kIslandCount> kIslands{{
    {1, "", "", "Levels", "Boss1", "Island1", "one"},
    {2, "B", "b", "LevelsB", "Boss2", "Island2", "Tow"},
    {3, "C", "c", "LevelsC", "Boss3", "Island3", "Three"},
}};

// A short name held by value, so that the whole grid is a compile-time table
// and a view of a name never outlives it.
class Name {
public:
    constexpr Name() = default;
    constexpr Name(std::initializer_list<std::string_view> parts) {
        for (std::string_view p : parts)
            for (char c : p) text_[size_++] = c;  // too long a name fails to compile
    }
    constexpr operator std::string_view() const { return {text_, size_}; }
    constexpr bool empty() const { return size_ == 0; }

private:
    char text_[15]{};
    std::size_t size_ = 0;
};

enum class BuyTrigger {
    None,     // not bought: level 1 is always open, the boss opens by itself
    Press,    // the "buy" button pressed this frame
    Release,  // the "buy" button released this frame
};

struct Place {
    int island = 0;  // 1..3
    int number = 0;  // 1..8 a level, 9 the boss
    Name scene;      // "Level5B", "Boss2"
    Name counter;    // ControlGame counter and save member: "level5B"
    Name openFlag;   // PlayerLevel flag: "L5B"; empty for level 1
    Name lockField;  // PlayerLevel lock object field: "L5bLock"; empty for level 1
    int price = 0;   // coins; 0 when not bought
    BuyTrigger buyOn = BuyTrigger::None;
};

namespace detail {

inline constexpr std::array<int, kPlaceCount + 1> kPrices{0, 0, 50, 80, 100, 150, 180, 180, 180, 0};

constexpr Place makePlace(const Island& home, int n) {
    const std::string_view digit{&"0123456789"[n], 1};
    Place p;
    p.island = home.number;
    p.number = n;
    p.scene = n == kBossPlace ? Name{home.bossScene} : Name{"Level", digit, home.suffix};
    p.counter = Name{"level", digit, home.suffix};
    if (n > 1) {
        p.openFlag = Name{"L", digit, home.suffix};
        p.lockField = Name{"L", digit, home.lowerSuffix, "Lock"};
    }
    p.price = kPrices[n];
    if (p.price > 0) p.buyOn = (n == 3 || n == 5) ? BuyTrigger::Release : BuyTrigger::Press;
    return p;
}

}  // namespace detail

// Island by island, places 1..9 on each: the order of the save's level members.
inline constexpr std::array<Place, kIslandCount * kPlaceCount> kPlaces = [] {
    std::array<Place, kIslandCount * kPlaceCount> places{};
    for (int i = 0; i < kIslandCount; ++i)
        for (int n = 1; n <= kPlaceCount; ++n) places[i * kPlaceCount + n - 1] = detail::makePlace(kIslands[i], n);
    return places;
}();

// island 1..3, number 1..9; throws std::out_of_range otherwise.
constexpr const Island& island(int number) { return kIslands.at(number - 1); }
constexpr const Place& place(int islandNumber, int number) {
    if (number < 1 || number > kPlaceCount) throw std::out_of_range("grid::place: no such place");
    return kPlaces.at((islandNumber - 1) * kPlaceCount + number - 1);
}

// The level and boss scenes in the order ReloadCurrentLevel compares them:
// the levels of islands 1, 2, 3, then the three boss scenes.
inline constexpr std::array<std::string_view, kIslandCount * kPlaceCount> kLevelScenes = [] {
    std::array<std::string_view, kIslandCount * kPlaceCount> scenes{};
    std::size_t k = 0;
    for (int i = 1; i <= kIslandCount; ++i)
        for (int n = 1; n < kBossPlace; ++n) scenes[k++] = place(i, n).scene;
    for (int i = 1; i <= kIslandCount; ++i) scenes[k++] = place(i, kBossPlace).scene;
    return scenes;
}();

// Tags of scene objects, exactly as the scenes spell them.
namespace tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view bullet = "bullet";
inline constexpr std::string_view hit = "hit";
inline constexpr std::string_view Rock = "Rock";
inline constexpr std::string_view CEnd = "CEnd";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Dimound = "Dimound";
inline constexpr std::string_view Gun = "Gun";
inline constexpr std::string_view fether = "fether";
inline constexpr std::string_view star = "star";
inline constexpr std::string_view steck = "steck";
inline constexpr std::string_view Spring = "Spring";
inline constexpr std::string_view Spike = "Spike";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view End = "End";
inline constexpr std::string_view EnemyStart = "EnemyStart";
inline constexpr std::string_view EnemyEnd = "EnemyEnd";
inline constexpr std::string_view Gatee = "Gatee";
inline constexpr std::string_view text = "text";
// Map spots: the same nine tags on every island; "Boss1" marks every boss spot.
inline constexpr std::array<std::string_view, kPlaceCount> kSpots{
    "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8", "Boss1"};
}  // namespace tag

// "Levels", "LevelsB", "LevelsC" give their island; any other scene none.
std::optional<Island> islandOfMapScene(std::string_view sceneName);

// What ReloadCurrentLevel loads: the current scene itself when it is one of
// the 27 level and boss scenes, otherwise nothing.
std::optional<std::string> sceneToReload(std::string_view currentSceneName);

// "Level1".."Level8" give 1..8, "Boss1" gives 9, other tags nothing.
std::optional<int> levelNumberOfSpotTag(std::string_view tag);

}  // namespace grid
