// Feeds arbitrary bytes to the model file reader. A rejected file must end in
// KelExcep; an accepted one must keep every face index below its vertex count.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "kelengine/kel_g_model.h"
#include "kelengine/kel_m_exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try
    {
        Kel::CustomModel model(in);
        const uint count = static_cast<uint>(model.getVertexCount());
        for (int i = 0; i < model.getFaceCount(); ++i)
        {
            const Kel::Triplet<uint, uint, uint>& face = model.getFaces()[i];
            if (face.first >= count || face.second >= count || face.third >= count)
                __builtin_trap();
        }
        model.scale(2, 0.5f, -1);
    }
    catch (const Kel::KelExcep&)
    {
    }
    return 0;
}
