#include "kelengine/kel_g_model_factory.h"

#include <fstream>
#include <locale>

#include "kelengine/kel_m_exception.h"

namespace Kel
{
ModelFactory::ModelPtr ModelFactory::createModel(const std::string& name)
{
    if (name == "default")
        return ModelPtr(new DefaultModel());

    std::ifstream file(name.c_str());
    if (!file.is_open() || file.fail())
        throw KelExcep("model file not found");
    // Model files read the same whatever locale the program sets.
    file.imbue(std::locale::classic());
    return ModelPtr(new CustomModel(file));
}
}
