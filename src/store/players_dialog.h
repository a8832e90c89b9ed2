// The players dialog as a model: its controls as data and its handlers.
#pragma once

#include <string>
#include <vector>

#include "common/controls.h"
#include "common/global.h"
#include "platform/platform.h"

namespace ldv {

constexpr int MaxPlayers = 99;        // player numbers have two digits in keys and file names
constexpr int PlayerNameLength = 16;  // the stored field: padded with blanks or cut
constexpr int TypedNameLength = 15;   // what the name box takes from the keyboard

// A name in its stored form: padded with blanks or cut to PlayerNameLength characters.
std::string Player_Name_Field(const std::string& name);

// Whether player is the number of a player on the list: 1 to PlayerCount, with its name held.
bool Is_Player(const Global& g, int player);
// The name of a player without its padding; empty for a number that is no player's.
std::string Player_Name(const Global& g, int player);

// The number of characters of a text (UTF-8: a multi-byte character counts once).
int Character_Count(const std::string& text);
// The first count characters of a text.
std::string First_Characters(const std::string& text, int count);

struct TextBox {
  std::string text;
  Geometry place;
  int maxLength = 0;
  bool enabled = true;
  bool hasFocus = false;
  bool centred = false;
  Colour backColour = 0x00FFFFFFu;
  Colour foreColour = SystemWindowText;
  Font font;
};

struct ListBox {
  std::vector<std::string> rows;
  int selected = -1;  // -1: no row selected
  Geometry place;
  bool enabled = true;
  bool hasFocus = false;
  Font font;
};

class FormNamen {
 public:
  FormNamen(Global& global, Platform& platform);

  // The dialog's controls.
  std::string Caption = "Lindovar - Players";
  Geometry Place{0, 0, 5715, 4620};
  Colour BackColour = 0x0080C0FFu;
  Label Label1;
  Button KnopNieuweSpeler, KnopWijzigen, KnopAnnuleren, CommandFree, KnopOK;
  TextBox NaamInvoerveld;
  ListBox NaamLijst;
  bool Visible = false;

  // Browsing the list, typing a new name, or changing the selected player's name.
  enum class Mode { Browsing, Entering, Editing };
  Mode DialogMode = Mode::Browsing;

  // Handlers.
  void Centre_Players_Dialog(const Geometry& mainWindow);
  void Focus_Player_List();
  void Update_Player_Buttons();
  void Pick_Player();
  void Select_Player();
  void Free_Play();
  void Cancel_Players();
  void Hide_Players_Dialog();
  void New_Player();
  void Edit_Player();
  enum class Key { Enter, Escape };
  void Enter_Player_Name(Key key);
  void Save_Players();

  // The list's selection moved to row (-1: none), by a click or by the keyboard.
  void Click_Player_Row(int row);
  // The text box now holds what the user typed; more than it takes is not let in.
  void Type_Player_Name(const std::string& typed);

 private:
  Global& G;
  Platform& P;

  bool Row_Selected() const;
  void Lock_For_Entry();
  void Back_To_Browsing();
  void Refuse(const std::string& text, const std::string& title);
  bool Name_In_Use(const std::string& name, int skippedPlayer) const;
};

}  // namespace ldv
