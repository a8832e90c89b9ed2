// The pictures drawn from their SVG files: sharp at the screen's pixel ratio, and still
// telling the cells apart when a file is missing.
#include "app/pictures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "fakes/fake_platform.h"
#include "qt_app.h"

namespace ldv::test {
namespace {

// Asks Pictures for cell pictures by number and checks their size, pixel ratio and centre colour.
// The centre is where a drawn figure covers the ground, so its colour tells a drawn picture from a
// bare one.
QColor Centre(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(CellPictures, AreDrawnAtTheScreensPixelRatio) {
  Qt_App();
  Pictures pictures(QCoreApplication::applicationDirPath());
  // At a ratio of 2, 31 logical pixels need 62 real ones.
  const QPixmap sharp = pictures.Cell(3, QSize(31, 31), 2.0);
  EXPECT_EQ(sharp.size(), QSize(62, 62));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  EXPECT_EQ(pictures.Cell(3, QSize(40, 40), 1.0).size(), QSize(40, 40));
  // Numbers just outside 0 to 7 give a null pixmap.
  EXPECT_TRUE(pictures.Cell(8, QSize(40, 40), 1.0).isNull());
  EXPECT_TRUE(pictures.Cell(-1, QSize(40, 40), 1.0).isNull());
}

TEST(CellPictures, ShowTheirGroundColourWhenTheFileIsMissing) {
  Qt_App();
  TempDir empty;
  // An empty folder holds no SVG file, so each cell must fall back to its ground colour.
  Pictures pictures(QString::fromStdString(empty.str()));
  const struct {
    int picture;
    QColor ground;
  } cases[] = {{0, QColor(0x4B, 0x4B, 0x4B)},
               {1, QColor(0xA2, 0xD6, 0x78)},
               {2, QColor(0xA2, 0xD6, 0x78)},
               {4, QColor(0xFF, 0x7F, 0x27)},
               {7, QColor(0xFF, 0x7F, 0x27)}};
  for (const auto& c : cases)
    EXPECT_EQ(Centre(pictures.Cell(c.picture, QSize(20, 20), 1.0)), c.ground) << c.picture;
  EXPECT_EQ(pictures.Continue(1.0).size(), Pictures::ContinueSize);
}

TEST(CellPictures, DrawTheTreeAndTheTentOverTheirGround) {
  Qt_App();
  Pictures pictures(QCoreApplication::applicationDirPath());
  const QColor grass(0xA2, 0xD6, 0x78);
  for (int picture : {2, 3, 6, 7}) {
    const QPixmap drawn = pictures.Cell(picture, QSize(54, 54), 1.0);
    EXPECT_NE(Centre(drawn), grass) << picture;
    // For picture 7 the ground is not grass, so both colours have to be ruled out.
    EXPECT_NE(Centre(drawn), Pictures::Ground(picture)) << picture;
  }
  // Picture 5 has plain grass at its centre, so the loop leaves it out.
  EXPECT_EQ(Centre(pictures.Cell(5, QSize(54, 54), 1.0)), grass);
}

}  // namespace
}  // namespace ldv::test
