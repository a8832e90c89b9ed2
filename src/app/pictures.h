// The game's pictures, drawn from their SVG files beside the program into pixmaps of the size
// they are shown at, sharp at any screen resolution.
#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace ldv {

class Pictures {
 public:
  // The cell pictures Cell0.svg to Cell7.svg, Continue.svg and the icons, from the folder.
  explicit Pictures(const QString& folder);
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Cell picture 0 to 7 stretched to the size (in logical pixels) at the pixel ratio; a
  // missing file gives the picture's plain ground colour.
  QPixmap Cell(int picture, QSize size, qreal pixelRatio);
  // The picture on the pause cover at its own size.
  QPixmap Continue(qreal pixelRatio);
  static constexpr QSize ContinueSize{240, 104};
  QIcon Window_Icon() const;

  // The plain ground colour of a cell picture.
  static QColor Ground(int picture);

 private:
  QPixmap Render(QSvgRenderer* svg, QColor ground, QSize size, qreal pixelRatio);

  QString folder_;
  std::vector<std::unique_ptr<QSvgRenderer>> cells_;  // index: picture number
  std::unique_ptr<QSvgRenderer> continue_;
  QHash<QString, QPixmap> cache_;  // by picture, size and pixel ratio
};

}  // namespace ldv
