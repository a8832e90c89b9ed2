// The players dialog drawn with Qt widgets over its model.
#include "app/players_view.h"

#include "store/players_dialog.h"

namespace ldv {

// Not built yet.
void Show_Players_Dialog(FormNamen& dialog, QWidget*) { dialog.Hide_Players_Dialog(); }

}  // namespace ldv
