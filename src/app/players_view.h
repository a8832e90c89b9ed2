// The players dialog drawn with Qt widgets over its model.
#pragma once

class QWidget;

namespace ldv {

class FormNamen;

// Shows the players dialog modally over the parent until the model hides itself.
void Show_Players_Dialog(FormNamen& dialog, QWidget* parent);

}  // namespace ldv
