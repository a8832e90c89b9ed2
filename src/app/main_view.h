// The main window drawn with Qt widgets over its model.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/conversions.h"
#include "board/main_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ldv {

class Pictures;
class CellWidget;
class CommandButton;
class ClickLabel;
class ContinueWidget;

// A plain renderer: after every event it brings the widgets in line with the model, touching
// only what changed, and it hands every click and timer tick to the model's handler.
//
// Sizes: the model places its controls in twips, 15 to the pixel at 96 dpi, scaled for the
// screen's logical dpi. The model's window size (8175 x 9030 twips) is taken as the size of
// the client area: the controls are placed for it (the status bar ends exactly at 9030), so
// the window manager's frame and caption come on top of it rather than cutting the Exit button
// or the status bar off.
class MainView : public QWidget {
 public:
  // The pictures come from the folder (the program's folder, where they are installed).
  MainView(Main& model, const QString& pictureFolder, QWidget* parent = nullptr);
  ~MainView() override;

  // Brings every widget in line with the model; cheap when little changed.
  void Sync();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  struct LabelSlot {
    ClickLabel* widget = nullptr;
    Label shown;
    bool fresh = true;
  };
  struct ButtonSlot {
    CommandButton* widget = nullptr;
    const Button* model = nullptr;
    Button shown;
    bool fresh = true;
  };

  // Runs a handler of the model, then shows its outcome.
  void Run(const std::function<void()>& handler);

  ClickLabel* Make_Label(const char* name, std::function<void()> onClick);
  QPushButton* Make_Button(const Button& model, const char* name, void (Main::*handler)());
  QTimer* Make_Timer(const char* name, void (Main::*handler)());

  void Sync_Label(LabelSlot& slot, const Label& model);
  void Sync_Button(ButtonSlot& slot, const Button& model);
  void Sync_Timer(QTimer* timer, const TimerCtl& model);
  void Sync_Window();

  Main& m_;
  const TwipScale scale_ = TwipScale::Of_Screen();
  std::unique_ptr<Pictures> pictures_;
  bool syncing_ = false;

  std::string shownCaption_;
  Geometry shownPlace_{-1, -1, -1, -1};

  std::array<CellWidget*, MaxCells> grid_{};
  std::array<ImageCell, MaxCells> shownGrid_{};
  bool freshGrid_ = true;
  std::array<LabelSlot, MaxSize> rowCnt_{}, colCnt_{};
  LabelSlot lblHint_, labelStap_, labelTijd_, label2_, label3_;
  std::vector<ButtonSlot> buttons_;

  QCheckBox* optSound_ = nullptr;
  CheckBox shownSound_;
  bool freshSound_ = true;

  QWidget* shield_ = nullptr;
  ContinueWidget* picture1_ = nullptr;
  PictureBox shownShield_, shownPicture1_;
  bool freshShield_ = true;

  QWidget* statusBar_ = nullptr;
  std::array<QLabel*, 7> panels_{};
  std::array<StatusPanel, 7> shownPanels_{};
  std::array<Twips, 7> shownPanelLeft_{};
  Geometry shownStatusPlace_;
  bool freshPanels_ = true;

  QTimer *timer1_ = nullptr, *timer2_ = nullptr, *timer3_ = nullptr;
};

}  // namespace ldv
