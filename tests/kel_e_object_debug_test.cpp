// The engine built with its debug lines on.
#include <regex>
#include <sstream>
#include <string>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_m_math.h"
#include "kelengine/kel_m_random.h"

#if !SETTING_DEBUG
#error "this test is built with SETTING_DEBUG on"
#endif

namespace
{
// Every object here uses this box from -1 to 1 on each axis; it is built during static
// initialisation, before main.
const Ogre::AxisAlignedBox kUnitBox = Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1));

// The creation numbers count from program start, so the first two objects of
// the process are made before any test runs, and their lines kept for a test.
std::string gFirstObjectsOutput;

// A global environment's SetUp runs before any test, so its two objects take creation numbers 0
// and 1 whatever order the tests run in.
class FirstObjectsEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        testing::internal::CaptureStdout();
        {
            // The inner scope destroys both before the capture ends, so the destroying lines,
            // newest first, are kept too.
            Kel::KelObject first("first", Ogre::Vector3(50, 0, 0), Ogre::Quaternion::IDENTITY, kUnitBox);
            Kel::KelObject second("second", Ogre::Vector3(0.5f, -2, 3), Ogre::Quaternion(0, 1, 0, 0), kUnitBox);
        }
        gFirstObjectsOutput = testing::internal::GetCapturedStdout();
    }
};

// Registered during static initialisation; the pointer is kept only to make that call, and Google
// Test owns the environment.
testing::Environment* const kFirstObjects = testing::AddGlobalTestEnvironment(new FirstObjectsEnvironment);

TEST(KelObjectDebugTest, TheFirstObjectsAreNumberedZeroThenOne)
{
    // Each line gives the position, then the orientation as w;x;y;z, so Quaternion(0, 1, 0, 0)
    // prints [0;1;0;0].
    EXPECT_EQ(gFirstObjectsOutput, "creating KelObject(0)[50;0;0][1;0;0;0]\n"
                                   "creating KelObject(1)[0.5;-2;3][0;1;0;0]\n"
                                   "destroying 1\n"
                                   "destroying 0\n");
}

TEST(KelObjectDebugTest, LaterObjectsTakeTheNextNumbers)
{
    testing::internal::CaptureStdout();
    {
        Kel::KelObject a("a", Ogre::Vector3(1, 2, 3), Ogre::Quaternion::IDENTITY, kUnitBox);
        Kel::KelObject b("b", Ogre::Vector3(1, 2, 3), Ogre::Quaternion::IDENTITY, kUnitBox);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    std::smatch m;
    // The numbers are matched rather than fixed, since earlier tests may have made objects; the
    // captured text is printed on failure.
    ASSERT_TRUE(std::regex_match(out, m,
                                 std::regex("creating KelObject\\((\\d+)\\)\\[1;2;3\\]\\[1;0;0;0\\]\n"
                                            "creating KelObject\\((\\d+)\\)\\[1;2;3\\]\\[1;0;0;0\\]\n"
                                            "destroying (\\d+)\ndestroying (\\d+)\n")))
        << out;
    const int a = std::stoi(m[1]);
    EXPECT_GE(a, 2); // the environment's two came first
    // b, made second, takes a + 1 and, as the later local, is destroyed first.
    EXPECT_EQ(std::stoi(m[2]), a + 1);
    EXPECT_EQ(std::stoi(m[3]), a + 1);
    EXPECT_EQ(std::stoi(m[4]), a);
}

TEST(KelObjectDebugTest, StreamOperatorWritesThePutText)
{
    // Stdout is captured only to swallow the creation and destruction lines; the object's text
    // goes to its own stream.
    testing::internal::CaptureStdout();
    std::ostringstream text;
    {
        const Kel::KelObject o("o", Ogre::Vector3(50, 0, 0), Ogre::Quaternion::IDENTITY, kUnitBox);
        text << o;
    }
    testing::internal::GetCapturedStdout();
    // The streamed text is the creation line without its leading word and newline.
    EXPECT_TRUE(std::regex_match(text.str(), std::regex("KelObject\\(\\d+\\)\\[50;0;0\\]\\[1;0;0;0\\]"))) << text.str();
}

TEST(KelObjectDebugTest, TheConstLookUpTellsWhetherTheNameIsAbsent)
{
    testing::internal::CaptureStdout();
    std::string out;
    {
        Kel::KelObject o("o", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, kUnitBox);
        o.addVar(Variable("State_Order_Done", VarAnyPtr(new boost::any(false))));
        const Kel::KelObject& c = o;
        // Discards the creation line so that the next capture holds the look-up lines alone.
        testing::internal::GetCapturedStdout();

        testing::internal::CaptureStdout();
        EXPECT_FALSE(c.findVar("position").second);
        EXPECT_TRUE(c.findVar("State_Order_Done").second);
        o.findVar("State_Order_Done"); // the non-const look-up prints nothing
        out = testing::internal::GetCapturedStdout();
        // A fresh capture swallows the destruction line printed at the closing brace.
        testing::internal::CaptureStdout();
    }
    testing::internal::GetCapturedStdout();
    // The const look-up prints whether the name was absent: 1 for position, 0 for the added
    // variable.
    EXPECT_EQ(out, "i == mVars.end(): 1\ni == mVars.end(): 0\n");
}

TEST(RandomDebugTest, CreatingTheSourcePrintsTheLargestRandomValue)
{
    testing::internal::CaptureStdout();
    Kel::Random::init();
    const std::string out = testing::internal::GetCapturedStdout();
    // Destroyed again so that no random source is left behind for later tests.
    Kel::Random::destroy();
    EXPECT_EQ(out, "2147483647\n");
}
}
