#ifndef COMPETENCES_H
#define COMPETENCES_H
// The behaviours of the network: each acts only by handing orders to the body
// through its smart face.

#include <string>

#include "classes.h"
#include "graph.h"
#include "kelengine/kel_e_pathing.h"

class Selector;

class CompetenceModuleTemplate : public Content
{
public:
    CompetenceModuleTemplate(const std::string& name, Kel::ExtensionSmart* smart)
        : mName(name), mActivation(0), mSnapshot(0), mSmart(smart)
    {
    }
    std::string type() const override { return "competence"; }
    virtual ~CompetenceModuleTemplate() {}
    // Whether the module's work is finished.
    virtual bool isDone() = 0;
    // Called once when the module is picked: plans and resets the activation.
    virtual void activate() { mActivation = 0; }
    // Hands the body its next order.
    virtual void nextOrder() = 0;

    // Whether every precondition holds.
    bool executable() const;
    // This module's part of a spreading pass: forward, backward and conflict rules.
    void spreadEnergy();

    std::string mName;
    Real mActivation;
    // The activation as it stood at the start of the current pass.
    Real mSnapshot;

protected:
    Kel::ExtensionSmart* mSmart;
};

// Walks along a planned path, one waypoint per order; shared by the walking
// and the fleeing modules.
class CompetencePathWalker : public CompetenceModuleTemplate
{
public:
    CompetencePathWalker(const std::string& name, Kel::ExtensionSmart* smart)
        : CompetenceModuleTemplate(name, smart), mPath(0)
    {
    }
    CompetencePathWalker(const CompetencePathWalker&) = delete;
    CompetencePathWalker& operator=(const CompetencePathWalker&) = delete;
    ~CompetencePathWalker() override { delete mPath; }
    // Done when no waypoint is left (or nothing was planned yet).
    bool isDone() override;
    // A walk to the first waypoint, which is then dropped; nothing when the path is empty.
    void nextOrder() override;

    const Kel::Pathfinder::Path* getPath() const { return mPath; }

protected:
    // Frees the old path, then plans from the body's position to the destination.
    void planPathTo(const Ogre::Vector3& destination);

    Kel::Pathfinder::Path* mPath;
};

class CompetenceMoveToSelect : public CompetencePathWalker
{
public:
    CompetenceMoveToSelect(Kel::ExtensionSmart* smart, Selector* selector);
    void activate() override;

protected:
    Selector* mSelector;
};

class CompetenceFightSelect : public CompetenceModuleTemplate
{
public:
    CompetenceFightSelect(Kel::ExtensionSmart* smart, Selector* selector);
    // Done unless the body's odds against its opponent beat the opponent's
    // odds against the body; done when there is no opponent.
    bool isDone() override;
    // One attack order on the selector's target.
    void nextOrder() override;

protected:
    Selector* mSelector;
};

class CompetencePickUpSelect : public CompetenceModuleTemplate
{
public:
    CompetencePickUpSelect(Kel::ExtensionSmart* smart, Selector* selector);
    bool isDone() override { return true; }
    // A pick-up order for the selector's target.
    void nextOrder() override;

protected:
    Selector* mSelector;
};

// Walks to a random reachable point drawn anew at every activation.
class CompetenceFlee : public CompetencePathWalker
{
public:
    explicit CompetenceFlee(Kel::ExtensionSmart* smart) : CompetencePathWalker("flee", smart) {}
    void activate() override;
};

// Gives no order and is done at once, so the agent replans.
class CompetenceExplore : public CompetenceModuleTemplate
{
public:
    explicit CompetenceExplore(Kel::ExtensionSmart* smart) : CompetenceModuleTemplate("explore", smart) {}
    bool isDone() override { return true; }
    void nextOrder() override {}
};

// The module that a node of the network holds; valid for the nodes that
// edges lead from symbols to or from modules to.
inline CompetenceModuleTemplate* moduleAt(const Node* node)
{
    return static_cast<CompetenceModuleTemplate*>(node->mContent.get());
}

#endif
