/*
 * Tests the text listing of tree nodes and the "hit" lines a BinXTree writes to standard output
 * during a box query. The header of each node names its kind and gives min;centre;max for each
 * axis, with the centre left empty on an axis the kind does not split and every field empty for a
 * leaf. Right after the header, the listing prints the node's own objects through KelObject::put.
 * A recursive listing then goes on depth first into the children, and each level adds "   |" to
 * the prefix.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_m_math.h"

using Kel::GTree;

namespace
{
// Each cube is a relative box of the given half size on every axis around the origin, placed at
// pos.
KelObjectPtr makeCube(const std::string& name, const Ogre::Vector3& pos, Real half)
{
    const Ogre::Vector3 h(half, half, half);
    return KelObjectPtr(new Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY, Kel::makeBox(-h, h)));
}

std::string textOf(const KelObjectPtr& o)
{
    std::ostringstream s;
    o->put(s);
    return s.str();
}

// indentedPut writes to the stream, with the caller's prefix before the first line; recurse
// chooses whether the children follow.
std::string listing(const GTree& tree, const std::string& prefix, bool recurse)
{
    std::ostringstream s;
    tree.indentedPut(s, prefix, recurse);
    return s.str();
}
}

TEST(TreeListing, WorldRootHeader)
{
    // The world tree spans -200..200 in x and y and -5..5 in z, so the z fields keep an empty
    // centre: z is never split.
    std::unique_ptr<GTree> tree(GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20));
    EXPECT_EQ("-- QuadZTree Node[-200;0;200/-200;0;200/-5;;5]\n", listing(*tree, "", false));
    EXPECT_EQ(">> -- QuadZTree Node[-200;0;200/-200;0;200/-5;;5]\n", listing(*tree, ">> ", false));
}

TEST(TreeListing, WorldTreeRecursesDepthFirstWithGrowingPrefix)
{
    std::unique_ptr<GTree> tree(GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20));
    std::istringstream lines(listing(*tree, "", true));
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    // The count is 85 = 1 root + 4 + 16 + 64 leaves.
    ASSERT_EQ(85u, all.size());
    // The first child's line is at index 1, and its subtree takes 1 + 4 + 16 = 21 lines (indices 1
    // to 21), so the second level-one child starts at index 22.
    EXPECT_EQ("   |-- QuadZTree Node[-200;-100;0/-200;-100;0/-5;;5]", all[1]);
    EXPECT_EQ("   |   |-- QuadZTree Node[-200;-150;-100/-200;-150;-100/-5;;5]", all[2]);
    EXPECT_EQ("   |   |   |-- UniTree (leaf) Node[;;/;;/;;]", all[3]);
    // The second level-one child is the high-x, low-y quadrant.
    EXPECT_EQ("   |-- QuadZTree Node[0;100;200/-200;-100;0/-5;;5]", all[22]);
}

TEST(TreeListing, ObjectsFollowTheirNodesHeader)
{
    // The tree splits x at 4 over 0..8 and leaves y and z whole.
    std::unique_ptr<GTree> tree(GTree::makeTree(0, 0, 0, 8, 1, 1, 1, 2));
    // "low" spans 1.5..2.5 in x and so falls wholly in the low-x leaf, while "across" spans
    // 3.5..4.5 and crosses the centre, so it stays at the root.
    KelObjectPtr low = makeCube("low", Ogre::Vector3(2, 0.5f, 0.5f), 0.5f);
    KelObjectPtr across = makeCube("across", Ogre::Vector3(4, 0.5f, 0.5f), 0.5f);
    tree->insert(low).insert(across);
    // Objects stored at a node are listed before its children, so "across" comes right after the
    // root header and "low" sits under the first leaf.
    const std::string expected = "-- BinXTree Node[0;4;8/0;;1/0;;1]\n"
                                 "   |-- " + textOf(across) + "\n"
                                 "   |-- UniTree (leaf) Node[;;/;;/;;]\n"
                                 "   |   |-- " + textOf(low) + "\n"
                                 "   |-- UniTree (leaf) Node[;;/;;/;;]\n";
    EXPECT_EQ(expected, listing(*tree, "", true));
    // Without recursion, only the header and the node's own objects are written.
    EXPECT_EQ("-- BinXTree Node[0;4;8/0;;1/0;;1]\n   |-- " + textOf(across) + "\n", listing(*tree, "", false));
}

TEST(TreeListing, EachKindNamesItselfAndLeavesOutUnsplitCentres)
{
    struct Case
    {
        Real ex, ey, ez;
        const char* header;
    };
    const Case cases[] = {
        {8, 8, 8, "-- OctTree Node[0;4;8/0;4;8/0;4;8]\n"}, {1, 8, 8, "-- QuadXTree Node[0;;1/0;4;8/0;4;8]\n"},
        {8, 1, 8, "-- QuadYTree Node[0;4;8/0;;1/0;4;8]\n"}, {8, 8, 1, "-- QuadZTree Node[0;4;8/0;4;8/0;;1]\n"},
        {8, 1, 1, "-- BinXTree Node[0;4;8/0;;1/0;;1]\n"},   {1, 8, 1, "-- BinYTree Node[0;;1/0;4;8/0;;1]\n"},
        {1, 1, 8, "-- BinZTree Node[0;;1/0;;1/0;4;8]\n"},   {1, 1, 1, "-- UniTree (leaf) Node[;;/;;/;;]\n"},
    };
    for (const Case& c : cases)
    {
        // With a minimum size of 2 and one subdivision, an extent of 8 is split at 4 and an extent
        // of 1 is not, which picks the kind and empties that axis's centre.
        std::unique_ptr<GTree> tree(GTree::makeTree(0, 0, 0, c.ex, c.ey, c.ez, 1, 2));
        EXPECT_EQ(c.header, listing(*tree, "", false));
    }
}

TEST(TreeListing, BinXTreeSaysHitForEachOwnObjectTheBoxMeets)
{
    std::unique_ptr<GTree> binX(GTree::makeTree(0, 0, 0, 8, 1, 1, 1, 2));
    std::unique_ptr<GTree> binY(GTree::makeTree(0, 0, 0, 1, 8, 1, 1, 2));
    // "a" and "b" both straddle x = 4 and so stay at the root; "child" lies wholly in the low-x
    // cell.
    binX->insert(makeCube("a", Ogre::Vector3(4, 0.5f, 0.5f), 0.5f));
    binX->insert(makeCube("b", Ogre::Vector3(4, 0.5f, 0.5f), 0.25f));
    binX->insert(makeCube("child", Ogre::Vector3(2, 0.5f, 0.5f), 0.5f));
    binY->insert(makeCube("c", Ogre::Vector3(0.5f, 4, 0.5f), 0.5f));
    const Ogre::AxisAlignedBox everything = Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(9, 9, 9));
    Ogre::Vector3 c(0, 0, 0);
    ObjectDistanceList hits;

    testing::internal::CaptureStdout();
    binX->find(everything, &hits, c);
    // One "hit" line is printed for each of the root's own objects the box meets, and none for the
    // object met in the child. All three still land in the list.
    EXPECT_EQ("hit\nhit\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(3u, hits.size());

    testing::internal::CaptureStdout();
    binY->find(everything, &hits, c);
    // A BinYTree prints nothing for its own object. The box from x = 6 to 7 misses both root
    // objects, which end at 4.5, so no line is printed.
    binX->find(Kel::makeBox(Ogre::Vector3(6, 0, 0), Ogre::Vector3(7, 1, 1)), &hits, c);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}
