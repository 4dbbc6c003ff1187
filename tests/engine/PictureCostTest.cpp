// The cost judge reads picture text from outside the program: any cut of it
// is judged without throwing, and transforms count towards a dash pattern's
// reach.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/loading/PictureCost.h"

namespace {

// The path is joined to the source root, so the test does not depend on the working directory. A
// file that cannot be opened comes back as an empty string, without an error here.
std::string file(const std::string& rel) {
    std::ifstream in(TI_SOURCE_DIR "/" + rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureCost, EveryCutOfADashedPictureIsJudgedWithoutThrowing) {
    const std::string texts[] = {
        file("assets/sprites/ads/banner.svg"),
        R"x(<svg width="10" height="10"><g transform="matrix(1 0 0 1 0 0) scale(2) skewX(30)"><line x2="5" style="stroke-dasharray: 1, 2"/></g></svg>)x",
    };
    // The bound is inclusive, so the whole text is judged as well as the empty one: three
    // characters give cuts of 0, 1, 2 and 3.
    for (const std::string& t : texts)
        for (std::size_t n = 0; n <= t.size(); ++n) EXPECT_NO_THROW(engine::svgCostProblem(std::string_view(t).substr(0, n))) << n;
}

TEST(PictureCost, TheStandInsDashesPassAndATransformThatStretchesThemDoesNot) {
    EXPECT_EQ(engine::svgCostProblem(file("assets/sprites/ads/banner.svg")), "");
    EXPECT_EQ(engine::svgCostProblem(file("assets/sprites/ads/interstitial.svg")), "");
    const std::string line = R"(<line x1="0" y1="0" x2="100" y2="0" stroke="#000" stroke-dasharray="1"/>)";
    EXPECT_EQ(engine::svgCostProblem(R"(<svg width="100" height="10">)" + line + "</svg>"), "");
    // The same line passed just above, so the group's transform alone makes the difference. The x
    // delimiter is needed because the text itself holds a parenthesis followed by a quote.
    std::string why = engine::svgCostProblem(R"x(<svg width="100" height="10"><g transform="scale(1000 1)">)x" + line + "</g></svg>");
    EXPECT_NE(why.find("a dash pattern of 1"), std::string::npos) << why;
}

}  // namespace
