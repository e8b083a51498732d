#ifndef SYMBOLS_H
#define SYMBOLS_H
// The propositions of the behaviour network: state symbols describe the
// agent's situation, goal symbols what it wants.

#include <set>
#include <string>

#include "classes.h"
#include "graph.h"
#include "kelengine/kel_e_percept.h"

class Selector;

// No virtual destructor: symbols are owned through shared pointers made for
// their concrete class, and the concrete classes are final.
class Symbol : public Content
{
public:
    Symbol(const std::string& name, bool value) : mName(name), mValue(value) {}
    std::string type() const override { return "symbol"; }
    // This symbol's part of a spreading pass.
    virtual void spreadEnergy() const = 0;
    // Recomputes the truth value from the selectors, the body and this tick's percepts.
    virtual void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) = 0;

    std::string mName;
    bool mValue;
};

class StateSymbol : public Symbol
{
public:
    StateSymbol(const std::string& name, bool value) : Symbol(name, value) {}
    // Feeds every module this symbol is a precondition of, true or false.
    void spreadEnergy() const override;
};

class GoalSymbol : public Symbol
{
public:
    explicit GoalSymbol(const std::string& name) : Symbol(name, false), mStrength(1.0) {}
    // Feeds the modules that would achieve the goal while it is unreached.
    void spreadEnergy() const override;

    Real mStrength;
};

// True when the selector has a target.
class StateSymbolKnowSelect final : public StateSymbol
{
public:
    explicit StateSymbolKnowSelect(Selector* selector);
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
    Selector* mSelector;
};

// True when the selector has no target.
class StateSymbolDontKnowSelect final : public StateSymbol
{
public:
    explicit StateSymbolDontKnowSelect(Selector* selector);
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
    Selector* mSelector;
};

// True when the body stands exactly at the selector's point.
class StateSymbolAtSelect final : public StateSymbol
{
public:
    explicit StateSymbolAtSelect(Selector* selector);
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
    Selector* mSelector;
};

// True when the body stands at the selector's point and the target can fight.
class StateSymbolAtMonsterSelect final : public StateSymbol
{
public:
    explicit StateSymbolAtMonsterSelect(Selector* selector);
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
    Selector* mSelector;
};

// True when the body stands at the selector's point and the target is an item.
class StateSymbolAtItemSelect final : public StateSymbol
{
public:
    explicit StateSymbolAtItemSelect(Selector* selector);
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
    Selector* mSelector;
};

// True when the body's current life is below half its full life.
class StateSymbolDying final : public StateSymbol
{
public:
    StateSymbolDying() : StateSymbol("dying", false) {}
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
};

// True when the body sees anything that can fight this tick.
class StateSymbolNotSafe final : public StateSymbol
{
public:
    StateSymbolNotSafe() : StateSymbol("not safe", false) {}
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
};

// Never reached; its strength is the factor times the selector's score.
class GoalSymbolSelect final : public GoalSymbol
{
public:
    GoalSymbolSelect(Selector* selector, Real factor);
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
    Selector* mSelector;
    Real mFactor;
};

// Staying alive: never reached.
class GoalSymbolAlive final : public GoalSymbol
{
public:
    GoalSymbolAlive() : GoalSymbol("alive goal") {}
    void update(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart) override;
};

// The symbol that a node of the network holds; valid for the nodes that
// edges lead from modules to or from symbols to modules.
inline Symbol* symbolAt(const Node* node)
{
    return static_cast<Symbol*>(node->mContent.get());
}

#endif
