// The players dialog as a model: its controls as data and its handlers.
#pragma once

#include <string>
#include <vector>

#include "common/controls.h"
#include "common/global.h"
#include "platform/platform.h"

namespace ldv {

struct TextBox {
  std::string text;
  Geometry place;
  int maxLength = 0;
  bool enabled = true;
  bool hasFocus = false;
};

struct ListBox {
  std::vector<std::string> rows;
  int selected = -1;  // -1: no row selected
  Geometry place;
  bool enabled = true;
  bool hasFocus = false;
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

 private:
  Global& G;
  Platform& P;
};

}  // namespace ldv
