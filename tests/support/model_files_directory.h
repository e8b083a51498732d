#ifndef TESTS_SUPPORT_MODEL_FILES_DIRECTORY_H
#define TESTS_SUPPORT_MODEL_FILES_DIRECTORY_H
// Runs what lies in its scope from the model files' folder, as the programs
// run (entities load their models by relative paths), and goes back to the
// folder it started in. Header-only and free of GoogleTest; the includer
// defines TESTBED_MODELS_DIR.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef TESTBED_MODELS_DIR
#error "TESTBED_MODELS_DIR names the model files' folder"
#endif

class ModelFilesDirectory
{
public:
    // Throws std::filesystem::filesystem_error when either folder cannot be reached.
    ModelFilesDirectory() : mStartedIn(std::filesystem::current_path())
    {
        std::filesystem::current_path(TESTBED_MODELS_DIR);
    }
    // Whatever ran after it would run in the wrong folder: a failed return ends the process.
    ~ModelFilesDirectory()
    {
        std::error_code error;
        std::filesystem::current_path(mStartedIn, error);
        if (error)
        {
            std::fprintf(stderr, "cannot return to %s: %s\n", mStartedIn.c_str(), error.message().c_str());
            std::abort();
        }
    }
    ModelFilesDirectory(const ModelFilesDirectory&) = delete;
    ModelFilesDirectory& operator=(const ModelFilesDirectory&) = delete;

private:
    std::filesystem::path mStartedIn;
};

#endif
