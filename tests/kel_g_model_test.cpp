// The model file reader, the built-in cube and the model factory.
#include "kelengine/kel_g_model.h"
#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_exception.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
// These three typedefs match the element types of getVertices, getVertexColours and getFaces, so
// whole entries can be compared at once.
typedef Kel::Triplet<Real, Real, Real> Position;
typedef Kel::Triplet<uchar, uchar, uchar> Colour;
typedef Kel::Triplet<uint, uint, uint> Face;

// Each failure message gives the number of the check, the vertex or face it applies to, and the
// character read instead of the expected one. When the input has run out, that character is this
// byte.
const std::string kEnd(1, '\xFF');  // what a read past the end of the input gives
// This is one well-formed vertex line, with position and colour all zero; it is repeated to fill a
// vertex section.
const std::string kVertex = "0,0,0;0,0,0\n";

// A count of zero or less gives an empty string.
std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The message that reading `text` fails with, or "" when it loads.
std::string readFailure(const std::string& text)
{
    // Only KelExcep is caught. Any other exception leaves the test, and gtest reports it as an
    // error.
    std::istringstream in(text);
    try
    {
        Kel::CustomModel model(in);
    }
    catch (const Kel::KelExcep& e)
    {
        return e.what();
    }
    return "";
}

struct FailureCase
{
    const char* what;
    std::string input;
    std::string message;
};

// For example, in "unreadable f1 counts as 0" the failed read leaves 0, which is in range for one
// vertex. So check 9 passes and check 10 then sees the end byte. With no vertices, 0 is out of
// range, so check 9 fails instead.
const FailureCase kFailures[] = {
    {"empty file", "", "1 " + kEnd},
    {"blank after vertex count", "1 \n" + kVertex, "1  "},
    {"CRLF line ends", "1\r\n0,0,0;0,0,0\r\n0\r\n", "1 \r"},
    {"x not followed by comma", "1\n0;0,0;0,0,0\n0\n", "2 vert0;"},
    {"blank after y", "1\n0,0 ,0;0,0,0\n0\n", "3 vert0 "},
    {"z not followed by semicolon", "1\n0,0,0,0,0,0\n0\n", "4 vert0,"},
    {"r not followed by comma", "1\n0,0,0;1;2,3\n0\n", "5 vert0;"},
    {"g not followed by comma", "1\n0,0,0;1,2;3\n0\n", "6 vert0;"},
    {"b not followed by line end", "1\n0,0,0;1,2,3 \n0\n", "7 vert0 "},
    {"CR after b", "1\n0,0,0;1,2,3\r\n0\n", "7 vert0\r"},
    {"fourth vertex with blank after y", "4\n" + repeat(kVertex, 3) + "1.5,2 ,0;255,0,0\n0\n", "3 vert3 "},
    {"index written in decimal", "12\n" + repeat(kVertex, 11) + "0,0,0;0,0,0x", "7 vert11x"},
    {"fewer vertex lines than counted", "2\n" + kVertex, "2 vert1" + kEnd},
    {"x not a number", "1\nabc,0,0;0,0,0\n0\n", "2 vert0" + kEnd},
    {"face count missing", "1\n" + kVertex, kEnd + " 8"},
    {"blank after face count", "0\n0 \n", "  8"},
    {"f1 equal to N", "1\n" + kVertex + "1\n1,0,0\n", "9 face0"},
    {"f1 not followed by comma", "1\n" + kVertex + "1\n0;0,0\n", "10 face0;"},
    {"f2 equal to N", "1\n" + kVertex + "1\n0,1,0\n", "11 face0"},
    {"f2 not followed by comma", "1\n" + kVertex + "1\n0,0;0\n", "12 face0;"},
    {"f3 equal to N", "1\n" + kVertex + "1\n0,0,1\n", "13 face0"},
    {"last face line lacks its line end", "1\n" + kVertex + "2\n0,0,0\n0,0,0", "14 face1" + kEnd},
    {"second face out of range in 8 vertices", "8\n" + repeat(kVertex, 8) + "1\n0,9,1\n", "11 face0"},
    {"unreadable f1 counts as 0", "1\n" + kVertex + "1\nx,0,0\n", "10 face0" + kEnd},
    {"unreadable f1 counts as 0, no vertices", "0\n1\nx,0,0\n", "9 face0"},
    {"negative face index wraps out of range", "1\n" + kVertex + "1\n-1,0,0\n", "9 face0"},
    {"colour beyond 32 bits", "1\n0,0,0;4294967296,0,0\n0\n", "5 vert0" + kEnd},
    {"negative vertex count", "-1\n", "negative vertex count"},
    {"negative face count", "0\n-2\n", "negative face count"},
    // A count beyond an int cannot be read: the line end check after it sees the end of input.
    {"vertex count overflowing int", "99999999999\n", "1 " + kEnd},
    {"negative vertex count overflowing int", "-99999999999\n", "1 " + kEnd},
    {"face count overflowing int", "0\n99999999999\n", kEnd + " 8"},
    {"face count overflowing int after vertices", "1\n" + kVertex + "2147483648\n0,0,0\n", kEnd + " 8"},
    {"vertex count not a number", "x\n", "1 " + kEnd},
    // The stated count is never allocated up front: memory follows the input.
    {"absurd vertex count", "2000000000\n" + kVertex, "2 vert1" + kEnd},
    {"absurd face count", "1\n" + kVertex + "2000000000\n0,0,0\n", "10 face1" + kEnd},
};

TEST(CustomModelRead, EachViolationGivesItsMessage)
{
    // Each mismatch is reported with the label of its case, and the loop goes on to the remaining
    // cases.
    for (const FailureCase& c : kFailures)
        EXPECT_EQ(c.message, readFailure(c.input)) << c.what;
}

TEST(CustomModelRead, EmptyModelDrawsNothing)
{
    // This is the smallest valid file: zero vertices followed by zero faces.
    std::istringstream in("0\n0\n");
    Kel::CustomModel model(in);
    EXPECT_EQ(0, model.getVertexCount());
    EXPECT_EQ(0, model.getFaceCount());
}

TEST(CustomModelRead, IndentedWithBlankLinesAndTrailingText)
{
    // Leading spaces, tabs and blank lines before numbers are skipped, and nothing after the last
    // face line is read. 3e1 is read as 30, and the colour 300 is stored as 300 - 256 = 44.
    std::istringstream in("\n  2\n\n\t1.5,-2,3e1;300,256,4294967295\n   -0.25,0,7;1,2,-1\n\n 2\n  0,1,1\n1,1,0\n"
                          "this is not read");
    Kel::CustomModel model(in);
    ASSERT_EQ(2, model.getVertexCount());
    ASSERT_EQ(2, model.getFaceCount());
    EXPECT_EQ(Position(1.5f, -2, 30), model.getVertices()[0]);
    EXPECT_EQ(Position(-0.25f, 0, 7), model.getVertices()[1]);
    // Colours keep their value modulo 256; -1 wraps like an unsigned number.
    EXPECT_EQ(Colour(44, 0, 255), model.getVertexColours()[0]);
    EXPECT_EQ(Colour(1, 2, 255), model.getVertexColours()[1]);
    EXPECT_EQ(Face(0, 1, 1), model.getFaces()[0]);
    EXPECT_EQ(Face(1, 1, 0), model.getFaces()[1]);
}

TEST(CustomModelRead, HighestIndexIsAccepted)
{
    // Index 2 is accepted with 3 vertices, so the range check rejects only indices of N and above.
    std::istringstream in("3\n" + repeat(kVertex, 3) + "1\n2,2,2\n");
    Kel::CustomModel model(in);
    EXPECT_EQ(Face(2, 2, 2), model.getFaces()[0]);
}

TEST(CustomModelScale, MultipliesPositionsOnlyAndAccumulates)
{
    std::istringstream in("1\n1,-2,0.5;10,20,30\n1\n0,0,0\n");
    Kel::CustomModel model(in);
    // Scaling twice gives 1*2*2 = 4, -2*3*3 = -18 and 0.5*4*4 = 8. Colours and faces stay as they
    // were.
    model.scale(2, 3, 4);
    model.scale(2, 3, 4);
    EXPECT_EQ(Position(4, -18, 8), model.getVertices()[0]);
    EXPECT_EQ(Colour(10, 20, 30), model.getVertexColours()[0]);
    EXPECT_EQ(Face(0, 0, 0), model.getFaces()[0]);
}

TEST(DefaultModel, CornersColoursAndFaces)
{
    Kel::DefaultModel cube;
    // Bit 2 of the corner number picks x, bit 1 picks y and bit 0 picks z. A set bit gives +2 and
    // a colour part of 128; a clear bit gives -2 and 255.
    for (uint i = 0; i < 8; ++i)
    {
        const Position& v = cube.getVertices()[i];
        EXPECT_EQ((i & 4) ? 2 : -2, v.first) << i;
        EXPECT_EQ((i & 2) ? 2 : -2, v.second) << i;
        EXPECT_EQ((i & 1) ? 2 : -2, v.third) << i;
        const Colour& c = cube.getVertexColours()[i];
        EXPECT_EQ((i & 4) ? 128 : 255, c.first) << i;
        EXPECT_EQ((i & 2) ? 128 : 255, c.second) << i;
        EXPECT_EQ((i & 1) ? 128 : 255, c.third) << i;
    }
    // These are 36 indices, which make 12 triangles, two for each side of the cube.
    const uint faces[36] = {0, 1, 3, 3, 2, 0, 4, 6, 7, 7, 5, 4, 0, 4, 5, 5, 1, 0,
                            2, 3, 7, 7, 6, 2, 0, 2, 6, 6, 4, 0, 1, 5, 7, 7, 3, 1};
    EXPECT_EQ(std::vector<uint>(faces, faces + 36), std::vector<uint>(cube.getFaces(), cube.getFaces() + 36));
}

TEST(DefaultModel, ScaleIsCumulative)
{
    Kel::DefaultModel cube;
    // Corner 7 is (2,2,2). After two scalings by (2,1,0.5) it becomes (8,2,0.5), and its colour
    // stays (128,128,128).
    cube.scale(2, 1, 0.5f);
    cube.scale(2, 1, 0.5f);
    EXPECT_EQ(Position(8, 2, 0.5f), cube.getVertices()[7]);
    EXPECT_EQ(Colour(128, 128, 128), cube.getVertexColours()[7]);
}

// A fresh directory that is removed with everything in it.
class TempDir
{
public:
    TempDir()
    {
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable, null-terminated copy of
        // the pattern.
        std::string pattern = (fs::temp_directory_path() / "kel_model_XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        if (!made)
            throw std::runtime_error("cannot make a temporary directory");
        mPath = made;
    }
    ~TempDir()
    {
        // Errors are dropped so that the destructor never throws, including during stack
        // unwinding.
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    std::string write(const std::string& name, const std::string& text) const
    {
        const std::string path = (mPath / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the path is returned. Binary mode writes bytes such as \r unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    const fs::path& path() const { return mPath; }

private:
    fs::path mPath;
};

TEST(ModelFactory, DefaultNeverReadsAFile)
{
    TempDir dir;
    // A file named "default" is placed in the working directory to show that this name still gives
    // the built-in cube.
    dir.write("default", "this is no model");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    Kel::ModelFactory::ModelPtr model;
    // EXPECT_NO_THROW does not stop the test, so the working directory is always restored before
    // the directory is removed.
    EXPECT_NO_THROW(model = Kel::ModelFactory::createModel("default"));
    fs::current_path(before);
    EXPECT_NE(nullptr, dynamic_cast<Kel::DefaultModel*>(model.get()));
}

TEST(ModelFactory, PlainNameIsLookedUpInTheWorkingDirectory)
{
    TempDir dir;
    dir.write("model_here", "1\n" + kVertex + "0\n");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    Kel::ModelFactory::ModelPtr model;
    EXPECT_NO_THROW(model = Kel::ModelFactory::createModel("model_here"));
    fs::current_path(before);
    EXPECT_NE(nullptr, dynamic_cast<Kel::CustomModel*>(model.get()));
}

TEST(ModelFactory, MissingFile)
{
    TempDir dir;
    try
    {
        // Nothing is ever created at this path inside the fresh directory.
        Kel::ModelFactory::createModel((dir.path() / "model_none").string());
        FAIL() << "no exception";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ("model file not found", e.what());
    }
}

// Sees whether anyone opens a FIFO for reading while it watches: opening the write end
// without blocking succeeds only then. It also lets such a reader go, which would otherwise
// wait in open() for a writer for ever; the reader then finds the FIFO empty.
class FifoReaderWatch
{
public:
    // The thread starts in the initializer list. mThread is declared after both flags, so the
    // flags are set up before the thread can read them. It retries every millisecond until a
    // reader appears or stop is called.
    explicit FifoReaderWatch(const std::string& path)
        : mThread([this, path] {
              while (!mStop)
              {
                  // On a FIFO, a non-blocking open for writing fails while no reader has it open,
                  // so success means that a reader is waiting.
                  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                  {
                      mReaderSeen = true;
                      // Closing the only write end lets the reader go, and it then sees end of
                      // file.
                      close(fd);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    // The thread is joined here, because destroying a std::thread that can still be joined ends
    // the program.
    ~FifoReaderWatch() { stop(); }

    // Ends the watch; whether a reader opened the FIFO meanwhile.
    bool stop()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        return mReaderSeen;
    }

private:
    std::atomic<bool> mStop{false};
    std::atomic<bool> mReaderSeen{false};
    std::thread mThread;
};

struct NotAFileCase
{
    const char* label;
    // The function may throw when it cannot create its entry inside the given directory.
    std::function<std::string(const TempDir&)> make;  // the model name to load
};

// This gives gtest the label to show for a failing parameter instead of its raw bytes.
void PrintTo(const NotAFileCase& c, std::ostream* out)
{
    *out << c.label;
}

class ModelFactoryNotAFile : public ::testing::TestWithParam<NotAFileCase>
{
};

// Names that exist but are no regular file: the factory treats them as files it cannot open,
// and never opens a FIFO (which would wait for a writer).
TEST_P(ModelFactoryNotAFile, IsNotFoundAndNeverOpened)
{
    TempDir dir;
    const std::string name = GetParam().make(dir);
    ASSERT_TRUE(fs::exists(name));
    std::unique_ptr<FifoReaderWatch> watch;
    // Only a FIFO needs watching. The watch starts before the factory is called, so any open made
    // by the factory is both seen and let go.
    if (fs::is_fifo(name))
        watch = std::make_unique<FifoReaderWatch>(name);
    std::string message = "no exception";
    try
    {
        Kel::ModelFactory::createModel(name);
    }
    catch (const Kel::KelExcep& e)
    {
        message = e.what();
    }
    // stop joins the thread before the flag is read. When there is no watch, this is false.
    const bool fifoOpened = watch && watch->stop();
    EXPECT_EQ("model file not found", message);
    EXPECT_FALSE(fifoOpened) << "the FIFO was opened for reading";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ModelFactoryNotAFile,
    ::testing::Values(NotAFileCase{"FifoWithNoWriter",
                                   [](const TempDir& dir) {
                                       const std::string path = (dir.path() / "model_fifo").string();
                                       // The FIFO has no writer, so a blocking open for reading
                                       // would wait for ever.
                                       if (mkfifo(path.c_str(), 0600) != 0)
                                           throw std::runtime_error("cannot make a FIFO");
                                       return path;
                                   }},
                      NotAFileCase{"Directory",
                                   [](const TempDir& dir) {
                                       const fs::path path = dir.path() / "model_dir";
                                       // The directory holds a model file of the same name, so a
                                       // lookup that went into the directory would find a readable
                                       // model.
                                       fs::create_directory(path);
                                       // Even one holding a model file by the same name.
                                       dir.write("model_dir/model_dir", "1\n" + kVertex + "0\n");
                                       return path.string();
                                   }},
                      NotAFileCase{"CharacterDevice", [](const TempDir&) { return std::string("/dev/null"); }}),
    [](const ::testing::TestParamInfo<NotAFileCase>& info) { return std::string(info.param.label); });

TEST(ModelFactory, LinkToAModelFileIsRead)
{
    TempDir dir;
    const std::string target = dir.write("model_target", "1\n" + kVertex + "0\n");
    const fs::path link = dir.path() / "model_link";
    // The link is followed, and the target's contents are read as a model.
    fs::create_symlink(target, link);
    Kel::ModelFactory::ModelPtr model;
    EXPECT_NO_THROW(model = Kel::ModelFactory::createModel(link.string()));
    EXPECT_NE(nullptr, dynamic_cast<Kel::CustomModel*>(model.get()));
}

TEST(ModelFactory, BrokenFileThrowsItsReadError)
{
    TempDir dir;
    // These are the same CRLF bytes as in the in-memory failure case. The file path gives the same
    // message, "1 \r", unchanged.
    const std::string path = dir.write("model_crlf", "1\r\n0,0,0;0,0,0\r\n0\r\n");
    try
    {
        Kel::ModelFactory::createModel(path);
        FAIL() << "no exception";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ("1 \r", e.what());
    }
}

TEST(ModelFactory, EveryCallMakesItsOwnModel)
{
    TempDir dir;
    const std::string path = dir.write("model_one", "1\n1,1,1;0,0,0\n1\n0,0,0\n");
    // Reading one path twice must give two separate objects, so changing one leaves the other as
    // read.
    Kel::ModelFactory::ModelPtr first = Kel::ModelFactory::createModel(path);
    Kel::ModelFactory::ModelPtr second = Kel::ModelFactory::createModel(path);
    ASSERT_NE(first.get(), second.get());
    first->scale(5, 5, 5);
    const Kel::CustomModel* other = dynamic_cast<const Kel::CustomModel*>(second.get());
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(Position(1, 1, 1), other->getVertices()[0]);
    EXPECT_EQ(Position(5, 5, 5),
              dynamic_cast<const Kel::CustomModel&>(*first).getVertices()[0]);

    Kel::ModelFactory::ModelPtr cubeA = Kel::ModelFactory::createModel("default");
    Kel::ModelFactory::ModelPtr cubeB = Kel::ModelFactory::createModel("default");
    cubeA->scale(3, 3, 3);
    // Corner 7 of the second cube still has x equal to 2, because scaling cubeA did not change it.
    EXPECT_EQ(2, dynamic_cast<const Kel::DefaultModel&>(*cubeB).getVertices()[7].first);
}

// Smallest and largest coordinate of a model on each axis.
struct Extent
{
    Real min[3];
    Real max[3];
};

Extent extentOf(const Kel::CustomModel& model)
{
    // The search starts from sentinels of ±1e9. A model with no vertices gets them back unchanged.
    Extent e = {{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (int i = 0; i < model.getVertexCount(); ++i)
    {
        const Position& v = model.getVertices()[i];
        const Real c[3] = {v.first, v.second, v.third};
        for (int a = 0; a < 3; ++a)
        {
            e.min[a] = std::min(e.min[a], c[a]);
            e.max[a] = std::max(e.max[a], c[a]);
        }
    }
    return e;
}

TEST(ShippedModels, EachLoadsAndHasFaces)
{
    const char* names[] = {"model_triprism", "model_wall", "model_pathdisplaytile", "model_treasure", "model_mob"};
    for (const char* name : names)
    {
        Kel::ModelFactory::ModelPtr model;
        // TESTBED_MODELS_DIR comes from the build. ASSERT stops the loop at the first model that
        // fails.
        ASSERT_NO_THROW(model = Kel::ModelFactory::createModel(std::string(TESTBED_MODELS_DIR) + "/" + name))
            << name;
        const Kel::CustomModel* custom = dynamic_cast<const Kel::CustomModel*>(model.get());
        ASSERT_NE(nullptr, custom) << name;
        EXPECT_GT(custom->getFaceCount(), 0) << name;
    }
}

TEST(ShippedModels, WallIsTheUnitBox)
{
    Kel::ModelFactory::ModelPtr model =
        Kel::ModelFactory::createModel(std::string(TESTBED_MODELS_DIR) + "/model_wall");
    const Extent e = extentOf(dynamic_cast<const Kel::CustomModel&>(*model));
    for (int a = 0; a < 3; ++a)
    {
        // ±0.5 is exact in a float, so exact equality is a valid test for the wall's bounds.
        EXPECT_EQ(-0.5f, e.min[a]) << a;
        EXPECT_EQ(0.5f, e.max[a]) << a;
    }
}
}
