/*
 * Draws small scenes and checks the result as painted pixels, as the sizes of the bitmaps behind
 * them, or as whether a text fits its box. The fixture writes the SVG art before a scene starts,
 * and each test then resizes the window, the nodes or the language and looks again.
 */
#include "engine/engine_test.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

class Drawing : public EngineTest {
 protected:
  static constexpr unsigned kRed = 0xff0000, kBlue = 0x0000ff, kWhite = 0xffffff;

  Drawing() {
    // The other file refers to #square without naming this one, so both have to be present.
    WriteAsset("art/defs.svg", R"(<svg><rect id="square" width="30" height="30"/></svg>)");
    WriteAsset("art/ui/shapes.svg", R"(<svg>
      <symbol id="red" viewBox="0 0 30 30"><use href="#square" fill="#f00"/></symbol>
      <symbol id="frame" viewBox="0 0 30 30" data-slice="10 10 10 10">
        <use href="#red"/><rect x="5" y="5" width="20" height="20" fill="#00f"/>
      </symbol></svg>)");
  }

  // Takes a canvas point, paints the whole current frame and reads one pixel of it. The mask drops
  // the top byte and leaves red, green and blue.
  unsigned ColorAt(Vec2 point) {
    const Bitmap screen = Paint(runtime->Draw());
    const Vec2 pixel = InWindow(point);
    return screen.pixels[static_cast<int>(pixel.y) * screen.width + static_cast<int>(pixel.x)] & kWhite;
  }
};

TEST_F(Drawing, PicturesAreSlicedFilledTintedAndCropped) {
  Start(R"(<image color="#fff" size="fill"/>
           <image art="ui/shapes/frame" size="200 100" pos="-300 0"/>
           <image art="ui/shapes/red" size="100 100" fill=".25" fills="radial"/>
           <image art="ui/shapes/red" size="100 100" pos="200 0" fill=".5" fills="up" tint="#00f"/>
           <node size="20 20" pos="400 0" crop="true"><image art="ui/shapes/red" size="100 100"/></node>)");
  runtime->Resize({800, 600});
  // The frame's left edge is at -400. Its blue starts 5 units in, so -398 is red and -391 blue;
  // stretched without slices, the border would be about 33 units wide and -391 still red. A radial
  // quarter covers the upper right. Blue tint on red multiplies to black. The cropped picture
  // reaches 450, but its node ends at 410.
  const std::pair<Vec2, unsigned> expected[] = {
      {{-398, 0}, kRed}, {{-391, 0}, kBlue},  {{25, 25}, kRed}, {{-25, 25}, kWhite}, {{25, -25}, kWhite},
      {{200, -25}, 0},   {{200, 25}, kWhite}, {{400, 0}, kRed}, {{420, 0}, kWhite},
  };
  for (const auto& [point, color] : expected) EXPECT_EQ(ColorAt(point), color) << point.x << " " << point.y;
}

TEST_F(Drawing, ArtIsRasterisedAtTheWindowsSizeAndTheCacheIsBounded) {
  Start(R"(<image name="a" art="ui/shapes/red"/>)");
  runtime->Resize(kCanvas * 3);
  // The symbol is 30 units wide and the window three times the canvas, which makes 90 pixels.
  EXPECT_EQ(runtime->Draw().quads.at(0).bitmap->width, 90);

  runtime->Resize(kCanvas);
  std::size_t drawn = 0;
  // A hundred different sizes need a hundred bitmaps. A cache that kept them all would hold the
  // full sum, not less than a third of it.
  for (float side = 600; side < 700; ++side) {
    At("a").SetSize({side, side});
    drawn += runtime->Draw().quads.at(0).bitmap->Bytes();
  }
  EXPECT_LT(world().bitmaps.bytes(), drawn / 3);
}

TEST_F(Drawing, TextShrinksToFitAndFollowsTheLanguage) {
  Start(R"(<row name="row"><text name="free" key="go"/></row><text name="boxed" key="go" size="120 30" font="30"/>)");
  const float before = At("row").Size().x;
  // The third text is one long word without a place to break. The last is a single private-use
  // code point, which counts as not fitting despite its length.
  const std::pair<const char*, bool> cases[] = {{"Weiterspielen", true},
                                                {"続ける Игра 계속", true},
                                                {"Donaudampfschifffahrtsgesellschaft", false},
                                                {"\U0010fffd", false}};
  for (const auto& [text, fits] : cases) {
    // The capture copies the pointer, so the language does not refer to the loop's own variable.
    SetLanguage({.translate = [text = text](const std::string&) { return text; }});
    EXPECT_EQ(Get<Text>("boxed").Fits(), fits) << text;
    EXPECT_NE(At("row").Size().x, before) << text;
  }
}

}  // namespace
}  // namespace engine
