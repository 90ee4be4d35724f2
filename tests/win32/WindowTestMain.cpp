#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>

// The window tests run the real windows in this process, on this thread, as
// the viewer does; the common controls are set up first, as the viewer does.
int main(int argc, char** argv)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Which of the comparison text's two paths the list tests take.
    std::printf("System ANSI code page: %u\n", GetACP());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
