#ifndef KEL_E_ORDER_H
#define KEL_E_ORDER_H
// Units of action carried out tick by tick by their executor. Progress lives
// in the executor's "State_Order_Done" and "State_Order_Failed", so the flags
// always describe the newest order built for that executor.

#include <string>

#include <boost/shared_ptr.hpp>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_e_object_extensions.h"

namespace Kel
{
class Order
{
public:
    Order(KelObject* executor, const std::string& orderType) : type(orderType), mExecutor(executor) {}
    virtual ~Order() {}
    virtual bool isDone() const = 0;
    virtual bool isFailed() const = 0;
    virtual void execute() const = 0;

    const std::string type;

protected:
    KelObject* const mExecutor;
};

// Walks straight towards one point at the walker's speed.
class OrderWalk : public Order
{
public:
    OrderWalk(ExtensionMovable* walker, const Ogre::Vector3& destination);
    ~OrderWalk() override {}
    bool isDone() const override;
    bool isFailed() const override;
    void execute() const override;

private:
    Ogre::Vector3 mDest;
};

// One blow against a target standing at exactly the attacker's position,
// dealt once the attacker's attack time has passed.
class OrderAttack : public Order
{
public:
    OrderAttack(ExtensionCombat* attacker, ExtensionCombat* target);
    ~OrderAttack() override {}
    bool isDone() const override;
    bool isFailed() const override;
    void execute() const override;

private:
    KelObject* mTarget;
    Real mTimeBegin;
    Real mTimeNeeded;
};

// Takes an item standing at the picker's position out of the world.
class OrderPickUp : public Order
{
public:
    OrderPickUp(ExtensionHandler* picker, ExtensionItem* item);
    ~OrderPickUp() override {}
    bool isDone() const override;
    bool isFailed() const override;
    void execute() const override;

private:
    KelObject* mTarget;
};

// Puts an item back into the world at the dropper's position.
class OrderDrop : public Order
{
public:
    OrderDrop(ExtensionHandler* dropper, ExtensionItem* item);
    ~OrderDrop() override {}
    bool isDone() const override;
    bool isFailed() const override;
    void execute() const override;

private:
    KelObject* mTarget;
};
}

#endif
