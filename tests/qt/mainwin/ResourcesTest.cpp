/*
 * Checks built-in pictures by two routes: decoding each resource path as a QImage, and asking the
 * resource functions for ready icons and a cursor. The second route makes pixmaps, so a
 * QGuiApplication must exist before those tests run.
 */
#include "qt/resources/Resources.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Picture {
    const char* path;
    QSize size;
};

class PictureTest : public ::testing::TestWithParam<Picture> { };

TEST_P(PictureTest, IsCompiledInAtItsSizeInSixteenColoursAtMost)
{
    const QImage image(QString::fromLatin1(GetParam().path));
    // A path that can't be loaded gives a null image, and the pixel checks below would mean
    // nothing.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), GetParam().size);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels don't count, so a one-colour shape on a clear background
            // yields 1 and fails the lower bound.
            if (qAlpha(pixel) != 0)
                colours.insert(pixel);
        }
    }
    EXPECT_GE(colours.size(), 2);
    EXPECT_LE(colours.size(), 16);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest,
    ::testing::Values(Picture{qt::resources::kProgramIcon16, {16, 16}},
        Picture{qt::resources::kProgramIcon32, {32, 32}}, Picture{qt::resources::kDetailIcon16, {16, 16}},
        Picture{qt::resources::kDetailIcon32, {32, 32}}, Picture{qt::resources::kPointingHand, {32, 32}}),
    [](const auto& info) {
        // ":/icons/program-16.xpm" names its test "program_16"
        std::string name = QFileInfo(QString::fromUtf8(info.param.path)).baseName().toStdString();
        // GoogleTest accepts only letters, digits and underscores in parameter names.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(ResourcesTest, TheDetailIconIsNotTheProgramIcon)
{
    for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
        EXPECT_NE(
            qt::resources::programIcon().pixmap(size).toImage(), qt::resources::detailIcon().pixmap(size).toImage());
        // QIcon may return a smaller pixmap than requested, so equality rules out a missing
        // 32-pixel picture.
        EXPECT_EQ(qt::resources::programIcon().pixmap(size).size(), size);
        EXPECT_EQ(qt::resources::detailIcon().pixmap(size).size(), size);
    }
}

TEST(ResourcesTest, ThePointerPointsWithItsFingertip)
{
    const QCursor cursor = qt::resources::pointingHandCursor();
    // Counted from the pixmap's top left corner.
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1));
    const QImage image = cursor.pixmap().toImage();
    // The hot spot is on the hand's outline, with nothing above it.
    EXPECT_EQ(qAlpha(image.pixel(12, 1)), 255);
    EXPECT_EQ(qAlpha(image.pixel(12, 0)), 0);
}

} // namespace
