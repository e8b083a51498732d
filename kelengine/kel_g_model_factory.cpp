#include "kelengine/kel_g_model_factory.h"

#include <filesystem>
#include <fstream>
#include <locale>
#include <system_error>

#include "kelengine/kel_m_exception.h"

namespace Kel
{
ModelFactory::ModelPtr ModelFactory::createModel(const std::string& name)
{
    if (name == "default")
        return ModelPtr(new DefaultModel());

    // Only a regular file is read: opening a FIFO waits for a writer that may never come, and
    // a directory or a device opens but holds no model.
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error))
        throw KelExcep("model file not found");
    std::ifstream file(name.c_str());
    if (!file.is_open() || file.fail())
        throw KelExcep("model file not found");
    // Model files read the same whatever locale the program sets.
    file.imbue(std::locale::classic());
    return ModelPtr(new CustomModel(file));
}
}
