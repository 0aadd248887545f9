#include "ui/win/own_taskbar_button.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include "common/win/taskbar_list.h"
#include "ui/win/application.h"
#include "ui/win/form.h"

namespace velmado::ui {
namespace {

// A modal dialog that opens and closes while the form is shown hands the button back; after the
// form was hidden, the button does not come back.
TEST(OwnTaskbarButton, AShownFormsButtonStepsAsideForADialogAndComesBack) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    win::CreateTaskbarList();
    ASSERT_TRUE(win::TaskbarListCreated());
    Form form(L"VelmadoTestTool", L"Tool");
    ASSERT_TRUE(form.Create());
    Application::Instance().ShowApplicationWindow(SW_SHOW);
    const win::Screen screen;
    OwnTaskbarButton button(screen);

    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    button.Shown(form.Handle());
    EXPECT_TRUE(win::TaskbarButtonShown());
    EXPECT_FALSE(IsWindowVisible(Application::Instance().Handle())) << "one button: the form's";
    button.StepAside();
    EXPECT_FALSE(win::TaskbarButtonShown());
    button.StepBack();
    EXPECT_TRUE(win::TaskbarButtonShown());

    button.StepAside();
    button.Hidden(form.Handle());
    ShowWindow(form.Handle(), SW_HIDE);
    button.StepBack();
    EXPECT_FALSE(win::TaskbarButtonShown()) << "a hidden form got its button back";

    win::ReleaseTaskbarList();
    CoUninitialize();
}

} // namespace
} // namespace velmado::ui
