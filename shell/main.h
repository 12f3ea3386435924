// `Main`: the app's main clip. Its seven frames are the pages (1 preloader,
// 2 pass-through, 3 "playPage", 4 "levelpage", 5 "addlevel", 6 "scorepage",
// 7 "escapepage"); the class holds everything that outlives a level: the level
// being played, the nineteen room timers and scores, the progress store, the
// carousel position, the sound state.
//
// Rooms and level modules reach it only by name through the display root:
// the fields, methods and refs published in members() (`bgClip`, `tId8`,
// `scoreFunc8`, `incFunc`, `interAdFun`, ...). A page move is gotoAndStop(label)
// on the main clip, or the method of the end page's name ("levelpage",
// "scorepage", "escapepage"). An end chain asks the ref `playedRoom` first: it
// names `bgClip` only while "addlevel" shows that room, never during a module
// level, and none on other pages.
//
// Mends kept here:
//  - Leaving "addlevel" by any road clears `optionsVar`, hides `stopPanel`
//    (unless the exit dialog shows) and stops the clock of `lev`: an end chain
//    that ran while the options panel was open would otherwise leave every later
//    tick of levels 1 to 10 skipped and an interval that nothing stops.
//  - The room of a playing page that was left (`bgClip`) is kept in the hidden
//    holder `keptLevels` until another room takes its place: it stays reachable through
//    the display root, so an end trigger that fires after the player left still
//    makes its score call and progress update, while it shows and takes nothing.
//  - The exit dialog keeps `stopPanel` shown until its no button, which gives
//    back the blocker that the open options panel or a running carousel slide
//    still needs: hiding it there would let the room be played under the open
//    panel with its clock stopped.
//  - A clock the shell starts first stops the one stored for that level, and
//    stops itself once something else has been stored in its place, so no level
//    ever has two.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/services.h"
#include "shell/level_clock.h"
#include "shell/module_settings.h"

namespace shell {

class Main : public rt::Clip {
 public:
  Main();
  ~Main() override;

  // --- shell state ---------------------------------------------------------------
  int lev = 10;            // level being played; 10 also asks the level-select page for its home step
  double selectCnt = 19;   // number of open level buttons
  std::shared_ptr<rt::DisplayObject> bgClip;  // the current room; never cleared
  LevelClocks clocks;      // tId, timeCount, min, sec, gameScore of levels 1..19
  bool gamePauseVar = false;   // the app is in the background
  bool optionsVar = false;     // the options panel is open
  bool pauseSoundVar = false;  // muted: the music starts only while false
  bool soundVar = false;       // muted, as the toggles show it
  int overallScore = 0;
  int overallTime = 0;
  int cc = 0;       // carousel step shown, 0..9
  double aa = 51;   // the strip's x to restore on entry
  std::string mint, sec;  // the final page's minutes and seconds texts
  int totalscr_mc = 0;    // the final page's total score
  URLList URLArray;       // level module addresses, index 10..19
  std::shared_ptr<rt::DisplayObject> ldr;  // the latest module loaded
  std::shared_ptr<rt::ProgressStore> sharedObj;

  // --- room contract -------------------------------------------------------------
  void interAdFun();
  void interAdFunMain();
  void videoAdFun();
  void incFunc();
  void final_refresh();
  void totalScrCalculation();
  void timerFunc(int level);   // published as timerFunc1..timerFunc19
  void scoreFunc(int level);   // published as scoreFunc1..scoreFunc19
  void startFunc();
  // The room of the level being played: `bgClip` while "addlevel" shows it in
  // `cont_mc`; the level container while a module level (or a room not yet
  // built) is played; none on other pages. An end chain moves the page only
  // when this is its own room.
  std::shared_ptr<rt::DisplayObject> playedRoom();

  // --- handlers --------------------------------------------------------------------
  void playfun();
  void rateFun();
  void ratefun2() { rateFun(); }
  void decorefun();
  void walkFun();
  void removeEventFun();
  void nextfunction();
  void prevlevelfun();
  void bigf();
  void levelSelected(const rt::DisplayObject& button);
  void nextfunc();
  void againfunc();
  void optionsFunc();
  void closeOptionsPanel();
  void menuFunc();
  void optionsLevSel();
  void muteFunc();
  void muteFunc1();
  void handleKeys(const rt::Event& e);
  void yesFunclose1();
  void noFunclose1();
  void onActivate();
  void onDeactivate();
  // Levels 10 to 19.
  void onBytesComplete(int level, const rt::Bytes& bytes, std::weak_ptr<rt::Clip> container);
  void onChildComplete(int level, std::shared_ptr<rt::DisplayObject> module, std::weak_ptr<rt::Clip> container);

  // Starts the one-second clock of `level` into its `tId`, stopping the stored one first.
  void startClock(int level);
  void stopClock(int level);
  bool exitDialogShown() const { return exitDialogShown_; }

 private:
  void publishMembers();
  void publishLevel(int n);
  void page(int frame, void (Main::*script)());
  void enteredPage(int frame);
  void leftPlayingPage();
  void keepLeftLevel();
  void setUpStage();

  // Page scripts.
  void preloaderPage();
  void passThroughPage() {}
  void playPage();
  void levelPage();
  void playingPage();
  void scorePage();
  void escapePage();

  void armLevelButtons();
  void stepCarousel(int delta);
  void startMusic();
  void toggleSound(const std::shared_ptr<rt::Clip>& toggle);
  void listenLifecycle();
  void startModuleLevel(int level);

  // A placed element of the current page by instance name; none (logged) when missing.
  std::shared_ptr<rt::Clip> part(const std::string& path) const;
  // What the pages, the options panel and the carousel ask of `stopPanel`;
  // the exit dialog keeps it shown over that.
  void showStopPanel(bool shown);
  void applyStopPanel();
  std::shared_ptr<rt::Clip> carouselStrip() const;
  // `fn` later, only while this clip still exists.
  std::function<void()> guarded(std::function<void(Main&)> fn);

  std::weak_ptr<rt::Stage> stage_;  // where the key and lifecycle listeners are wired
  std::string listenerKey_;
  bool stageSetUp_ = false;
  bool exitDialogShown_ = false;
  bool blockerWanted_ = false;  // the blocker as asked for, the exit dialog aside
  int shownPage_ = 1;
  // `cont_mc` of the playing page shown, held so that its level can be kept
  // once the page's move has taken the container away.
  std::shared_ptr<rt::Clip> playContainer_;
  std::string optionsOpenedOn_;
};

}  // namespace shell
