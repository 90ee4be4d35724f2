#include "qt/winapi/FormControls.h"

#include "qt/winapi/CommandButton.h"
#include "qt/winapi/TextBox.h"

#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <vector>

namespace qt::winapi {
namespace {

QString ObjectName(std::string_view name, int index)
{
    return QString::fromStdString(forms::DesignName(name, index));
}

QLabel* MakeLabel(const forms::Control& control, QWidget* parent)
{
    auto* label = new QLabel(ToQString(control.caption), parent);
    // Labels keep their text at the top, as the text boxes beside them do.
    label->setAlignment(ToQtAlignment(control.alignment) | Qt::AlignTop);
    label->setWordWrap(control.wordWrap);
    return label;
}

QLineEdit* MakeTextBox(const forms::Control& control, QWidget* parent)
{
    auto* box = new TextBox(parent);
    box->setAlignment(ToQtAlignment(control.alignment) | Qt::AlignVCenter);
    box->setReadOnly(control.readOnly);
    if (control.readOnly) {
        // A box the user cannot edit shows the face colour of buttons.
        QPalette palette = box->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::Base, palette.brush(group, QPalette::Button));
        box->setPalette(palette);
    }
    return box;
}

QPushButton* MakeButton(const forms::Control& control, QWidget* parent)
{
    auto* button = new CommandButton(ToQString(control.caption), parent);
    button->setDefault(control.defaultButton);
    return button;
}

QCheckBox* MakeCheckBox(const forms::Control& control, QWidget* parent)
{
    auto* box = new QCheckBox(ToQString(control.caption), parent);
    box->setChecked(control.checked);
    return box;
}

// A grid line of a frame, in the shadow colour of buttons.
QWidget* MakeLine(const forms::Line& line, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(ObjectName(line.name, line.index));
    widget->setGeometry(ToPixels(line));
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Dark);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

QWidget* MakeControl(const forms::Control& control, QWidget* parent)
{
    switch (control.kind) {
    case forms::ControlKind::Frame:
        return new QGroupBox(ToQString(control.caption), parent);
    case forms::ControlKind::Label:
        return MakeLabel(control, parent);
    case forms::ControlKind::TextBox:
        return MakeTextBox(control, parent);
    case forms::ControlKind::CommandButton:
        return MakeButton(control, parent);
    case forms::ControlKind::CheckBox:
        return MakeCheckBox(control, parent);
    case forms::ControlKind::Link:
    case forms::ControlKind::ListView:
    case forms::ControlKind::ImageList:
    case forms::ControlKind::TabStrip:
    case forms::ControlKind::Chart:
        break;
    }
    return nullptr;
}

} // namespace

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToQString(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

Qt::Alignment ToQtAlignment(forms::Alignment alignment)
{
    switch (alignment) {
    case forms::Alignment::Centre:
        return Qt::AlignHCenter;
    case forms::Alignment::Right:
        return Qt::AlignRight;
    case forms::Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

void CreateControls(const forms::Form& form, QWidget* client)
{
    std::map<std::string_view, QWidget*> frames;
    const auto parentOf = [&](std::string_view parent) {
        const auto frame = frames.find(parent);
        return frame == frames.end() ? client : frame->second;
    };
    // Frames first, then their grid lines, so that the lines lie beneath the
    // labels over them.
    const auto place = [&](const forms::Control& control, QWidget* widget) {
        widget->setObjectName(ObjectName(control.name, control.index));
        widget->setGeometry(ToPixels(control.rect));
        widget->setEnabled(control.enabled);
        if (!control.accessibleName.empty())
            widget->setAccessibleName(ToQString(control.accessibleName));
    };
    for (const forms::Control& control : form.controls) {
        if (control.kind != forms::ControlKind::Frame)
            continue;
        QWidget* frame = MakeControl(control, parentOf(control.parent));
        place(control, frame);
        frames[control.name] = frame;
    }
    for (const forms::Line& line : form.lines)
        MakeLine(line, parentOf(line.parent));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const forms::Control& control : form.controls) {
        if (control.kind == forms::ControlKind::Frame)
            continue;
        QWidget* widget = MakeControl(control, parentOf(control.parent));
        if (!widget)
            continue;
        place(control, widget);
        if (control.tabIndex != forms::kNoTabStop)
            tabOrder.emplace_back(control.tabIndex, widget);
    }
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    const auto first
        = std::find_if(tabOrder.begin(), tabOrder.end(), [](const auto& entry) { return entry.second->isEnabled(); });
    if (first != tabOrder.end())
        first->second->setFocus();
}

void CreateMenus(const forms::Form& form, QMenuBar* bar)
{
    std::map<std::string_view, QMenu*> menus;
    for (const forms::MenuItem& item : form.menu) {
        const QString caption = ToQString(item.caption);
        QAction* action = nullptr;
        if (item.kind == forms::MenuKind::Menu) {
            QMenu* menu = bar->addMenu(caption);
            menu->setObjectName(ObjectName(item.name, forms::kNoIndex));
            menus[item.name] = menu;
            continue;
        }
        QMenu* menu = menus.at(item.parent);
        if (item.kind == forms::MenuKind::Separator) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(caption);
            if (item.ctrlKey != 0)
                action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(item.ctrlKey)));
        }
        action->setObjectName(ObjectName(item.name, forms::kNoIndex));
        action->setEnabled(item.enabled);
    }
}

} // namespace qt::winapi
