#ifndef KEL_M_EXCEPTION_H
#define KEL_M_EXCEPTION_H

#include <exception>
#include <string>

namespace Kel
{
// The engine's one failure report: a fixed message text.
class KelExcep : public std::exception
{
public:
    explicit KelExcep(const char* text) : data(text) {}
    explicit KelExcep(const std::string& text) : data(text) {}
    ~KelExcep() noexcept override {}
    const char* what() const noexcept override { return data.c_str(); }

    const std::string data;
};
}

#endif
