// Measures the four windows' texts in candidate fonts against the room their
// controls give them, for choosing the font that stands in for MS UI Gothic:
//   measure_window_fonts [PIXELS [STRETCH]] [FAMILY...]
// For each family: every caption, header and button text that does not fit
// (width needed, room), how many do, the line spacing against the two lines a
// notice label holds, and the width of a telephone number and a call's start
// time against a summary box and a list column.
#include "forms/Forms.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowStyle.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include <cstdio>

namespace {

struct Room {
    const char* what;
    QString text;
    int needed;
    int room;
};

QString Shown(std::u16string_view caption)
{
    return qt::winapi::ToQString(caption).remove(u'&');
}

std::vector<Room> Rooms(const QFontMetrics& metrics)
{
    const QStyle* style = QApplication::style();
    const int button
        = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const int header = 2 * style->pixelMetric(QStyle::PM_HeaderMargin);
    const int frame = 2 * qt::winapi::WindowStyle::kCaptionIndent;
    std::vector<Room> rooms;
    for (const forms::Form* form :
        {&forms::frmMain, &forms::frmAbout, &forms::frmTel, &forms::frmDup, &forms::frmAnalysis, &forms::frmFind}) {
        for (const forms::Control& control : form->controls) {
            const QString text = Shown(control.caption);
            const int width = metrics.horizontalAdvance(text);
            const int room = qt::winapi::ToPixels(control.rect.width);
            switch (control.kind) {
            case forms::ControlKind::Frame:
                rooms.push_back({"frame", text, width + frame, room});
                break;
            case forms::ControlKind::Label:
                if (control.wordWrap) {
                    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
                    rooms.push_back(
                        {"wrapped label (height)", text, wrapped.height(), qt::winapi::ToPixels(control.rect.height)});
                } else {
                    rooms.push_back({"label", text, width, room});
                }
                break;
            case forms::ControlKind::Link:
                rooms.push_back({"link", text, width, room});
                break;
            case forms::ControlKind::CommandButton:
                rooms.push_back({"button", text, width + button, room});
                break;
            default:
                break;
            }
            for (const forms::Column& column : control.columns) {
                const QString headerText = Shown(column.header);
                rooms.push_back({"header", headerText, metrics.horizontalAdvance(headerText) + header,
                    qt::winapi::ToPixels(column.width)});
            }
        }
    }
    return rooms;
}

void Measure(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QFontInfo info(font);
    std::printf("\n%s (drawn as %s, %d px, stretch %d): line spacing %d px\n", qPrintable(font.family()),
        qPrintable(info.family()), info.pixelSize(), font.stretch(), metrics.lineSpacing());
    int fitting = 0;
    const std::vector<Room> rooms = Rooms(metrics);
    for (const Room& room : rooms) {
        if (room.needed <= room.room) {
            ++fitting;
            continue;
        }
        std::printf("  does not fit: %-24s %4d / %3d  %s\n", room.what, room.needed, room.room, qPrintable(room.text));
    }
    std::printf("  %d of %zu texts fit\n", fitting, rooms.size());
    // A summary box keeps a frame and a margin of two pixels on each side; a
    // list cell three pixels on each side.
    const int box = qt::winapi::ToPixels(1215) - 8;
    const int column = qt::winapi::ToPixels(1800) - 6;
    std::printf("  values: \"03-0142-7788\" %d / %d (txtTelNum), \"2003/04/01 17:37:45\" %d / %d (list column)\n",
        metrics.horizontalAdvance(QStringLiteral("03-0142-7788")), box,
        metrics.horizontalAdvance(QStringLiteral("2003/04/01 17:37:45")), column);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle(new qt::winapi::WindowStyle);
    int pixels = 12;
    int stretch = 100;
    int next = 1;
    if (next < argc && QByteArray(argv[next]).toInt() > 0)
        pixels = QByteArray(argv[next++]).toInt();
    if (next < argc && QByteArray(argv[next]).toInt() > 0)
        stretch = QByteArray(argv[next++]).toInt();
    QStringList families;
    for (; next < argc; ++next)
        families << QString::fromLocal8Bit(argv[next]);
    if (families.isEmpty()) {
        families = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"), QStringLiteral("VL Gothic")};
    }
    for (const QString& family : families) {
        QFont font(family);
        font.setPixelSize(pixels);
        font.setStretch(stretch);
        Measure(font);
    }
    return 0;
}
