#ifndef GRAPH_H
#define GRAPH_H
// The agent's behaviour network as a graph: nodes hold symbols or modules,
// edges are stored in both end nodes.

#include <list>
#include <string>

#include <boost/shared_ptr.hpp>

#include "kelengine/kel_m_triplet.h"

class Node;

// Whatever a node can hold. No virtual destructor: contents are owned through
// shared pointers made for their concrete class.
class Content
{
public:
    Content() : mNode(0) {}
    virtual std::string type() const { return "none"; }

    // The node that holds this content; set when the content is inserted.
    Node* mNode;
};

// Source node, target node, flag: true for a precondition or add-list edge,
// false for a delete-list edge.
typedef Kel::Triplet<Node*, Node*, bool> Edge;

class Node : public std::list<Edge>
{
public:
    explicit Node(boost::shared_ptr<Content> content);
    virtual ~Node() {}

    // Stores a copy of the edge and counts it at this node's end.
    void addEdge(const Edge& e);
    // Uncounts the edge once and drops every copy of it.
    void removeEdge(const Edge& e);

    boost::shared_ptr<Content> mContent;
    int mInTrue;
    int mOutTrue;
    int mInFalse;
    int mOutFalse;
};

#endif
