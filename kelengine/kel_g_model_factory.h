#ifndef KEL_G_MODEL_FACTORY_H
#define KEL_G_MODEL_FACTORY_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "kelengine/kel_g_model.h"

namespace Kel
{
class ModelFactory
{
public:
    typedef boost::shared_ptr<Kel3dModel> ModelPtr;

    // "default" gives the built-in cube; any other name is the path of a model
    // file, read anew for every call. A name that is not a regular file (missing,
    // a directory, a FIFO, a device) or that cannot be opened throws
    // "model file not found".
    static ModelPtr createModel(const std::string& name);
};
}

#endif
