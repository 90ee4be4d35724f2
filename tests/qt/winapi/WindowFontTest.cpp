#include "qt/winapi/WindowFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(WindowFont, IsMsUiGothicOrTheInstalledStandInWithLinesTwelvePixelsApart)
{
    const QFont font = qt::winapi::WindowFont();
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == QStringLiteral("MS UI Gothic") || family == QStringLiteral(MARROWICK_UI_FONT_FAMILY))
        << family.toStdString() << " is drawn: the font's package is missing";
    EXPECT_EQ(QFontMetrics(font).lineSpacing(), 12);
}

TEST(WindowFont, IsTheFontOfMenusAndDialogsToo)
{
    const QString family = QFontInfo(qt::winapi::WindowFont()).family();
    for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox", "QFileDialog", "QHeaderView", "QLineEdit"})
        EXPECT_EQ(QFontInfo(QApplication::font(kind)).family(), family) << kind;
}

} // namespace
