/*
 * Fills a 15 by 15 by 1 pathing grid from a tree holding one impassable 50 by 50 block, then
 * checks how the grid prints. Streaming the grid writes only a header with each axis's cell count
 * and size, plus an end line. The cells go to standard output instead, one line each with a
 * passable digit (0 for the blocked cell) and the cell's centre.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_m_math.h"

namespace
{
std::vector<std::string> linesOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
}

TEST(PathingListing, FrameGoesToTheStreamAndCellsToStandardOutput)
{
    std::unique_ptr<Kel::GTree> tree(Kel::GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20));
    // wall4 of the world set-up: a 50 by 50 block at (100, -100).
    KelObjectPtr block(new Kel::KelObject("wall4", Ogre::Vector3(100, -100, 0), Ogre::Quaternion::IDENTITY,
                                          Kel::makeBox(Ogre::Vector3(-25, -25, -0.5f), Ogre::Vector3(25, 25, 0.5f))));
    block->addVar(Variable("Property_Pathing_Impassable", VarAnyPtr(new boost::any(true))));
    tree->insert(block);
    // The cell size is 400/15 = 26.6667 on x and y and 10/1 = 10 on z, as the header shows.
    Kel::Pathfinder grid(-200, -200, -5, 200, 200, 5, 15, 15, 1);
    grid.updatePathMap(tree.get());

    std::ostringstream frame;
    testing::internal::CaptureStdout();
    frame << grid;
    const std::vector<std::string> cells = linesOf(testing::internal::GetCapturedStdout());

    EXPECT_EQ("Pathing Map [15/26.6667;15/26.6667;1/10]\nEnd Pathing Map\n", frame.str());
    ASSERT_EQ(225u, cells.size());
    EXPECT_EQ("PathingCell[0][0][0] = (1/-186.667;-186.667;0)", cells[0]);
    EXPECT_EQ("PathingCell[0][1][0] = (1/-186.667;-160;0)", cells[1]);
    // Lines run with j fastest, so cell [i][j] is on line i*15+j.
    EXPECT_EQ("PathingCell[1][0][0] = (1/-160;-186.667;0)", cells[15]);
    EXPECT_EQ("PathingCell[10][2][0] = (0/80;-133.333;0)", cells[10 * 15 + 2]);
    EXPECT_EQ("PathingCell[7][7][0] = (1/0;0;0)", cells[7 * 15 + 7]);
    EXPECT_EQ("PathingCell[14][14][0] = (1/186.667;186.667;0)", cells[224]);
}
