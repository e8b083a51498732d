/*
 * Draws the pathing grid of the world as it stood when the display was built. On each render,
 * every cell of that grid is tested, and a model is drawn at the centre of each passable cell. The
 * grid is therefore rescanned every frame, so changes in passability show up at once. The world
 * and its pathing must exist before construction.
 */
#include "entityPathDisplay.h"

#include "kelengine/kel_e.h"
#include "kelengine/kel_m_math.h"

EntityPathDisplay::EntityPathDisplay(const std::string& id)
    : Kel::KelObject(id, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                     Kel::makeBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO)),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel("model_pathdisplaytile")),
      mEmptyLooks(Kel::ModelFactory::createModel("model_wall")), mPath(Kel::World::get()->getPathing())
{
    const Kel::Triplet<Real, Real, Real> cellSize = mPath->getCellSize();
    // The tile model is scaled once so that one model covers one cell.
    mLooks->scale(cellSize.first, cellSize.second, cellSize.third);
}

std::vector<Ogre::Vector3> EntityPathDisplay::getDrawnCellCentres() const
{
    const Kel::Triplet<int, int, int> count = mPath->getCellCount();
    const Kel::Triplet<Real, Real, Real> size = mPath->getCellSize();
    const Ogre::Vector3 minimum = mPath->getBounds().first;
    std::vector<Ogre::Vector3> centres;
    for (int x = 0; x < count.first; ++x)
        for (int y = 0; y < count.second; ++y)
            for (int z = 0; z < count.third; ++z)
            {
                // The centre is offset by half a cell from the cell's lower corner. Example: with
                // a minimum x of -200 and cells 10 wide, index 0 gives -195 and index 1 gives
                // -185.
                const Ogre::Vector3 centre(minimum.x + (static_cast<Real>(x) + 0.5f) * size.first,
                                           minimum.y + (static_cast<Real>(y) + 0.5f) * size.second,
                                           minimum.z + (static_cast<Real>(z) + 0.5f) * size.third);
                if (mPath->isPassable(centre))
                    centres.push_back(centre);
            }
    return centres;
}

void EntityPathDisplay::render()
{
    // The centres are recomputed on every call, so the cost grows with the product of the three
    // cell counts.
    const std::vector<Ogre::Vector3> centres = getDrawnCellCentres();
    for (std::vector<Ogre::Vector3>::const_iterator i = centres.begin(); i != centres.end(); ++i)
        mEmptyLooks->render(*i, mDir, this);
}
