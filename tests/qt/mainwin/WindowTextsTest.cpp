// Every caption, label, button, column header, tab, menu item and About text
// of the windows fits its control, measured with the window's own font at
// 96 dots per inch; every control uses that font; and no frame's border or
// inner line crosses a text.
#include "forms/Forms.h"
#include "qt/analysis/AnalysisWindow.h"
#include "qt/details/DupWindow.h"
#include "qt/details/TelWindow.h"
#include "qt/find/FindDialog.h"
#include "qt/mainwin/AboutBox.h"
#include "qt/mainwin/MainWindow.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowStyle.h"
#include "statement/Model.h"
#include "statement/StatementReader.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A caption as shown: '&' marks the access key and "&&" shows one '&'.
QString Shown(std::u16string_view caption)
{
    // Drops the access key marks so that only the drawn characters are measured: "&File" gives
    // "File" and "A&&B" gives "A&B".
    QString shown;
    const QString text = qt::winapi::ToQString(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping one '&' and then appending whatever follows covers both cases, since the second
        // '&' of a pair is appended as plain text. A '&' at the very end has nothing after it and
        // is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Passing the widget as well as its font makes the metrics use that widget's resolution, so the
// result compares directly with widget->width().
int TextWidth(const QWidget* widget, const QString& text)
{
    return QFontMetrics(widget->font(), widget).horizontalAdvance(text);
}

// QFontInfo gives the family the system really matched, while QFont::family() would only repeat
// the one asked for. A font that fell back to another is noticed this way.
QString Family(const QFont& font)
{
    return QFontInfo(font).family();
}

// The width a push button needs for its text: the text, the style's margin and
// frame on each side.
int ButtonWidthFor(const QPushButton* button)
{
    // The style may answer differently for each widget and state, so the option is filled from the
    // button before the metrics are asked for.
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
        + style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // text() returns a copy, so removing the '&' here leaves the button's own caption as it is.
    // The margin is for one side and therefore counts twice: a 40 pixel text with a margin of 5
    // needs 50.
    return TextWidth(button, button->text().remove(u'&')) + 2 * margin;
}

// Pairs the design data of a form with a function that builds the real window for it. The function
// is always given both a statement and an owner, and each entry in the table below uses the one
// its window takes.
struct FormWindow {
    const forms::Form* form;
    std::function<std::unique_ptr<QWidget>(statement::Statement&, QWidget* owner)> make;
};

// Builds one window for each parameter and shows it, so the tests can compare real geometry with
// the form's design data. Members are destroyed in reverse order: window_ goes before the owner
// that may be its Qt parent, and both go before the statement they were built from.
class WindowTextsTest : public ::testing::TestWithParam<FormWindow> {
protected:
    void SetUp() override
    {
        owner_ = std::make_unique<qt::mainwin::MainWindow>(statement_);
        window_ = GetParam().make(statement_, owner_.get());
        // Guards against a table entry that pairs a form with the wrong window. All later lookups
        // take names from the form and search for them in this window.
        ASSERT_EQ(window_->objectName().toStdString(), std::string(GetParam().form->name));
        // The widths compared are in pixels, so they only mean something at a known resolution. A
        // failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(window_->logicalDpiX(), 96);
        window_->show(); // lays out the menu bar
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    const forms::Form& form() const { return *GetParam().form; }

    statement::Statement statement_;
    std::unique_ptr<qt::mainwin::MainWindow> owner_;
    std::unique_ptr<QWidget> window_;
};

TEST_P(WindowTextsTest, EveryControlUsesTheWindowsFont)
{
    // The window's own font is the reference, so the test names no family and keeps working if the
    // font is changed for the whole window.
    const QString family = Family(window_->font());
    for (const forms::Control& control : form().controls) {
        if (control.kind == forms::ControlKind::ImageList)
            continue; // not shown
        // Controls can share a name and differ by index, so both are needed to find the widget.
        const auto* widget = qt::winapi::FindControl<QWidget>(window_.get(), control.name, control.index);
        ASSERT_NE(widget, nullptr) << forms::DesignName(control);
        EXPECT_EQ(Family(widget->font()), family) << forms::DesignName(control);
        // Sizes are compared in resolved pixels, because a font may have been set in points and
        // would then report -1 for its own pixelSize().
        EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), QFontInfo(window_->font()).pixelSize())
            << forms::DesignName(control);
    }
    for (const forms::MenuItem& item : form().menu) {
        if (item.kind != forms::MenuKind::Menu)
            continue;
        // Only drop-down menus are widgets with a font of their own. Items and separators are
        // actions inside them and were skipped above.
        const auto* menu = window_->findChild<QMenu*>(qt::winapi::ToQString(item.name));
        ASSERT_NE(menu, nullptr) << item.name;
        EXPECT_EQ(Family(menu->font()), family) << item.name;
        // The menu's parent widget is expected to be the bar it hangs from, so this checks the
        // bar's font without looking the bar up.
        EXPECT_EQ(Family(menu->parentWidget()->font()), family) << "the menu bar";
    }
}

TEST_P(WindowTextsTest, EveryCaptionFitsItsControl)
{
    for (const forms::Control& control : form().controls) {
        SCOPED_TRACE(forms::DesignName(control));
        if (control.kind == forms::ControlKind::ImageList || control.kind == forms::ControlKind::TextBox)
            continue; // nothing shown, or a value
        // The base class is enough for the lookup here. The casts to concrete types in the switch
        // below rely on each kind having the matching widget class.
        auto* widget = qt::winapi::FindControl<QWidget>(window_.get(), control.name, control.index);
        ASSERT_NE(widget, nullptr);
        const QString text = Shown(control.caption);
        // The result is null when no such parent control exists, so it is tested before use.
        const forms::Control* parent = forms::FindControl(form(), control.parent);
        if (parent && parent->kind == forms::ControlKind::TabStrip) {
            // A page's caption is on its tab, and every tab shows without scrolling the strip.
            auto* tabs = qt::winapi::FindControl<QTabWidget>(window_.get(), parent->name, parent->index);
            ASSERT_NE(tabs, nullptr);
            // indexOf gives -1 for a widget that is not a page of this tab widget, which the next
            // check turns into a failure.
            const int page = tabs->indexOf(widget);
            ASSERT_GE(page, 0);
            EXPECT_EQ(tabs->tabText(page), text);
            const QRect tab = tabs->tabBar()->tabRect(page);
            EXPECT_LE(TextWidth(tabs->tabBar(), text), tab.width());
            // QRect::right() is the last pixel inside the rectangle, not one past it. In a strip
            // 300 pixels wide the last visible column is 299, hence the -1.
            EXPECT_LE(tab.right(), tabs->tabBar()->width() - 1);
        }
        // A page of a tab strip comes through here too, and is checked again by its own kind.
        switch (control.kind) {
        case forms::ControlKind::Frame:
            // The caption sits on the border after an indent, and the border
            // goes on after it.
            EXPECT_LE(TextWidth(widget, text) + 2 * qt::winapi::WindowStyle::kCaptionIndent, widget->width());
            break;
        case forms::ControlKind::Label:
            if (control.wordWrap) {
                // The 1000 is just ample height to wrap in. Only the width limits the text, and
                // the height of the rectangle returned shows how many lines it took.
                const QRect wrapped = QFontMetrics(widget->font(), widget)
                                          .boundingRect(QRect(0, 0, widget->width(), 1000), Qt::TextWordWrap, text);
                EXPECT_LE(wrapped.height(), widget->height()) << "every line of the wrapped text shows";
            } else {
                EXPECT_LE(TextWidth(widget, text), widget->width());
            }
            break;
        case forms::ControlKind::Link:
            // A link sizes itself to its text, within the room the form gives it.
            EXPECT_LE(TextWidth(widget, text), qt::winapi::ToPixels(control.rect.width));
            break;
        case forms::ControlKind::CommandButton:
            EXPECT_LE(ButtonWidthFor(static_cast<QPushButton*>(widget)), widget->width());
            break;
        case forms::ControlKind::CheckBox:
            // A check box's size hint covers the box, the gap and the text together, so no margins
            // are added by hand.
            EXPECT_LE(static_cast<QCheckBox*>(widget)->sizeHint().width(), widget->width());
            break;
        case forms::ControlKind::ListView: {
            const auto* list = static_cast<qt::winapi::ListView*>(widget);
            // The header style keeps this margin on both sides of a section's text, so it is
            // doubled in the comparison: a 50 pixel header with a margin of 4 needs a column of at
            // least 58.
            const int margin = list->header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
            for (std::size_t i = 0; i < control.columns.size(); ++i) {
                const QString header = Shown(control.columns[i].header);
                SCOPED_TRACE(header.toStdString());
                EXPECT_LE(
                    TextWidth(list->header(), header) + 2 * margin, list->header()->sectionSize(static_cast<int>(i)));
            }
            break;
        }
        // These kinds are named instead of being left to a default, so a compiler that checks
        // switches over enums can point out a newly added kind.
        case forms::ControlKind::TextBox:
        case forms::ControlKind::ImageList:
        case forms::ControlKind::TabStrip: // its captions are its pages'
        case forms::ControlKind::Chart:
            break;
        }
    }
}

TEST_P(WindowTextsTest, EveryMenuItemFitsItsPlace)
{
    // This is null for a window without a menu bar. It is only used for an item of kind Menu, so a
    // form with an empty menu never reaches it.
    const auto* bar = window_->findChild<QMenuBar*>();
    for (const forms::MenuItem& item : form().menu) {
        SCOPED_TRACE(std::string(item.name));
        if (item.kind == forms::MenuKind::Separator)
            continue;
        if (item.kind == forms::MenuKind::Menu) {
            const auto* menu = window_->findChild<QMenu*>(qt::winapi::ToQString(item.name));
            ASSERT_NE(menu, nullptr);
            // A menu's own action stands for its title on the bar, and its geometry is that
            // title's place. It is only meaningful once the bar has been laid out, which is why
            // SetUp shows the window first.
            const QRect place = bar->actionGeometry(menu->menuAction());
            EXPECT_GE(place.width(), TextWidth(window_.get(), Shown(item.caption)));
            EXPECT_LE(place.right(), bar->width() - 1) << "the item shows on the menu bar";
            continue;
        }
        const auto* action = window_->findChild<QAction*>(qt::winapi::ToQString(item.name));
        ASSERT_NE(action, nullptr);
        auto* menu = window_->findChild<QMenu*>(qt::winapi::ToQString(item.parent));
        ASSERT_NE(menu, nullptr);
        // An action without a shortcut gives an empty string here, which adds no width to the sum
        // below.
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        // The caption and the shortcut share one line of the menu, so the room must hold both. The
        // cast is needed because actionGeometry takes a non-const pointer; the action is not
        // changed.
        EXPECT_GE(menu->actionGeometry(const_cast<QAction*>(action)).width(),
            TextWidth(window_.get(), Shown(item.caption)) + TextWidth(window_.get(), shortcut));
    }
}

TEST_P(WindowTextsTest, NoFrameBorderOrLineCrossesAText)
{
    for (const forms::Control& control : form().controls) {
        if (control.kind != forms::ControlKind::Frame)
            continue;
        SCOPED_TRACE(forms::DesignName(control));
        auto* frame = qt::winapi::FindControl<QGroupBox>(window_.get(), control.name, control.index);
        ASSERT_NE(frame, nullptr);
        // The option is put together by hand because QGroupBox::initStyleOption is protected. The
        // text and the sub-controls have to be set, since the style works out the caption's
        // rectangle from them.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QStyle* style = frame->style();
        const QRect border = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The caption sits on the border line.
        EXPECT_EQ(caption.top(), 0);
        // One pixel is allowed for rounding. A caption 12 pixels high covers rows 0 to 11, and its
        // centre comes out as row 5 in whole numbers.
        EXPECT_NEAR(border.top(), caption.center().y(), 1);
        // What the frame holds, grid lines included, lies inside the border's
        // two lines and clear of the caption.
        const QRect inside = border.adjusted(2, 2, -2, -2);
        // A child's geometry is relative to its own parent. Only direct children therefore share
        // the frame's coordinates with the two rectangles above; deeper ones would be compared in
        // the wrong system.
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(child->objectName().toStdString());
            EXPECT_TRUE(inside.contains(child->geometry()));
            EXPECT_FALSE(caption.intersects(child->geometry()));
        }
    }
}

// The last argument turns the form's name into the suffix of the test's name, so form names have
// to be unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsTest,
    ::testing::Values(FormWindow{&forms::frmMain,
                          [](statement::Statement& statement, QWidget*) {
                              // For this form a second main window is built beside the owner, and
                              // the tests look at the second one.
                              return std::make_unique<qt::mainwin::MainWindow>(statement);
                          }},
        FormWindow{&forms::frmAbout,
            [](statement::Statement&, QWidget* owner) { return std::make_unique<qt::mainwin::AboutBox>(owner); }},
        FormWindow{&forms::frmTel,
            [](statement::Statement& statement, QWidget*) {
                return std::make_unique<qt::details::TelWindow>(statement);
            }},
        FormWindow{&forms::frmDup,
            [](statement::Statement& statement, QWidget*) {
                return std::make_unique<qt::details::DupWindow>(statement);
            }},
        FormWindow{&forms::frmAnalysis,
            [](statement::Statement& statement, QWidget*) {
                return std::make_unique<qt::analysis::AnalysisWindow>(statement, std::nullopt);
            }},
        FormWindow{&forms::frmFind,
            [](statement::Statement&, QWidget* owner) {
                // The search callback is a stub that reports no match. The tests only measure the
                // dialog and start no search.
                return std::make_unique<qt::find::FindDialog>(
                    owner, [](const viewer::FindText&, viewer::FindDirection) { return false; });
            }}),
    [](const auto& info) { return std::string(info.param.form->name); });

} // namespace
