#ifndef ENTITYPATHDISPLAY_H
#define ENTITYPATHDISPLAY_H

#include <string>
#include <vector>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_g_model_factory.h"

// Shows the pathing grid: a marker on the centre of every passable cell.
class EntityPathDisplay : public Kel::KelObject, public Kel::ExtensionRenderable
{
public:
    explicit EntityPathDisplay(const std::string& id);
    ~EntityPathDisplay() override {}

    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::KelObject* getBase() override { return this; }
    void render() override;

    // The centres of the passable cells as the grid stands now, x index
    // outermost, then y, then z: where render draws its markers.
    std::vector<Ogre::Vector3> getDrawnCellCentres() const;

private:
    Kel::ModelFactory::ModelPtr mEmptyLooks;
    const Kel::Pathfinder* mPath;
};

#endif
