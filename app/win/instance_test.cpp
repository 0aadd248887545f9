#include "app/win/instance.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmado::app {
namespace {

// Wine grants every access to a named mutex whatever its rights say, so the case of an elevated
// owner denying access cannot be shown here; the presence check can.
TEST(Instance, AnAdminInstanceIsSeenByItsMutex) {
    EXPECT_FALSE(AdminInstanceExists());
    {
        const win::UniqueHandle held(CreateMutexW(nullptr, FALSE, kAdminMutexName));
        ASSERT_TRUE(held);
        EXPECT_TRUE(AdminInstanceExists());
    }
    EXPECT_FALSE(AdminInstanceExists());
}

} // namespace
} // namespace velmado::app
