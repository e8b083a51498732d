/*
 * Keeps the symbols and the modules in their own lists beside a list of nodes, one per inserted
 * element, and stores each edge in the nodes at both of its ends. Edges are built from the
 * elements' mNode pointers, and removal finds a node by the content it holds. spreadActivation
 * snapshots, spreads and normalises module activations; pickNextAction compares those activations
 * with mThreshold and records the winner in mCurrent.
 */
#include "network.h"

const Real BehaviourNetwork::INITIAL_THRESHOLD = static_cast<Real>(1 / 0.9);

BehaviourNetwork::BehaviourNetwork() : mThreshold(INITIAL_THRESHOLD) {}

void BehaviourNetwork::insert(boost::shared_ptr<Symbol> symbol)
{
    mSymbols.push_back(symbol);
    mNodes.push_back(boost::shared_ptr<Node>(new Node(symbol)));
}

void BehaviourNetwork::insert(boost::shared_ptr<CompetenceModuleTemplate> module)
{
    mModules.push_back(module);
    mNodes.push_back(boost::shared_ptr<Node>(new Node(module)));
}

void BehaviourNetwork::insert(boost::shared_ptr<Symbol> from, boost::shared_ptr<CompetenceModuleTemplate> to,
                              bool flag)
{
    // The symbol's node is the edge's first end and the module's node its second; the other
    // overload reverses this, and the spreading rules rely on that order.
    addEdge(Edge(from->mNode, to->mNode, flag));
}

void BehaviourNetwork::insert(boost::shared_ptr<CompetenceModuleTemplate> from, boost::shared_ptr<Symbol> to,
                              bool flag)
{
    addEdge(Edge(from->mNode, to->mNode, flag));
}

void BehaviourNetwork::addEdge(const Edge& e)
{
    // An end outside this network is left alone.
    for (NodeList::iterator n = mNodes.begin(); n != mNodes.end(); ++n)
    {
        // Both end nodes get the edge, so each end finds it later when walking its own edges.
        if (n->get() == e.first)
        {
            (*n)->addEdge(e);
            break;
        }
    }
    for (NodeList::iterator n = mNodes.begin(); n != mNodes.end(); ++n)
    {
        if (n->get() == e.second)
        {
            (*n)->addEdge(e);
            break;
        }
    }
}

void BehaviourNetwork::remove(boost::shared_ptr<Symbol> symbol)
{
    mSymbols.remove(symbol);
    removeNodeOf(symbol.get());
}

void BehaviourNetwork::remove(boost::shared_ptr<CompetenceModuleTemplate> module)
{
    mModules.remove(module);
    removeNodeOf(module.get());
}

void BehaviourNetwork::removeNodeOf(Content* content)
{
    boost::shared_ptr<Node> removed;
    for (NodeList::iterator n = mNodes.begin(); n != mNodes.end(); ++n)
    {
        // There is no break, so if several nodes held the content, the last one found is the one
        // removed.
        if ((*n)->mContent.get() == content)
            removed = *n;
    }
    // The element lists were already pruned by the caller; with no node there are no edges to
    // drop.
    if (!removed)
        return;
    mNodes.remove(removed);
    // The removed node is out of the list, so each edge meets its other end.
    for (Node::const_iterator e = removed->begin(); e != removed->end(); ++e)
    {
        for (NodeList::iterator n = mNodes.begin(); n != mNodes.end(); ++n)
        {
            if (n->get() == e->first || n->get() == e->second)
            {
                (*n)->removeEdge(*e);
                break;
            }
        }
    }
}

boost::shared_ptr<Symbol> BehaviourNetwork::get(Symbol* symbol) const
{
    for (SymbolList::const_iterator s = mSymbols.begin(); s != mSymbols.end(); ++s)
    {
        if (s->get() == symbol)
            return *s;
    }
    return boost::shared_ptr<Symbol>();
}

boost::shared_ptr<CompetenceModuleTemplate> BehaviourNetwork::get(CompetenceModuleTemplate* module) const
{
    for (ModuleList::const_iterator m = mModules.begin(); m != mModules.end(); ++m)
    {
        if (m->get() == module)
            return *m;
    }
    return boost::shared_ptr<CompetenceModuleTemplate>();
}

void BehaviourNetwork::spreadActivation()
{
    // Taken before any spreading, so mSnapshot keeps the value that the previous pass normalised.
    for (ModuleList::iterator m = mModules.begin(); m != mModules.end(); ++m)
        (*m)->mSnapshot = (*m)->mActivation;
    for (SymbolList::iterator s = mSymbols.begin(); s != mSymbols.end(); ++s)
        (*s)->spreadEnergy();
    // Symbols go first, so module spreading starts from activations that already carry this pass's
    // symbol energy.
    for (ModuleList::iterator m = mModules.begin(); m != mModules.end(); ++m)
        (*m)->spreadEnergy();

    // Scale so that the activations average 1.
    double sum = 0;
    for (ModuleList::iterator m = mModules.begin(); m != mModules.end(); ++m)
        sum += (*m)->mActivation;
    const double mean = sum / static_cast<double>(mModules.size());
    // Two modules at 1 and 3 give sum 4, mean 2 and factor 0.5, leaving 0.5 and 1.5.
    const double factor = 1.0 / mean;
    for (ModuleList::iterator m = mModules.begin(); m != mModules.end(); ++m)
        (*m)->mActivation = static_cast<Real>((*m)->mActivation * factor);
}

bool BehaviourNetwork::pickNextAction()
{
    Real best = mThreshold;
    bool found = false;
    for (ModuleList::iterator m = mModules.begin(); m != mModules.end(); ++m)
    {
        // executable() is asked only of a module whose activation beats the best so far.
        if ((*m)->mActivation > best && (*m)->executable())
        {
            mCurrent = *m;
            best = (*m)->mActivation;
            found = true;
        }
    }
    return found;
}
