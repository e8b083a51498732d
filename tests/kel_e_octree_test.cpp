/*
 * Tests the GTree spatial index: the kind the factory picks, where insert stores an object,
 * removal, and the results of each query. makeTree picks a node kind from the axes long enough to
 * split and builds the subtree to the given depth. insert sends an object down to the deepest cell
 * that holds its bounds wholly on one side of every split plane; bounds that cross or touch a
 * plane keep the object at that node. Box, point and sphere finds append object and distance pairs
 * to the caller's list, with a child's results before the node's own objects. The last test checks
 * the finds against a brute-force scan of random objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_m_math.h"
#include "tests/support/walls.h"

using Kel::GTree;

namespace
{
// The bounds are a relative box of ±half around the origin; the tree uses them moved by pos
// through getBounds.
KelObjectPtr makeObject(const std::string& name, const Ogre::Vector3& pos, const Ogre::Vector3& half)
{
    return KelObjectPtr(new Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY, Kel::makeBox(-half, half)));
}

KelObjectPtr makeCube(const std::string& name, const Ogre::Vector3& pos, Real half = 0.5f)
{
    return makeObject(name, pos, Ogre::Vector3(half, half, half));
}

// The children of any node kind, in cell order (none for a leaf).
std::vector<GTree*> childrenOf(const GTree* node)
{
    // Each kind is tried with its own cast and getCell loop; a leaf matches none of them and
    // yields no cells.
    std::vector<GTree*> cells;
    if (const Kel::OctTree* n = dynamic_cast<const Kel::OctTree*>(node))
        for (int i = 0; i < Kel::OctTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    if (const Kel::QuadXTree* n = dynamic_cast<const Kel::QuadXTree*>(node))
        for (int i = 0; i < Kel::QuadXTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    if (const Kel::QuadYTree* n = dynamic_cast<const Kel::QuadYTree*>(node))
        for (int i = 0; i < Kel::QuadYTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    if (const Kel::QuadZTree* n = dynamic_cast<const Kel::QuadZTree*>(node))
        for (int i = 0; i < Kel::QuadZTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    if (const Kel::BinXTree* n = dynamic_cast<const Kel::BinXTree*>(node))
        for (int i = 0; i < Kel::BinXTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    if (const Kel::BinYTree* n = dynamic_cast<const Kel::BinYTree*>(node))
        for (int i = 0; i < Kel::BinYTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    if (const Kel::BinZTree* n = dynamic_cast<const Kel::BinZTree*>(node))
        for (int i = 0; i < Kel::BinZTree::CELLS; ++i)
            cells.push_back(n->getCell(i));
    return cells;
}

// The node reached by following cell indices from the root.
const GTree* nodeAt(const GTree* root, std::vector<int> path)
{
    // .at throws std::out_of_range for a cell index past the node's count or for any step below a
    // leaf.
    const GTree* node = root;
    for (int i : path)
        node = childrenOf(node).at(i);
    return node;
}

std::vector<std::string> names(const ObjectDistanceList& l)
{
    std::vector<std::string> result;
    for (const ObjectDistance& hit : l)
        result.push_back(hit.first->getId());
    return result;
}

std::vector<std::string> namesAt(const GTree* node)
{
    std::vector<std::string> result;
    for (const KelObjectPtr& o : node->getObjects())
        result.push_back(o->getId());
    return result;
}

std::unique_ptr<GTree> makeWorldTree()
{
    // The z extent of 10 is below the minimum size of 20 and is never split, while x and y (400)
    // are split at each of the three levels, so every inner node is a QuadZTree.
    return std::unique_ptr<GTree>(GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20));
}

void countKinds(const GTree* node, int& quadZ, int& leaves, int& others)
{
    // A pre-order walk; the QuadZTree check comes first, and each other kind counts as "others".
    if (dynamic_cast<const Kel::QuadZTree*>(node))
        ++quadZ;
    else if (dynamic_cast<const Kel::UniTree*>(node))
        ++leaves;
    else
        ++others;
    for (GTree* child : childrenOf(node))
        countKinds(child, quadZ, leaves, others);
}
}

// ------------------------------------------------------------------ the world's tree

TEST(WorldTree, HasTwentyOneQuadZNodesAndSixtyFourLeaves)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    int quadZ = 0, leaves = 0, others = 0;
    countKinds(tree.get(), quadZ, leaves, others);
    // 1 + 4 + 16 = 21 inner nodes and 4 cubed = 64 leaves.
    EXPECT_EQ(21, quadZ);
    EXPECT_EQ(64, leaves);
    EXPECT_EQ(0, others);
    // Every leaf sits three levels down: z is never split.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c)
                EXPECT_NE(nullptr, dynamic_cast<const Kel::UniTree*>(nodeAt(tree.get(), {a, b, c})));
}

TEST(WorldTree, CentresHalveEachQuadrant)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    const Kel::QuadZTree* root = dynamic_cast<const Kel::QuadZTree*>(tree.get());
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(0, root->getCentreX());
    EXPECT_EQ(0, root->getCentreY());
    // Cells by (x, y): ll, hl, hh, lh.
    const Real levelOne[4][2] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
    // Each level-two centre is 50 from its parent's centre, half of the parent's 100 offset from
    // the root.
    const Real offset[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    for (int a = 0; a < 4; ++a)
    {
        const Kel::QuadZTree* one = dynamic_cast<const Kel::QuadZTree*>(nodeAt(tree.get(), {a}));
        ASSERT_NE(nullptr, one);
        EXPECT_EQ(levelOne[a][0], one->getCentreX());
        EXPECT_EQ(levelOne[a][1], one->getCentreY());
        for (int b = 0; b < 4; ++b)
        {
            const Kel::QuadZTree* two = dynamic_cast<const Kel::QuadZTree*>(nodeAt(tree.get(), {a, b}));
            ASSERT_NE(nullptr, two);
            // For example, cell 1 at (100, -100) plus offset 2, (50, 50), gives a centre at (150,
            // -50).
            EXPECT_EQ(levelOne[a][0] + offset[b][0], two->getCentreX());
            EXPECT_EQ(levelOne[a][1] + offset[b][1], two->getCentreY());
        }
    }
}

TEST(WorldTree, EdgeObjectsAreStoredWhereTheirBoundsStopTheDescent)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    for (const KelObjectPtr& wall : TestWalls::makeWorldWalls())
        tree->insert(wall);
    // A box that is a single point on the root's x plane.
    tree->insert(makeObject("point", Ogre::Vector3(0, 120, 0), Ogre::Vector3::ZERO));
    // Wholly outside the world box, beyond its high x and high y corner.
    tree->insert(makeCube("outside", Ogre::Vector3(300, 300, 0)));

    // wall1 crosses the origin; wall2's maximum x lies on the (-100, -100) node's x centre;
    // wall3's minimum x lies on the (100, 100) node's x centre; wall4 and wall5 cross level-two planes.
    EXPECT_EQ((std::vector<std::string>{"wall1", "point"}), namesAt(tree.get()));
    EXPECT_EQ((std::vector<std::string>{"wall2"}), namesAt(nodeAt(tree.get(), {0})));
    EXPECT_EQ((std::vector<std::string>{"wall3"}), namesAt(nodeAt(tree.get(), {2})));
    EXPECT_EQ((std::vector<std::string>{"wall4"}), namesAt(nodeAt(tree.get(), {1})));
    EXPECT_EQ((std::vector<std::string>{"wall5"}), namesAt(nodeAt(tree.get(), {3})));
    EXPECT_EQ((std::vector<std::string>{"outside"}), namesAt(nodeAt(tree.get(), {2, 2, 2})));

    ObjectDistanceList hits;
    // A sphere centred outside the world box still reaches that leaf and finds the cube.
    tree->find(Ogre::Sphere(Ogre::Vector3(290, 290, 0), 20), &hits);
    EXPECT_EQ((std::vector<std::string>{"outside"}), names(hits));
}

TEST(WorldTree, PointOnASplitPlaneFindsOnlyObjectsStoredAtOrAboveIt)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    for (const KelObjectPtr& wall : TestWalls::makeWorldWalls())
        tree->insert(wall);
    // The cube spans 0.1 to 1.1 in x, so it lies wholly on the high-x side of the root's plane.
    tree->insert(makeCube("nearby", Ogre::Vector3(0.6f, 10, 0), 0.5f));

    ObjectDistanceList onPlane;
    // A point lying exactly on x = 0 does not descend into either side. Only the root's own
    // objects are tested, so the cube just beside it is not reached.
    tree->find(Ogre::Vector3(0, 10, 0), &onPlane);
    EXPECT_EQ((std::vector<std::string>{"wall1"}), names(onPlane));
    // The distance is measured from the query point to wall1's position.
    EXPECT_FLOAT_EQ(10, onPlane.front().second);

    // Just off the plane the point reaches the child that stores the cube, which comes first.
    ObjectDistanceList offPlane;
    // At x = 0.25 the point goes down into the child first, so the child's cube comes before the
    // root's wall1.
    tree->find(Ogre::Vector3(0.25f, 10, 0), &offPlane);
    EXPECT_EQ((std::vector<std::string>{"nearby", "wall1"}), names(offPlane));
}

TEST(WorldTree, BoxStartingOnACentreStillFindsWhatTouchesIt)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    // Touches x = 0 from below, so it stays at the root; the other lies wholly in a low-x child.
    tree->insert(makeObject("touching", Ogre::Vector3(-5, 10, 0), Ogre::Vector3(5, 1, 1)));
    // "touching" spans -10..0, its maximum on the root's x centre, so it stays at the root.
    // "below" ends at -0.01 and descends into a low-x child.
    tree->insert(makeObject("below", Ogre::Vector3(-5.01f, 30, 0), Ogre::Vector3(5, 1, 1)));
    EXPECT_EQ((std::vector<std::string>{"touching"}), namesAt(tree.get()));

    ObjectDistanceList hits;
    Ogre::Vector3 c(0, 0, 0);
    // The box starts at x = 0. It meets "touching" there, since touching counts as meeting, and
    // misses "below", which ends at -0.01.
    tree->find(Kel::makeBox(Ogre::Vector3(0, 0, -1), Ogre::Vector3(10, 40, 1)), &hits, c);
    EXPECT_EQ((std::vector<std::string>{"touching"}), names(hits));
}

// ------------------------------------------------------------------ building

TEST(TreeBuilding, KindFollowsTheAxesLongEnoughToSplit)
{
    struct Case
    {
        // The extents of a case; each test tree starts at the origin, and its minimum size is 20.
        Real ex, ey, ez;
        int subdivisions;
        const char* kind;
    };
    // The minimum subdivided size is 20: an extent of exactly 40 is split, 39.9 is not.
    const Case cases[] = {
        {40, 40, 40, 1, "OctTree"},   {39.9f, 40, 40, 1, "QuadXTree"}, {40, 39.9f, 40, 1, "QuadYTree"},
        {40, 40, 39.9f, 1, "QuadZTree"}, {40, 1, 1, 1, "BinXTree"},   {1, 40, 1, 1, "BinYTree"},
        {1, 1, 40, 1, "BinZTree"},    {1, 1, 1, 1, "UniTree"},        {400, 400, 400, 0, "UniTree"},
    };
    for (const Case& c : cases)
    {
        // A subdivision count of 0 gives a single leaf, even for a 400-unit box that would
        // otherwise be split on every axis.
        std::unique_ptr<GTree> tree(GTree::makeTree(0, 0, 0, c.ex, c.ey, c.ez, c.subdivisions, 20));
        const GTree* t = tree.get();
        std::string kind = dynamic_cast<const Kel::OctTree*>(t)     ? "OctTree"
                           : dynamic_cast<const Kel::QuadXTree*>(t) ? "QuadXTree"
                           : dynamic_cast<const Kel::QuadYTree*>(t) ? "QuadYTree"
                           : dynamic_cast<const Kel::QuadZTree*>(t) ? "QuadZTree"
                           : dynamic_cast<const Kel::BinXTree*>(t)  ? "BinXTree"
                           : dynamic_cast<const Kel::BinYTree*>(t)  ? "BinYTree"
                           : dynamic_cast<const Kel::BinZTree*>(t)  ? "BinZTree"
                           : dynamic_cast<const Kel::UniTree*>(t)   ? "UniTree"
                                                                    : "?";
        EXPECT_EQ(c.kind, kind) << c.ex << " " << c.ey << " " << c.ez;
    }
}

TEST(TreeBuilding, LeafStoresEverythingAndEveryQueryTestsIt)
{
    // With no subdivisions, the root leaf keeps every object in insertion order, and a query tests
    // each of them.
    std::unique_ptr<GTree> tree(GTree::makeTree(-200, -200, -5, 200, 200, 5, 0, 20));
    for (const KelObjectPtr& wall : TestWalls::makeWorldWalls())
        tree->insert(wall);
    EXPECT_EQ((std::vector<std::string>{"wall1", "wall2", "wall3", "wall4", "wall5"}), namesAt(tree.get()));
    ObjectDistanceList hits;
    tree->find(Ogre::Sphere(Ogre::Vector3(0, 0, 0), 500), &hits);
    EXPECT_EQ(5u, hits.size());
}

// ------------------------------------------------------------------ each kind on a small fixture

namespace
{
// A node split once over 0..8 on its split axes and 0..1 on the others. Each
// cell gets one cube, placed by the halves that the kind's cell order names
// (one letter per axis x, y, z: l low, h high, - not split), and one object
// crossing every split plane is stored at the node itself.
struct KindCase
{
    const char* kind;
    std::vector<std::string> cellHalves;
    std::string boxVisitOrder;    // cells in the order a box query over everything reports them
    std::string sphereVisitOrder; // the same for a sphere around the whole node
};

// gtest prints a parameter through this, so failures name the kind instead of dumping the struct.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.kind;
}

Real coordinate(char half)
{
    // 2 and 6 are the middles of the halves 0..4 and 4..8; 0.5 is the middle of an unsplit 0..1
    // extent.
    return half == 'l' ? 2.0f : half == 'h' ? 6.0f : 0.5f;
}

class KindFixture : public ::testing::TestWithParam<KindCase>
{
protected:
    void SetUp() override
    {
        // The first cell's pattern tells which axes are split: those get extent 8, the rest extent
        // 1. Minimum size 2 and one subdivision then give exactly one split per long axis, with
        // leaf cells below.
        const std::string& halves = GetParam().cellHalves[0];
        const Real ex = halves[0] == '-' ? 1 : 8, ey = halves[1] == '-' ? 1 : 8, ez = halves[2] == '-' ? 1 : 8;
        tree.reset(GTree::makeTree(0, 0, 0, ex, ey, ez, 1, 2));
        for (size_t i = 0; i < GetParam().cellHalves.size(); ++i)
        {
            const std::string& h = GetParam().cellHalves[i];
            tree->insert(
                makeCube(std::to_string(i), Ogre::Vector3(coordinate(h[0]), coordinate(h[1]), coordinate(h[2]))));
        }
        // The cube at the node's centre spans 3.5..4.5 on each split axis, so it crosses every
        // split plane and stays at the node itself.
        tree->insert(makeCube("node", Ogre::Vector3(ex / 2, ey / 2, ez / 2)));
    }

    // The node's own object is reported after the children's, so "node" always goes last.
    std::vector<std::string> expected(const std::string& order) const
    {
        std::vector<std::string> result;
        for (char c : order)
            result.push_back(std::string(1, c));
        result.push_back("node");
        return result;
    }

    std::unique_ptr<GTree> tree;
};
}

TEST_P(KindFixture, InsertPutsEachObjectIntoItsCell)
{
    std::vector<GTree*> cells = childrenOf(tree.get());
    ASSERT_EQ(GetParam().cellHalves.size(), cells.size()) << GetParam().kind;
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(std::vector<std::string>{std::to_string(i)}, namesAt(cells[i])) << GetParam().kind << " cell " << i;
    // Each cube named i lands alone in cell i, and only the crossing cube stays at the node.
    EXPECT_EQ(std::vector<std::string>{"node"}, namesAt(tree.get()));
}

TEST_P(KindFixture, BoxAndSphereQueriesVisitCellsInTheKindsOrder)
{
    ObjectDistanceList boxHits;
    Ogre::Vector3 c(0, 0, 0);
    // The box query reports each distance from c, here the origin, to the object's position, which
    // the loop below checks.
    tree->find(Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(9, 9, 9)), &boxHits, c);
    EXPECT_EQ(expected(GetParam().boxVisitOrder), names(boxHits)) << GetParam().kind;
    for (const ObjectDistance& hit : boxHits)
        EXPECT_FLOAT_EQ(hit.first->getPos().length(), hit.second);

    ObjectDistanceList sphereHits;
    const Ogre::Vector3 p(4, 4, 4);
    // A radius of 20 around (4, 4, 4) covers the whole node, so every cell is visited, and its
    // order can be read from the result.
    tree->find(Ogre::Sphere(p, 20), &sphereHits);
    EXPECT_EQ(expected(GetParam().sphereVisitOrder), names(sphereHits)) << GetParam().kind;
    for (const ObjectDistance& hit : sphereHits)
        EXPECT_FLOAT_EQ((hit.first->getPos() - p).length(), hit.second);
}

TEST_P(KindFixture, PointAndSmallSphereReachOnlyTheirOwnCell)
{
    const std::vector<std::string>& halves = GetParam().cellHalves;
    for (size_t i = 0; i < halves.size(); ++i)
    {
        // The point is the centre of cube i. It lies 2 or more from the node cube's 3.5..4.5 span
        // on each split axis, so only cube i can contain it.
        const Ogre::Vector3 p(coordinate(halves[i][0]), coordinate(halves[i][1]), coordinate(halves[i][2]));
        ObjectDistanceList pointHits;
        tree->find(p, &pointHits);
        EXPECT_EQ(std::vector<std::string>{std::to_string(i)}, names(pointHits)) << GetParam().kind << " cell " << i;
        ObjectDistanceList sphereHits;
        // A radius of 0.25 keeps the sphere inside cell i and clear of the node cube.
        tree->find(Ogre::Sphere(p, 0.25f), &sphereHits);
        EXPECT_EQ(std::vector<std::string>{std::to_string(i)}, names(sphereHits)) << GetParam().kind << " cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindFixture,
    ::testing::Values(
        KindCase{"OctTree", {"lll", "lhl", "hhl", "hll", "hhh", "lhh", "llh", "hlh"}, "01234567", "01234567"},
        KindCase{"QuadXTree", {"-ll", "-hl", "-hh", "-lh"}, "0312", "0312"},
        KindCase{"QuadYTree", {"l-l", "l-h", "h-h", "h-l"}, "0312", "0312"},
        KindCase{"QuadZTree", {"ll-", "hl-", "hh-", "lh-"}, "0312", "0312"},
        KindCase{"BinXTree", {"l--", "h--"}, "01", "01"}, KindCase{"BinYTree", {"-l-", "-h-"}, "01", "01"},
        KindCase{"BinZTree", {"--l", "--h"}, "01", "01"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kind); });

// ------------------------------------------------------------------ insert and remove

TEST(TreeContents, DuplicatesAreReportedTwiceAndOneRemoveTakesBoth)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    KelObjectPtr cube = makeCube("cube", Ogre::Vector3(30, 30, 0));
    KelObjectPtr other = makeCube("other", Ogre::Vector3(31, 31, 0));
    // insert returns the tree, so calls chain. Inserting the same pointer twice keeps two entries,
    // and within the leaf they come back in insertion order.
    tree->insert(cube).insert(other).insert(cube);
    ObjectDistanceList hits;
    tree->find(Ogre::Sphere(Ogre::Vector3(30, 30, 0), 5), &hits);
    EXPECT_EQ((std::vector<std::string>{"cube", "other", "cube"}), names(hits));

    // One remove erases every entry holding that pointer and returns the tree itself.
    GTree& returned = tree->remove(cube);
    EXPECT_EQ(tree.get(), &returned);
    hits.clear();
    tree->find(Ogre::Sphere(Ogre::Vector3(30, 30, 0), 5), &hits);
    EXPECT_EQ((std::vector<std::string>{"other"}), names(hits));
}

TEST(TreeContents, RemovingWhatIsNotStoredChangesNothing)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    KelObjectPtr stored = makeCube("stored", Ogre::Vector3(30, 30, 0));
    // Same name and place, but another object: entries are matched by identity.
    KelObjectPtr twin = makeCube("stored", Ogre::Vector3(30, 30, 0));
    // The twin is equal in name and place but is a different pointer, and the other object was
    // never inserted; neither remove takes anything out.
    tree->insert(stored);
    tree->remove(twin);
    tree->remove(makeCube("elsewhere", Ogre::Vector3(-30, 30, 0)));
    ObjectDistanceList hits;
    tree->find(Ogre::Sphere(Ogre::Vector3(30, 30, 0), 5), &hits);
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(stored, hits.front().first);
}

TEST(TreeContents, RemoveFollowsTheBoundsAtTheTimeOfTheCall)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    KelObjectPtr mover = makeCube("mover", Ogre::Vector3(30, 30, 0));
    // (30, 30) takes root cell 2 (centre 100, 100), then cell 0 (centre 50, 50), then leaf 0,
    // because 30 is below 50 on both axes.
    tree->insert(mover);
    mover->setPos(Ogre::Vector3(-30, -30, 0));
    // The cube at (-30, -30) now sends the descent into another leaf, so the entry at {2, 0, 0}
    // survives.
    tree->remove(mover); // descends towards the new place and finds nothing there
    EXPECT_EQ((std::vector<std::string>{"mover"}), namesAt(nodeAt(tree.get(), {2, 0, 0})));

    // Moving the cube back to its stored place lets remove reach the same leaf and erase it.
    mover->setPos(Ogre::Vector3(30, 30, 0));
    tree->remove(mover);
    EXPECT_TRUE(nodeAt(tree.get(), {2, 0, 0})->getObjects().empty());
}

TEST(TreeContents, TheTreeSharesOwnershipUntilItIsDeleted)
{
    KelObjectPtr cube = makeCube("cube", Ogre::Vector3(30, 30, 0));
    {
        std::unique_ptr<GTree> tree = makeWorldTree();
        tree->insert(cube).insert(cube);
        // The tree holds its own shared_ptr for each entry: two entries plus the local copy make
        // 3, and deleting the tree releases both.
        EXPECT_EQ(3, cube.use_count());
    }
    EXPECT_EQ(1, cube.use_count());
}

// ------------------------------------------------------------------ queries

TEST(TreeQueries, EntriesAlreadyInTheListStayFirst)
{
    std::unique_ptr<GTree> empty = makeWorldTree();
    KelObjectPtr earlier = makeCube("earlier", Ogre::Vector3(0, 0, 0));
    ObjectDistanceList l;
    l.push_back(ObjectDistance(earlier, 7));
    Ogre::Vector3 c(0, 0, 0);
    // Each find returns the list pointer it was given and only appends, so an empty tree leaves
    // the earlier entry alone.
    EXPECT_EQ(&l, empty->find(Kel::makeBox(Ogre::Vector3(-200, -200, -5), Ogre::Vector3(200, 200, 5)), &l, c));
    EXPECT_EQ(&l, empty->find(Ogre::Vector3(0, 0, 0), &l));
    EXPECT_EQ(&l, empty->find(Ogre::Sphere(Ogre::Vector3(0, 0, 0), 300), &l));
    EXPECT_EQ((std::vector<std::string>{"earlier"}), names(l));

    std::unique_ptr<GTree> tree = makeWorldTree();
    tree->insert(makeCube("new", Ogre::Vector3(10, 10, 0)));
    tree->find(Ogre::Sphere(Ogre::Vector3(0, 0, 0), 50), &l);
    EXPECT_EQ((std::vector<std::string>{"earlier", "new"}), names(l));
    // The entry that was already there keeps its own distance of 7; a query does not recompute it.
    EXPECT_EQ(7, l.front().second);
}

TEST(TreeQueries, SphereMeetsABoxInsideItsBoundingCubeAndReportsTheDistanceToThePosition)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    // The nearest corner, (9, 9, 0), is 12.7 from the centre: outside the sphere, inside its cube.
    tree->insert(makeCube("corner", Ogre::Vector3(10, 10, 0), 1));
    ObjectDistanceList hits;
    tree->find(Ogre::Sphere(Ogre::Vector3(0, 0, 0), 9.5f), &hits);
    ASSERT_EQ((std::vector<std::string>{"corner"}), names(hits));
    // The distance goes to the position (10, 10, 0), sqrt(200), about 14.1, not to the box, so it
    // can exceed the radius.
    EXPECT_FLOAT_EQ(std::sqrt(200.0f), hits.front().second);
    EXPECT_GT(hits.front().second, 9.5f);

    hits.clear();
    // At a radius of 8.9 the bounding cube ends before 9 and the cube is no longer met.
    tree->find(Ogre::Sphere(Ogre::Vector3(0, 0, 0), 8.9f), &hits);
    EXPECT_TRUE(hits.empty());
}

TEST(TreeQueries, PlaneRayAndVolumeQueriesReportNothing)
{
    std::unique_ptr<GTree> tree = makeWorldTree();
    for (const KelObjectPtr& wall : TestWalls::makeWorldWalls())
        tree->insert(wall);
    ObjectDistanceList l;
    // A null-object entry marks the list, so the test can see that these queries neither append
    // nor clear.
    l.push_back(ObjectDistance(KelObjectPtr(), 1));
    const Ogre::Plane plane(Ogre::Vector3::UNIT_X, 0);
    const Ogre::Ray ray(Ogre::Vector3(-300, 0, 0), Ogre::Vector3::UNIT_X);
    Ogre::PlaneBoundedVolume volume;
    volume.planes.push_back(plane);
    Ogre::Vector3 c(0, 0, 0);
    EXPECT_EQ(&l, tree->find(plane, &l));
    EXPECT_EQ(&l, tree->find(plane, 0, 1000, &l));
    EXPECT_EQ(&l, tree->find(ray, &l));
    EXPECT_EQ(&l, tree->find(ray, 0, 1000, &l));
    EXPECT_EQ(&l, tree->find(volume, &l, c));
    EXPECT_EQ(1u, l.size());
}

TEST(TreeQueries, EveryQueryFindsWhatAScanOfAllObjectsFinds)
{
    // A fixed seed makes each run draw the same objects and queries; draw maps rand() linearly
    // onto [lo, hi].
    srand(99);
    const auto draw = [](Real lo, Real hi) { return lo + (hi - lo) * static_cast<Real>(rand()) / RAND_MAX; };
    std::unique_ptr<GTree> tree = makeWorldTree();
    std::vector<KelObjectPtr> objects;
    for (int i = 0; i < 400; ++i)
    {
        // Some objects snap to the split planes (multiples of 50) so that touching is exercised.
        const bool snap = i % 4 == 0;
        // Every fourth object has its x snapped to a multiple of 50 in -200..200, which puts its
        // position on a split plane at some level.
        const Ogre::Vector3 pos(snap ? 50 * std::round(draw(-4, 4)) : draw(-210, 210), draw(-210, 210), draw(-4, 4));
        // Half extents of up to 30 in x and y make many objects straddle planes and stay at inner
        // nodes.
        objects.push_back(makeObject("o", pos, Ogre::Vector3(draw(0, 30), draw(0, 30), draw(0, 2))));
        tree->insert(objects.back());
    }
    // A multiset of raw pointers ignores order but still counts an object found twice, so
    // duplicates fail the comparison.
    const auto sorted = [](const ObjectDistanceList& l) {
        std::multiset<Kel::KelObject*> s;
        for (const ObjectDistance& hit : l)
            s.insert(hit.first.get());
        return s;
    };
    for (int q = 0; q < 300; ++q)
    {
        // Every fifth query is centred on a split plane.
        const Ogre::Vector3 p(q % 5 == 0 ? 50 * std::round(draw(-4, 4)) : draw(-220, 220), draw(-220, 220),
                              draw(-6, 6));
        const Real r = draw(0, 120);
        ObjectDistanceList sphereHits, boxHits, pointHits;
        std::multiset<Kel::KelObject*> sphereScan, boxScan, pointScan;
        const Ogre::Sphere sphere(p, r);
        // The box is asymmetric: from p - (r, r/2, 3) to p + (r/2, r, 3).
        const Ogre::AxisAlignedBox box = Kel::makeBox(p - Ogre::Vector3(r, r / 2, 3), p + Ogre::Vector3(r / 2, r, 3));
        Ogre::Vector3 c = p;
        tree->find(sphere, &sphereHits);
        tree->find(box, &boxHits, c);
        tree->find(p, &pointHits);
        for (const KelObjectPtr& o : objects)
        {
            // The scan uses the same predicates on each object's world bounds, so the tree must
            // match them exactly, with no misses and no extra or repeated hits.
            if (Kel::sphereMeetsBox(sphere, o->getBounds()))
                sphereScan.insert(o.get());
            if (box.intersects(o->getBounds()))
                boxScan.insert(o.get());
            if (Kel::boxContainsPoint(o->getBounds(), p))
                pointScan.insert(o.get());
        }
        EXPECT_EQ(sphereScan, sorted(sphereHits)) << "query " << q;
        EXPECT_EQ(boxScan, sorted(boxHits)) << "query " << q;
        EXPECT_EQ(pointScan, sorted(pointHits)) << "query " << q;
    }
}
