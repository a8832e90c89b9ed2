// The player list: reading it at start-up, and the players dialog's handlers.
#include "board/main_window.h"
#include "store/players_dialog.h"

namespace ldv {

FormNamen::FormNamen(Global& global, Platform& platform) : G(global), P(platform) {}

void Main::Setup_Players() {}

void FormNamen::Centre_Players_Dialog(const Geometry& mainWindow) {
  Place.left = (mainWindow.width - Place.width) / 2 + mainWindow.left;
  Place.top = (mainWindow.height - Place.height) / 2 + mainWindow.top;
}
void FormNamen::Focus_Player_List() {}
void FormNamen::Update_Player_Buttons() {}
void FormNamen::Pick_Player() {}
void FormNamen::Select_Player() {}
void FormNamen::Free_Play() {}
void FormNamen::Cancel_Players() {}
void FormNamen::Hide_Players_Dialog() { Visible = false; }
void FormNamen::New_Player() {}
void FormNamen::Edit_Player() {}
void FormNamen::Enter_Player_Name(Key) {}
void FormNamen::Save_Players() {}

}  // namespace ldv
