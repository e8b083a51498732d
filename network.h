#ifndef NETWORK_H
#define NETWORK_H
// A behaviour network: symbols and competence modules joined by edges,
// spreading activation over them and picking the module to run.

#include <list>

#include <boost/shared_ptr.hpp>

#include "classes.h"
#include "competences.h"
#include "graph.h"
#include "symbols.h"

class BehaviourNetwork
{
public:
    typedef std::list<boost::shared_ptr<CompetenceModuleTemplate> > ModuleList;
    typedef std::list<boost::shared_ptr<Symbol> > SymbolList;
    typedef std::list<boost::shared_ptr<Node> > NodeList;

    // 1/0.9 rounded to Real: the threshold between decisions, so that the
    // first pass of a decision runs at 1.0.
    static const Real INITIAL_THRESHOLD;

    BehaviourNetwork();
    BehaviourNetwork(const BehaviourNetwork&) = delete;
    BehaviourNetwork& operator=(const BehaviourNetwork&) = delete;

    // Elements go in before the edges between them.
    void insert(boost::shared_ptr<Symbol> symbol);
    void insert(boost::shared_ptr<CompetenceModuleTemplate> module);
    // A precondition edge.
    void insert(boost::shared_ptr<Symbol> from, boost::shared_ptr<CompetenceModuleTemplate> to, bool flag);
    // An add-list (flag true) or delete-list (flag false) edge.
    void insert(boost::shared_ptr<CompetenceModuleTemplate> from, boost::shared_ptr<Symbol> to, bool flag);
    // Take an element, its node and its edges out; nothing happens to an
    // element that no node of this network holds.
    void remove(boost::shared_ptr<Symbol> symbol);
    void remove(boost::shared_ptr<CompetenceModuleTemplate> module);
    // The list's shared pointer to the element; empty when the list lacks it.
    boost::shared_ptr<Symbol> get(Symbol* symbol) const;
    boost::shared_ptr<CompetenceModuleTemplate> get(CompetenceModuleTemplate* module) const;

    // One spreading pass; afterwards the activations average 1.
    void spreadActivation();
    // Picks the executable module with the highest activation strictly above
    // the threshold, the earliest on ties; false and mCurrent kept when none.
    bool pickNextAction();

    const ModuleList& getModules() const { return mModules; }
    const SymbolList& getSymbols() const { return mSymbols; }
    const NodeList& getNodes() const { return mNodes; }
    Real getThreshold() const { return mThreshold; }
    void setThreshold(Real threshold) { mThreshold = threshold; }
    boost::shared_ptr<CompetenceModuleTemplate> getCurrent() const { return mCurrent; }

protected:
    void addEdge(const Edge& e);
    void removeNodeOf(Content* content);

    boost::shared_ptr<CompetenceModuleTemplate> mCurrent;
    ModuleList mModules;
    SymbolList mSymbols;
    NodeList mNodes;
    Real mThreshold;
};

#endif
