// The shared behaviours' driver for the Qt windows, offscreen.
#include "analysis/AnalysisTexts.h"
#include "qt/analysis/AnalysisCells.h"
#include "qt/mainwin/MainWindow.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/MessageBox.h"
#include "qt/winapi/OpenFileDialog.h"
#include "statement/Model.h"
#include "tests/support/ViewerDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace viewertest {
namespace {

QString FromPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

class QtViewerDriver : public ViewerDriver {
public:
    QtViewerDriver()
    {
        qt::winapi::SetOpenFileNameHandler([this](qt::winapi::OpenFileName& ofn) {
            ++dialogs_;
            if (!choice_)
                return false;
            ofn.file = FromPath(*choice_);
            return true;
        });
        qt::winapi::SetMessageBoxHandler(
            [this](QWidget*, const QString& text, const QString& caption, qt::winapi::MessageBoxIcon icon) {
                messages_.push_back(
                    {icon == qt::winapi::MessageBoxIcon::Information, caption.toStdString(), text.toStdString()});
            });
        window_.show();
    }
    ~QtViewerDriver() override
    {
        window_.close();
        qt::winapi::SetOpenFileNameHandler({});
        qt::winapi::SetMessageBoxHandler({});
    }

    void Open(const std::optional<std::filesystem::path>& path) override
    {
        choice_ = path;
        Find<QAction>("mnuOpen")->trigger();
    }

    void Drop(const std::vector<std::filesystem::path>& files) override
    {
        QList<QUrl> urls;
        for (const std::filesystem::path& file : files)
            urls.push_back(QUrl::fromLocalFile(FromPath(file)));
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint point = window_.rect().center();
        QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window_, &enter);
        if (!enter.isAccepted())
            return;
        QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window_, &drop);
        QCoreApplication::processEvents(); // the file is read once the drop is over
    }

    int DialogsShown() const override { return dialogs_; }
    std::vector<ShownMessage> Messages() const override { return messages_; }

    std::string Text(std::string_view box) const override { return Find<QLineEdit>(box)->text().toStdString(); }

    bool Enabled(std::string_view control) const override
    {
        if (auto* action = Find<QAction>(control))
            return action->isEnabled();
        return Find<QWidget>(control)->isEnabled();
    }

    void Click(std::string_view control) override
    {
        if (auto* action = Find<QAction>(control))
            action->trigger();
        else
            Find<QPushButton>(control)->click();
    }

    bool IsOpen(std::string_view window) const override { return OpenWindow(window) != nullptr; }

    std::vector<std::string> Column(std::string_view window, int column) const override
    {
        const qt::winapi::ListView* list = ListOf(window);
        std::vector<std::string> texts;
        if (!list)
            return texts;
        for (int row = 0; row < list->ItemCount(); ++row)
            texts.push_back(list->ItemText(row, column - 1).toStdString());
        return texts;
    }

    void ClickHeader(std::string_view window, int column) override
    {
        qt::winapi::ListView* list = ListOf(window);
        if (!list) {
            ADD_FAILURE() << std::string(window) << " is not open";
            return;
        }
        if (auto* tabs = AnalysisControl<QTabWidget>("tabBreakdowns"); tabs && tabs->indexOf(list) >= 0) {
            tabs->setCurrentWidget(list);
            if (!QTest::qWaitForWindowExposed(list))
                ADD_FAILURE() << std::string(window) << " is not shown";
        }
        QHeaderView* header = list->header();
        const QPoint centre(
            header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    std::string Copy(std::string_view window, const std::vector<int>& rows) override
    {
        qt::winapi::ListView* list = ListOf(window);
        if (!list)
            return {};
        list->selectionModel()->clearSelection();
        for (const int row : rows) {
            list->selectionModel()->select(
                list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QApplication::clipboard()->clear();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text().toStdString();
    }

    std::string AnalysisText(std::string_view label) const override
    {
        const auto* text = AnalysisControl<QLabel>(label);
        return text ? text->text().toStdString() : std::string();
    }

    std::vector<std::string> AnalysisTabs() const override
    {
        std::vector<std::string> texts;
        if (const auto* tabs = AnalysisControl<QTabWidget>("tabBreakdowns")) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.push_back(tabs->tabText(i).toStdString());
        }
        return texts;
    }

    std::vector<std::vector<std::string>> CheckRows() const override
    {
        std::vector<std::vector<std::string>> rows;
        if (const qt::winapi::ListView* list = ListOf("lvwCheck")) {
            for (int row = 0; row < list->ItemCount(); ++row) {
                std::vector<std::string>& cells = rows.emplace_back();
                for (int column = 0; column < list->model()->columnCount(); ++column)
                    cells.push_back(list->ItemText(row, column).toStdString());
            }
        }
        return rows;
    }

    std::vector<std::string> CheckMarks() const override
    {
        std::vector<std::string> names;
        const qt::winapi::ListView* list = ListOf("lvwCheck");
        for (int row = 0; list && row < list->ItemCount(); ++row) {
            const QImage icon = list->model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
            names.push_back(MarkName([&](::analysis::CheckMark mark) {
                return !icon.isNull() && icon == qt::analysis::markIcon(mark).toImage();
            }));
        }
        return names;
    }

    std::string LineEnd() const override { return "\n"; }

private:
    template <typename T> T* Find(std::string_view name) const
    {
        return window_.findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }

    static QWidget* OpenWindow(std::string_view name)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName().toStdString() == name && window->isVisible())
                return window;
        }
        return nullptr;
    }

    static qt::winapi::ListView* ListOf(std::string_view window)
    {
        if (window.starts_with("lvw"))
            return AnalysisControl<qt::winapi::ListView>(window);
        QWidget* open = OpenWindow(window);
        return open ? open->findChild<qt::winapi::ListView*>(QStringLiteral("ListView")) : nullptr;
    }

    template <typename T> static T* AnalysisControl(std::string_view name)
    {
        QWidget* open = OpenWindow("frmAnalysis");
        return open ? open->findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                    : nullptr;
    }

    statement::Statement statement_;
    qt::mainwin::MainWindow window_{statement_};
    std::optional<std::filesystem::path> choice_;
    int dialogs_ = 0;
    std::vector<ShownMessage> messages_;
};

} // namespace

std::unique_ptr<ViewerDriver> MakeViewerDriver()
{
    return std::make_unique<QtViewerDriver>();
}

} // namespace viewertest
