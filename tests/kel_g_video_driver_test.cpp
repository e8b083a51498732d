// The engine's choice of SDL video driver: X11 unless the user names one.

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "kelengine/kel_g_video_driver.h"

namespace
{
std::optional<std::string> driverVariable()
{
    const char* value = std::getenv("SDL_VIDEODRIVER");
    // getenv gives null when the variable is unset; that is kept apart from an empty value so both
    // cases can be set up.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setDriverVariable(const std::optional<std::string>& value)
{
    // With a value, setenv overwrites the variable; without one, the variable is removed.
    if (value)
        setenv("SDL_VIDEODRIVER", value->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

struct DriverCase
{
    const char* label;
    std::optional<std::string> before;
    std::string after;
};

void PrintTo(const DriverCase& c, std::ostream* out)
{
    *out << c.label;
}

class ChooseVideoDriver : public ::testing::TestWithParam<DriverCase>
{
protected:
    // The user's setting is saved before each case and restored after it, so no case affects the
    // next case or later tests.
    void SetUp() override { mSaved = driverVariable(); }
    void TearDown() override { setDriverVariable(mSaved); }

private:
    std::optional<std::string> mSaved;
};

TEST_P(ChooseVideoDriver, X11UnlessTheUserNamesADriver)
{
    setDriverVariable(GetParam().before);
    Kel::chooseVideoDriver();
    // An unset variable shows as "(unset)". No case expects it, so in every case listed the call
    // leaves a driver named.
    EXPECT_EQ(GetParam().after, driverVariable().value_or("(unset)"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseVideoDriver,
    ::testing::Values(DriverCase{"Unset", std::nullopt, "x11"},
                      // An empty value names no driver; SDL would refuse it as unknown.
                      DriverCase{"Empty", std::string(), "x11"},
                      DriverCase{"Dummy", std::string("dummy"), "dummy"},
                      DriverCase{"Framebuffer", std::string("fbcon"), "fbcon"},
                      DriverCase{"UnknownName", std::string("no_such_driver"), "no_such_driver"}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.label); });
}
