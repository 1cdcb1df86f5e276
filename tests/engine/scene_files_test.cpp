/*
 * Writes scene descriptions as XML and checks what the engine makes of them: prefabs filled in
 * with parameters and slots, layouts that place their children, and faults reported with file and
 * line. Start loads each text, after which a test looks up nodes by name or takes the problems.
 * Several tests start more than once, each time with a new library.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

using SceneFiles = EngineTest;
using testing::AllOf;
using testing::HasSubstr;

// Gives a node's origin in canvas units, with the centre at zero and y pointing up.
Vec2 OnCanvas(const Node& node) { return node.ToCanvas().origin; }

TEST_F(SceneFiles, PrefabsTakeParametersSlotsAndOverrides) {
  Start(R"(<use prefab="card" name="mine" title="Hello" pos="5 6">
             <Probe probes="#cells/*"/>
             <set node="title" alpha=".5"/>
             <node name="last" slot="footer"/>
             <row name="cells"><repeat each="x y" as="id"><node name="{id}{n:2}" pos="{(i+1)*-2} 0"><Probe/></node></repeat></row>
           </use>)",
        R"(<style name="faint" alpha=".2" rotation="3"/>
           <prefab name="card" title="" badge="">
             <node pos="1 1" scale="2"><Probe other="#title"/>
               <text name="title" text="{title}!" style="faint"/><node name="badge" if="{badge}"/>
               <node name="body"><slot/></node><node name="foot"><slot name="footer"/></node>
             </node>
           </prefab>)");
  // The prefab's outer node becomes "mine", and the position given at the use replaces its own (1,
  // 1).
  EXPECT_EQ(At("mine").position(), (Vec2{5, 6}));
  // The Probe in the prefab and the one at the use merge into one component, which keeps `other`
  // from the first and `probes` from the second.
  EXPECT_EQ(At("mine").components().size(), 1u);
  EXPECT_EQ(Get("mine").other->Get<Text>()->text(), "Hello!");
  // The <set> wins over the style's alpha of 0.2, while the style's rotation stays.
  EXPECT_EQ(At("title").alpha(), 0.5f);
  EXPECT_EQ(At("title").rotation(), 3);
  // An empty parameter makes the condition false, so the node is never made.
  EXPECT_EQ(At("mine").Find("badge"), nullptr);
  EXPECT_EQ(At("last").Path(), "first/mine/foot/last");
  // Content without a slot name goes to the unnamed slot. The second round of the repeat has i = 1
  // and n = 2, giving the name "y02" and the x position (1 + 1) * -2 = -4.
  EXPECT_EQ(Get("mine").probes.at(1)->node().Path(), "first/mine/body/cells/y02");
  EXPECT_EQ(At("y02").position().x, -4);
}

TEST_F(SceneFiles, LayoutsFollowWhatIsShown) {
  Start(R"(<column name="column" gap="10" anchor="top-left" pivot="top-left" align="left">
             <row gap="20"><node name="a" size="100 40"/><node name="b" size="120 40" scale=".5"/></row>
             <grid columns="2"><repeat count="3"><node name="cell{i}" size="30 30"/></repeat></grid>
           </column>)");
  // Scale counts in a layout: "b" takes 60 by 20. The row is 100 + 20 + 60 = 180 wide and 40 high,
  // the grid has two rows of 30, and the gap adds 10, so the height is 110.
  EXPECT_EQ(At("column").Size(), (Vec2{180, 110}));
  // The column starts at the canvas corner (-640, 360). The middle of "b" is 100 + 20 + 30 = 150
  // to the right and 20 down.
  EXPECT_EQ(OnCanvas(At("b")), (Vec2{-640 + 150, 360 - 20}));
  EXPECT_EQ(OnCanvas(At("cell1")), (Vec2{-640 + 45, 360 - 65}));
  // A hidden child gives up its space and its gap. The row shrinks to 20 high, which moves the
  // grid up by 20.
  At("a").SetActive(false);
  EXPECT_EQ(OnCanvas(At("b")), (Vec2{-640 + 30, 360 - 10}));
  EXPECT_EQ(OnCanvas(At("cell1")), (Vec2{-640 + 45, 360 - 45}));
}

TEST_F(SceneFiles, EachFaultIsOneLineWithItsPlace) {
  WriteAsset("art/broken.svg", "<svg>\n\n<symbol id='x'></svg>");
  const std::pair<const char*, const char*> cases[] = {
      {"<node></nod>", "mismatch"},
      {"<nod/>", "<nod> is neither"},
      {"<node size='big'/>", "size=\"big\""},
      {"<node colour='red'/>", "no field \"colour\""},
      {"<node style='none'/>", "no style"},
      {"<node pos='{x} 0'/>", "{x}"},
      {"<use prefab='none'/>", "no prefab"},
      {"<image art='no/such'/>", "no/such"},
      {"<particles/>", "needs \"art\""},
      {"<Probe other='#nobody'/>", "#nobody"},
      {"<button tap='Probe::Hide'/>", "no Probe in the scene"},
      {"<Probe/><button tap='Probe::Hide(1)'/>", "argument"},
      {"<clip name='c'><track node='nobody' x='0: 1'/></clip>", "no node \"nobody\""},
      {"<clip name='c'><track x='1: 1; 0: 2'/></clip>", "out of order"},
      {"<clip name='c'><event at='0' call='Nothing'/></clip>", "nothing handles"},
  };
  for (const auto& [nodes, fault] : cases) {
    Start(nodes);
    EXPECT_THAT(TakeProblems(), testing::Contains(AllOf(HasSubstr("assets/test.xml:2: "), HasSubstr(fault)))) << nodes;
  }
  // Two pictures from the same broken file yield one problem, placed in the SVG and not in the
  // scene.
  Start("<Probe loud='true'/><image art='broken/x'/><image art='broken/y'/>");
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("assets/art/broken.svg:3: ")));
  EXPECT_EQ(Heard(), "") << "a faulty scene must not come to life";

  // No scene uses these clips, yet their keys, which run backwards, are reported. The broken SVG
  // is still in the folder but goes unmentioned because no picture asks for it. Every later Start
  // in this test would report the clip again, so this comes last.
  WriteAsset("unplayed.xml",
             "<library><clips name='unplayed'>\n<clip name='c'><track alpha='1: 0; 0: 1'/></clip>"
             "</clips></library>");
  Start("");
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("assets/unplayed.xml:2: ")));
}

}  // namespace
}  // namespace engine
