// Room 3, the painter's room: an overview "bg1" and close-ups "z1".."z11"
// (frames 2 to 12): a basin with a tap, a table with three paint tubes (pink,
// green, purple) and a bath plug, a picture of four parts to paint, a red
// shape, two drawers (one behind three colour dials), a screen, a colour board
// with three token slots and three patches to paint that hides a box, a sketch
// of the board and the locked door.
//
// The way through: take the tubes and the plug ("z2"); in "z1" turn the tap on,
// put the plug in and take the brush (item 10). Open each tube in its panel,
// put the clean brush in its mouth, squeeze the tube and take the loaded brush
// back; a loaded brush paints one part of its colour and comes back dirty; the
// basin washes it. Paint the picture ("z3", pink, purple, green, pink: tube 1
// loads again without a wash) and take the star token (6). Press the red shape
// ("z4"), set the dials ("z6") to red, yellow, blue: the upper drawer opens;
// open the lower one; take the screwdriver (9) and the square token (7). The
// screwdriver opens the screen ("z7", kept): the round token (5). See the
// sketch ("z11"); put the tokens in the board's slots ("z8"), paint its patches
// (green, then purple twice): the board opens on the box. The screwdriver opens
// the box ("z9", 500 ms): the door key (8), which opens the door ("z10"); the
// overview then ends the level.
//
// Quirks kept on purpose:
//  - one-shot timers are never cancelled: the screen, the box, the door, the
//    strokes' marks and completion tests act after their scene was left;
//  - every answer the colour dials show asks for an advert; their cells stay armed;
//  - the selection is dropped per handler: the tube mouths, the wash spot, the
//    box and the door drop it on any press with a selection, a refused stroke
//    keeps it, the screwdriver stays selected after the screen;
//  - a tube refused at its mouth still blocks the other tube (`pr1`, `pr`) until a wash;
//  - the plug hides the wash spot until "z1" is entered again;
//  - once a wash has ended every entry of "z1" shows the brush again at alpha 1,
//    also while it is selected;
//  - a tube's strip picture follows its tube only when its panel closes;
//  - the progress update runs before the score call; the end trigger lives in
//    the overview's restore list; the back stack is never cleared.
// Mended:
//  - the start blocker and the pager's covers stand from the build until the
//    start routine, so no pickup or pager press comes before the slots' homes;
//  - a tube holds the brush from its load to the take-back: the basin shows the
//    brush again only while no tube holds it, so it is never in two places;
//  - no copy arms a control, offers a pickup or sets a flag (the basin's copy
//    only follows its frames); closing a panel puts every faded item back to alpha 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/room.h"
#include "runtime/event.h"
#include "runtime/registry.h"

namespace room3 {

class level3;

// The three tubes, by number: their clip, its parts, where the clip stands
// below the room (in its panel) and below its strip item, and their flags.
struct Tube {
  const char* cls;
  const char* cap;
  const char* mouth;
  const char* squeeze;
  const char* loaded;
  const char* inPanel;
  const char* picture;  // below the strip item; "" for the item itself
  bool level3::*opened;
  bool level3::*took;
  bool level3::*squeezed;
  bool level3::*gave;
};

class level3 : public rooms::Room {
 public:
  level3();

  // The fitting clips' timed steps act after their scene was left.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::Always;

  // --- flags (false when the room is built), published under their names ------
  // progress
  bool d1 = false, d2 = false, d3 = false, d5 = false, s1 = false, s6 = false, s7 = false, s8 = false;
  bool s11 = false, h5 = false, h8 = false, h9 = false, h10 = false;
  // painting
  bool reuse = false, reuse1 = false, reuse2 = false, reuse3 = false, reuse4 = false, pr = false, pr1 = false;
  bool count = false, count1 = false, s2 = false, t2 = false, t3 = false, t4 = false;
  bool h4 = false, h6 = false, h7 = false, h11 = false, kn1 = false, d6 = false, d7 = false, s9 = false, s10 = false;
  // the tubes: opened, took the brush, squeezed, gave it back
  bool ax1 = false, ax3 = false, ax2 = false, dx1 = false;
  bool bx1 = false, bx3 = false, bx2 = false, dx2 = false;
  bool cx1 = false, cx3 = false, cx2 = false, dx3 = false;
  bool temp1 = false, temp2 = false, temp3 = false, temp4 = false, temp5 = false;  // item K taken
  bool temp6 = false, temp7 = false, temp8 = false, temp9 = false, temp10 = false;
  bool ini = false;        // once-guard of the start routine
  bool panelvar1 = false;  // a tube panel is open
  const std::vector<std::string> bg1array;

  // The deselect step: the selected item back to alpha 1, no selection.
  void stobjfixed() { itemUse().deselect(); }

  // --- handlers of the scenes and fittings (level3.cpp) --------------------------------
  void redfn(const rt::Event&);
  void dfn(const rt::Event&);
  void shitfn(const rt::Event&);
  void funct1(const rt::Event&);
  void funct2(const rt::Event&);
  void funct3(const rt::Event&);
  void screenfn(const rt::Event&);
  void keyfn(const rt::Event&);
  void doorfn(const rt::Event&);

  // --- the painting (puzzles.cpp) ----------------------------------------------------
  struct Stroke;  // a painting target's row
  void framefn(const rt::Event& e);
  void framefn2(const rt::Event& e);
  void framefn3(const rt::Event& e);
  void framefn4(const rt::Event& e);
  void color1fn(const rt::Event& e);
  void color2fn(const rt::Event& e);
  void color3fn(const rt::Event& e);
  void pastefn(const rt::Event&);
  void pastefn2(const rt::Event&);
  void pastefn3(const rt::Event&);
  void shit2fn(const rt::Event&);
  void fr();
  void col1();
  void fr1fr4();
  void clr1fr3();
  void clr2clr3();
  // The brush taken back from tube `tube` (1 to 3), loaded with its paint.
  void brushBack(int tube);
  // A tube holds the brush from its load until the take-back.
  bool tubeHoldsBrush() const;
  // Shows the brush item at alpha 1 while it holds its slot and no tube holds it.
  void showBrush();
  // The brush item in the strip; its frame 1 is clean, 2 to 4 loaded with paint 1 to 3.
  std::shared_ptr<rt::Clip> brush();

  void showBack(bool shown);

 private:
  rooms::SceneRow sceneRow();
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void closeTube(int tube);
  void token(bool& once, int item, int mark, bool deselect, bool ad);
  void boardMarks();
  void paintedParts(const std::string& picture);
  void stroke(const rt::Event& e, const Stroke& s);
  void load(int tube);
  bool uses(int item, const std::string& scene, bool& once, bool releases = true);
  void moveClip(const std::string& path, int frame);
  void publish();
};

inline constexpr Tube kTubes[] = {
    {},
    {"fyhylk_209", "hj", "paste1", "press1", "st1obj10", "panel1.obj1.paste_mc", "paste_mc", &level3::ax1,
     &level3::ax3, &level3::ax2, &level3::dx1},
    {"hjydhcopy_214", "hj1", "pastee2", "press2", "st2obj11", "panel2.paste2", "", &level3::bx1, &level3::bx3,
     &level3::bx2, &level3::dx2},
    {"ghhcopy_220", "hj2", "pastee3", "press3", "st3obj12", "panel3.obj3.paste3", "paste3", &level3::cx1,
     &level3::cx3, &level3::cx2, &level3::dx3},
};

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp

}  // namespace room3
