// One QApplication for the whole test program, made before the first test,
// with the program's look and Qt's Japanese texts.
#include "qt/winapi/QtTranslations.h"
#include "qt/winapi/WindowStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        qt::winapi::InstallJapaneseQtTranslations(*application_);
        qt::winapi::UseWindowLook();
    }

    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment
    = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
