// The main window as a model: its controls as plain data, the game state, and every
// procedure of the game. The procedures are spread over the files of board/, generator/,
// hints/ and store/ by subject; each file names what it holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/global.h"
#include "platform/platform.h"
#include "store/players_dialog.h"

namespace ldv {

constexpr int MinSize = 6;
constexpr int DefaultSize = 12;
constexpr int CellPictures = 8;
constexpr const char* Application = "Lindovar";

// Distance between neighbouring cells in twips, by board size.
Twips Cell_Pitch(int n);

class Main {
 public:
  Main(Global& global, Platform& platform);

  Global& G;
  Platform& P;

  // ---- The window and its controls -------------------------------------------------------
  std::string Caption = "Lindovar";
  Geometry Place{0, 0, 8175, 9030};  // outer size
  Colour BackColour = 0x00E0E0E0u;

  std::array<ImageCell, MaxCells> Grid{};
  std::array<Label, MaxSize> RowCnt{};
  std::array<Label, MaxSize> ColCnt{};
  Label lblHint, LabelStap, LabelTijd, Label2, Label3;
  CheckBox optSound;
  PictureBox Shield, Picture1;
  std::array<StatusPanel, 7> StatusBar1{};  // panels 1 to 6; element 0 unused
  Geometry StatusBarPlace{0, 8775, 8175, 255};
  TimerCtl Timer1{false, 200}, Timer2{false, 200}, Timer3{false, 250};
  Button cmdOptions, cmdPause, cmdGenerate, cmdOpen, cmdNext, cmdRestart, cmdSolution, cmdUndo,
      cmdRedo, cmdHint, cmdPlayers, cmdExit, cmdResetTime;

  FormNamen Players;  // the players dialog, loaded once with the window

  // ---- Board (board_layout.cpp) ------------------------------------------------------------
  std::int16_t PuzzleSize = DefaultSize;
  std::int16_t CellCount = 0;
  std::vector<std::int16_t> CellState, TentDir, SolutionGrid;
  void Layout_Board();

  // ---- Game state ----------------------------------------------------------------------------
  bool GameOver = false, Paused = false, HintIdle = false, Generating = false;
  std::int16_t TreeCount = 0;
  std::int16_t PuzzleLevel = 0;
  float Difficulty = 0.0f;
  std::int32_t PuzzleNumber = 0;
  std::array<std::int32_t, MaxSize + 1> TotalPuzzles{};  // indexed by size 6 to 18

  // ---- Start-up and exit (main_window.cpp) ------------------------------------------------
  void Init_Main();
  void Close_Main();
  void Confirm_Exit();
  void Choose_Player();
  void Set_Player_Caption();
  void RowCnt_Click(int index);
  void ColCnt_Click(int index);

  // ---- Button states (buttons.cpp) -----------------------------------------------------------
  void Set_Buttons();
  // The state of a game about to start, for the generator and the loaders: no steps, a game
  // in play, and Pause, Solution and Hint held disabled until the game starts.
  void Prepare_New_Game();

  // ---- Settings and size (settings.cpp) -------------------------------------------------------
  bool LoadingSettings = false;
  void Read_Settings();
  // The click handler of optSound, run after the box's ticked state has changed: by the
  // player's click or by the program setting the box.
  void Toggle_Sound();
  void Choose_Size();

  // ---- Sounds (sound.cpp) ------------------------------------------------------------------
  bool SoundOn = false;
  std::array<std::int32_t, 12> SoundId{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  void Init_Sound();
  void Speel(int slot);
  static constexpr int SoundSlots = 10;  // slots 0 to 9 have a sound
  // The wave file name of a slot 0 to 9, empty for any other slot.
  static const char* Sound_File(int slot);

  // ---- Clock, pause, penalties (clock.cpp) -----------------------------------------------------
  std::string TimeText;
  std::int32_t NowSeconds = 0, StartSeconds = 0, ElapsedSeconds = 0;
  std::int16_t PauseMinutes = 0, PauseSeconds = 0;
  // The one reading of the local time of day: sets TimeText and NowSeconds and gives the
  // seconds since midnight.
  std::int32_t Time_Of_Day_Seconds();
  void Tick_Clock();
  void Add_Penalty(int seconds);
  void Pause_Game();
  void Resume_Game();

  // ---- Playing (play.cpp) --------------------------------------------------------------------
  std::vector<std::int16_t> StepHistory;  // index 1 to MaxStep; element 0 unused
  std::int16_t StepCount = 0, MaxStep = 0;
  void Restart_Puzzle();
  void Click_Cell(int k);
  void Undo_Step();
  void Redo_Step();
  void Show_Solution();

  // ---- Maker link (maker_link.cpp) -----------------------------------------------------------
  static constexpr const char* MakerPageAddress = "https://lindovar.example.org/";
  void Open_Website();

  // ---- Generator, uniqueness search, animation (generator/) --------------------------------
  std::vector<std::int16_t> Order;
  bool AnimRestart = false;
  std::int16_t AnimPhase = 0, AnimPosition = 0;
  std::uint64_t SeedCount = 0;  // attempts seeded so far, so that no two share a seed
  void Generate_Puzzle();
  // Grasses every open cell among the eight neighbours of the tent at cell on board (the game
  // board or the search's work board).
  void Grass_Around_Tent(int cell, std::vector<std::int16_t>& board) const;
  bool CheckUniqueSolution();
  void Animate_Generation();
  // Stand-ins for the uniqueness search and the rater, for tests that script their answers;
  // empty in the game, which asks the real ones.
  std::function<bool()> UniquenessStandIn;
  std::function<int()> RatingStandIn;

  // ---- Rater (generator/) ------------------------------------------------------------------
  int Rate_Puzzle();

  // ---- Hints and the blink list (hints/) -----------------------------------------------------
  std::vector<std::int32_t> BlinkCell, BlinkKind;
  std::int32_t BlinkLast = -1;
  bool BlinkPhase = false;
  void Give_Hint();
  void Blink_Hint();
  void Close_Hint();
  // The blink list (blink_list.cpp).
  void Add_Blink(int cell, int kind);
  void Add_Blink_Two_Trees(int treeA, int treeB, int field);
  // The wing with centre C in orientation 1 to 4 (as for Wing_Cell) and nA, nB open cells beside
  // its trees A and B: the three trees highlighted, then the open cells they claim.
  void Add_Blink_Wing(int C, int orientation, int nA, int nB);
  // The hint request (hint_request.cpp): the wrong-cell test, the common tail of a found hint
  // and the end of the chain.
  bool Is_Wrong_Cell(int k) const;
  int Count_Wrong_Cells() const;
  void Show_Found_Hint(int penalty, const std::string& message, int sound);
  void Show_Found_Hint(int penalty, int sound);  // the rule has written its own message
  void No_More_Hints();
  // The hint chain, level 1 to 5: each level calls the next when none of its rules applies.
  void Try_Simple_Hints();
  void Try_Tree_Hints();
  void Try_Pair_Hints();
  void Try_Pattern_Hints();
  void Try_Supply_Hints();
  bool Has_Open_Neighbour(int cell) const;

  // ---- Packs, loading, times, players (store/) ----------------------------------------------
  void Setup_Players();
  void Copy_Packs();
  void Count_Puzzles();
  void Next_Puzzle();
  void Open_Puzzle();
  void Save_New();
  void Save_Puzzle();
  void Save_Personal_Time();
  void Sync_Personal_Times();
  void Reset_Times();
  // Reads record n of the current size's pack and starts it as the game in play.
  void Load_Puzzle(std::int32_t n);

  // ---- Click handlers of the other controls --------------------------------------------------
  void Label2_Click() { Open_Website(); }
  void Label3_Click() { Open_Website(); }
};

}  // namespace ldv
