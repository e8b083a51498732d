/*
 * Keeps a node's edge counters in step with its edge list as edges are added and removed.
 */
#include "graph.h"

Node::Node(boost::shared_ptr<Content> content)
    : mContent(content), mInTrue(0), mOutTrue(0), mInFalse(0), mOutFalse(0)
{
    mContent->mNode = this;
}

void Node::addEdge(const Edge& e)
{
    // An edge whose target is this node counts as incoming and any other as outgoing, so a
    // self-loop is counted only as incoming.
    if (e.second == this)
        ++(e.third ? mInTrue : mInFalse);
    else
        ++(e.third ? mOutTrue : mOutFalse);
    push_back(e);
}

void Node::removeEdge(const Edge& e)
{
    if (e.second == this)
        --(e.third ? mInTrue : mInFalse);
    else
        --(e.third ? mOutTrue : mOutFalse);
    remove(e);
}
