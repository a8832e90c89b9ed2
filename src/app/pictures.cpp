// The game's pictures, from SVG files into pixmaps cached by size.
#include "app/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace ldv {

namespace {

// Turns SVG files into pixmaps. The constructor parses each file once and keeps a null renderer
// for one that is missing or invalid. Cell and Continue then look in the shared cache_ and call
// Render only on a miss, so repainting at an unchanged size costs one lookup. Entries are not
// evicted, so each new size or pixel ratio adds pixmaps for the life of the object.
constexpr int CellPictureCount = 8;

std::unique_ptr<QSvgRenderer> Load(const QString& path) {
  if (!QFile::exists(path)) return nullptr;
  auto svg = std::make_unique<QSvgRenderer>(path);
  if (!svg->isValid()) return nullptr;
  return svg;
}

}  // namespace

Pictures::Pictures(const QString& folder) : folder_(folder) {
  // A failed load still pushes its null, so index and picture number stay equal for Cell.
  for (int i = 0; i < CellPictureCount; ++i)
    cells_.push_back(Load(folder + QString("/Cell%1.svg").arg(i)));
  continue_ = Load(folder + "/Continue.svg");
}

Pictures::~Pictures() = default;

QColor Pictures::Ground(int picture) {
  switch (picture) {
    case 0:
      return QColor(0x4B, 0x4B, 0x4B);  // open
    case 4:
    case 7:
      return QColor(0xFF, 0x7F, 0x27);  // highlighted
    default:
      return QColor(0xA2, 0xD6, 0x78);  // grass, and the ground of tents and trees
  }
}

QPixmap Pictures::Render(QSvgRenderer* svg, QColor ground, QSize size, qreal pixelRatio) {
  // At ratio 1.5 a 20x20 size gets 30x30 device pixels, while painting below still uses 20x20
  // logical coordinates.
  QPixmap pixmap(size * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(ground);
  if (svg) {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return pixmap;
}

QPixmap Pictures::Cell(int picture, QSize size, qreal pixelRatio) {
  if (picture < 0 || picture >= CellPictureCount || size.isEmpty()) return {};
  const QString key =
      QString("%1/%2x%3@%4").arg(picture).arg(size.width()).arg(size.height()).arg(pixelRatio);
  auto found = cache_.constFind(key);
  if (found != cache_.constEnd()) return *found;
  QPixmap pixmap =
      Render(cells_[static_cast<std::size_t>(picture)].get(), Ground(picture), size, pixelRatio);
  cache_.insert(key, pixmap);
  return pixmap;
}

QPixmap Pictures::Continue(qreal pixelRatio) {
  const QString key = QString("continue@%1").arg(pixelRatio);
  auto found = cache_.constFind(key);
  if (found != cache_.constEnd()) return *found;
  QPixmap pixmap = Render(continue_.get(), Qt::white, ContinueSize, pixelRatio);
  if (!continue_) {  // without its file the button is still there to be clicked
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline falls just outside its rectangle on the right and bottom, so 240x104 is
    // reduced to 239x103.
    painter.drawRect(QRect(QPoint(0, 0), ContinueSize).adjusted(0, 0, -1, -1));
    painter.drawText(QRect(QPoint(0, 0), ContinueSize), Qt::AlignCenter, "Click here to continue");
  }
  cache_.insert(key, pixmap);
  return pixmap;
}

QIcon Pictures::Window_Icon() const {
  const QString path = folder_ + "/Lindovar.svg";
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace ldv
