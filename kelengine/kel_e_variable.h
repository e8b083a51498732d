#ifndef KEL_E_VARIABLE_H
#define KEL_E_VARIABLE_H

#include <map>
#include <string>
#include <utility>

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include "kelengine/kel_m_exception.h"
#include "settings.h"

// The value of one property; an empty pointer means the property is absent.
typedef boost::shared_ptr<boost::any> VarAnyPtr;
// One property: its name and its value.
typedef std::pair<const std::string, VarAnyPtr> Variable;

namespace Kel
{
// The property bag: values of any type by name, in byte order of the names.
class VariableContainer
{
public:
    typedef std::map<std::string, VarAnyPtr> VarMap;

    VariableContainer() {}
    virtual ~VariableContainer() {}

    virtual VarMap::const_iterator getVarBegin() const { return mVars.begin(); }
    virtual VarMap::const_iterator getVarEnd() const { return mVars.end(); }
    virtual VarMap::iterator getVarBegin() { return mVars.begin(); }
    virtual VarMap::iterator getVarEnd() { return mVars.end(); }

    // A copy of the entry, or (name, empty pointer) when there is none.
    virtual const Variable findVar(const std::string& name) const
    {
        VarMap::const_iterator i = mVars.find(name);
#if SETTING_DEBUG
        SETTING_DEBUG_OUT << "i == mVars.end(): " << (i == mVars.end()) << std::endl;
#endif
        if (i == mVars.end())
            return Variable(name, VarAnyPtr());
        return Variable(i->first, i->second);
    }
    virtual Variable findVar(const std::string& name)
    {
        VarMap::iterator i = mVars.find(name);
        if (i == mVars.end())
            return Variable(name, VarAnyPtr());
        return Variable(i->first, i->second);
    }

    // Stores the entry, replacing one of the same name.
    virtual void setVar(const Variable& v) { mVars[v.first] = v.second; }

    // Inserts the entry; a name in use keeps its value and throws.
    virtual void addVar(const Variable& v)
    {
        if (!mVars.insert(VarMap::value_type(v.first, v.second)).second)
            throw KelExcep("variable name already in use");
    }

    virtual void removeVar(const std::string& name) { mVars.erase(name); }

protected:
    VarMap mVars;
};

// Writes a property whether or not it is present: a present one gets a new
// value through setVar, an absent one is added.
template <typename T>
void writeVar(VariableContainer& bag, const std::string& name, const T& value)
{
    Variable v = bag.findVar(name);
    if (v.second)
    {
        v.second = VarAnyPtr(new boost::any(value));
        bag.setVar(v);
    }
    else
    {
        bag.addVar(Variable(name, VarAnyPtr(new boost::any(value))));
    }
}

// Reads a property that every object the reader serves must carry. An absent
// one is reported by name; a value of another type throws boost::bad_any_cast.
template <typename T>
T readRequiredVar(VariableContainer& bag, const std::string& name)
{
    Variable v = bag.findVar(name);
    if (!v.second)
        throw KelExcep("required property missing: " + name);
    return boost::any_cast<T>(*v.second);
}
}

#endif
