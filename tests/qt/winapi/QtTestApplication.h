#pragma once

#include "qt/winapi/QtTranslations.h"
#include "qt/winapi/WindowStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// Widgets need an application object, and the test main makes none. It has
// the program's look and Qt's Japanese texts.
class QtTestApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (QApplication::instance())
            return;
        app_ = std::make_unique<QApplication>(argc_, argv_);
        platform::InstallJapaneseQtTranslations(*app_);
        platform::UseWindowLook();
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtTestApplication = ::testing::AddGlobalTestEnvironment(new QtTestApplication);
