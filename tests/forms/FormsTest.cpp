#include "forms/Forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using forms::Control;
using forms::ControlKind;
using forms::Form;

const Form* const kForms[]
    = {&forms::frmMain, &forms::frmAbout, &forms::frmTel, &forms::frmDup, &forms::frmAnalysis, &forms::frmFind};

bool Inside(const forms::TwipsRect& inner, int width, int height)
{
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= width && inner.top + inner.height <= height;
}

// A wide system call takes a text's data() as a NUL-terminated string.
bool EndsInNul(std::u16string_view text)
{
    return text.data() != nullptr && text.data()[text.size()] == u'\0';
}

TEST(DesignName, AddsTheIndexOfAControlArray)
{
    EXPECT_EQ(forms::DesignName("lblSubtotal", 3), "lblSubtotal(3)");
    EXPECT_EQ(forms::DesignName("lblSubtotal", 0), "lblSubtotal(0)");
    EXPECT_EQ(forms::DesignName("txtTelNum", forms::kNoIndex), "txtTelNum");
}

TEST(FindControl, FindsAControlByNameAndIndex)
{
    const Control* label = forms::FindControl(forms::frmMain, "lblSubtotal", 6);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption, u"ダイヤルアップ");
    EXPECT_EQ(forms::FindControl(forms::frmMain, "lblSubtotal"), nullptr) << "an array needs its index";
    EXPECT_EQ(forms::FindControl(forms::frmMain, "lblSubtotal", 9), nullptr);
    EXPECT_EQ(forms::FindControl(forms::frmAbout, "txtTelNum"), nullptr);
}

TEST(Forms, EveryControlHasAUniqueNameAndSitsInsideItsFrameOrTheClientArea)
{
    for (const Form* form : kForms) {
        std::set<std::string> names;
        for (const Control& control : form->controls) {
            const std::string name = forms::DesignName(control);
            EXPECT_TRUE(names.insert(name).second) << form->name << ": " << name << " twice";
            if (control.kind == ControlKind::ImageList)
                continue;
            if (control.parent.empty()) {
                EXPECT_TRUE(Inside(control.rect, form->clientWidth, form->clientHeight)) << form->name << ": " << name;
                continue;
            }
            // A frame or tab strip comes before what it holds, so a front end can make them in table order.
            const auto frame = std::find_if(form->controls.begin(), form->controls.end(),
                [&](const Control& c) { return c.name == control.parent; });
            ASSERT_NE(frame, form->controls.end()) << name << " in " << control.parent;
            EXPECT_TRUE(frame->kind == ControlKind::Frame || frame->kind == ControlKind::TabStrip)
                << name << " in " << control.parent;
            EXPECT_LT(frame - form->controls.begin(), &control - form->controls.data()) << name;
            EXPECT_TRUE(Inside(control.rect, frame->rect.width, frame->rect.height)) << form->name << ": " << name;
        }
        for (const forms::Line& line : form->lines) {
            EXPECT_TRUE(line.x1 == line.x2 || line.y1 == line.y2) << forms::DesignName(line);
            const Control* frame = forms::FindControl(*form, line.parent);
            ASSERT_NE(frame, nullptr) << forms::DesignName(line);
            EXPECT_TRUE(Inside({std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::abs(line.x2 - line.x1),
                                   std::abs(line.y2 - line.y1)},
                frame->rect.width, frame->rect.height))
                << forms::DesignName(line);
        }
    }
}

TEST(Forms, TabIndexesCountFromZeroWithoutGaps)
{
    for (const Form* form : kForms) {
        std::vector<int> indexes;
        for (const Control& control : form->controls)
            if (control.tabIndex != forms::kNoTabStop)
                indexes.push_back(control.tabIndex);
        std::sort(indexes.begin(), indexes.end());
        for (std::size_t i = 0; i < indexes.size(); ++i)
            EXPECT_EQ(indexes[i], static_cast<int>(i)) << form->name;
    }
}

TEST(Forms, MainWindowFocusGoesFromTheButtonsToTheTextBoxesInReadingOrder)
{
    const char* const order[] = {"cmdDetailsTel", "cmdDetailsDup", "txtTelNum", "txtDateStart", "txtDateEnd",
        "txtTotal", "txtCountTel", "txtTimeTel", "txtSubtotalTel", "txtCountDup", "txtTimeDup", "txtSubtotalDup"};
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i) {
        const Control* control = forms::FindControl(forms::frmMain, order[i]);
        ASSERT_NE(control, nullptr) << order[i];
        EXPECT_EQ(control->tabIndex, i) << order[i];
    }
}

TEST(Forms, EveryTextEndsInANul)
{
    for (const Form* form : kForms) {
        EXPECT_TRUE(EndsInNul(form->caption)) << form->name;
        EXPECT_TRUE(EndsInNul(form->fontName)) << form->name;
        for (const Control& control : form->controls) {
            EXPECT_TRUE(control.caption.empty() || EndsInNul(control.caption)) << forms::DesignName(control);
            EXPECT_TRUE(control.accessibleName.empty() || EndsInNul(control.accessibleName))
                << forms::DesignName(control);
            for (const forms::Column& column : control.columns)
                EXPECT_TRUE(EndsInNul(column.header)) << forms::DesignName(control);
        }
        for (const forms::MenuItem& item : form->menu)
            EXPECT_TRUE(EndsInNul(item.caption)) << item.name;
    }
}

TEST(Forms, EveryListViewHasColumnsWithAHeaderAndAWidthAndNothingElseHasColumns)
{
    for (const Form* form : kForms) {
        for (const Control& control : form->controls) {
            SCOPED_TRACE(forms::DesignName(control));
            EXPECT_EQ(control.columns.empty(), control.kind != ControlKind::ListView);
            for (const forms::Column& column : control.columns) {
                EXPECT_FALSE(column.header.empty());
                EXPECT_GT(column.width, 0);
            }
        }
    }
}

TEST(Forms, EveryWindowButADialogHasAnIcon)
{
    for (const Form* form : kForms)
        EXPECT_EQ(form->icon == forms::FormIcon::None, form->border == forms::BorderStyle::FixedDialog) << form->name;
}

TEST(Forms, MenuItemsSitInAMenuThatComesBeforeThem)
{
    for (const Form* form : kForms) {
        std::set<std::string_view> menus;
        for (const forms::MenuItem& item : form->menu) {
            if (item.kind == forms::MenuKind::Menu)
                menus.insert(item.name);
            else
                EXPECT_TRUE(menus.contains(item.parent)) << item.name << " in " << item.parent;
        }
    }
}

TEST(Forms, DetailListsFillTheirWindowAndShowTheirIcon)
{
    for (const Form* form : {&forms::frmTel, &forms::frmDup}) {
        const Control* list = forms::FindControl(*form, "ListView");
        ASSERT_NE(list, nullptr) << form->name;
        EXPECT_EQ(list->rect, (forms::TwipsRect{0, 0, form->clientWidth, form->clientHeight})) << form->name;
        EXPECT_NE(forms::FindControl(*form, "ilsIcon"), nullptr) << form->name;
        EXPECT_FALSE(form->iconKey.empty()) << form->name;
    }
    EXPECT_EQ(forms::ListColumns(forms::frmTel, "ListView").size(), 7u);
    EXPECT_EQ(forms::ListColumns(forms::frmDup, "ListView").size(), 4u);
}

} // namespace
