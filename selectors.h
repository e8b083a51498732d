#ifndef SELECTORS_H
#define SELECTORS_H
// Target selectors: each picks one target for the behaviour network, a point,
// an object and the object's score.

#include <set>
#include <string>

#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_e_percept.h"

// No virtual destructor: selectors are members of the agent, never deleted
// through this base.
class Selector
{
public:
    Selector();
    virtual std::string name() const { return "base selector"; }

    // Forgets the target: the point at minus infinity, no object, value 1.0.
    void reset();

    Ogre::Vector3 mPos;
    Kel::KelObject* mTarget;
    Real mValue;
};

class SelectExplore : public Selector
{
public:
    std::string name() const override { return "explore selector"; }
    // Chooses a random point that the body can reach; the memory is not read.
    void find(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart);
};

class SelectBestGreed : public Selector
{
public:
    std::string name() const override { return "greed selector"; }
    void findBest(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart);
};

class SelectBestGlory : public Selector
{
public:
    std::string name() const override { return "glory selector"; }
    void findBest(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart);
};

// A random point of the world (x drawn before y, z 0) redrawn until its grid
// cell has the passability of the body's cell.
Ogre::Vector3 drawReachablePoint(Kel::ExtensionSmart* smart);

// The greed or glory search: the remembered object with the highest score
// above 1.0 by the property `valueName`, lower identifiers winning ties.
void findBestByValue(Selector& selector, const std::string& valueName,
                     const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart);

#endif
