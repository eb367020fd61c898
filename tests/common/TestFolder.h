#pragma once
// A fresh temporary program folder for one test: created on construction,
// made the program folder (`ProgramFolder`, with a trailing '/'), removed
// with its contents on destruction, when the previous program folder is
// restored. Tests running in parallel each get their own folder.
#include "model/Globals.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

class TestProgramFolder {
public:
    TestProgramFolder() : previous_(ProgramFolder) {
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = "stratavon-test-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(counter.fetch_add(1)) + "-" + std::to_string(random());
            std::filesystem::path candidate = base / name;
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = candidate;
                break;
            }
        }
        if (path_.empty()) throw std::runtime_error("cannot create a temporary test folder");
        ProgramFolder = Folder();
    }

    ~TestProgramFolder() {
        ProgramFolder = previous_;
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    // The folder as a path.
    const std::filesystem::path& Path() const { return path_; }
    // The folder as text with a trailing '/', as `ProgramFolder` holds it.
    std::string Folder() const { return path_.string() + "/"; }
    // The full name of a file in the folder.
    std::string File(const std::string& name) const { return Folder() + name; }

private:
    std::string previous_;
    std::filesystem::path path_;
};

// Makes a folder the user's runtime folder (XDG_RUNTIME_DIR) for the life of
// this object, so that the user's single-instance lock of a test lies in a
// folder of its own; the previous value comes back afterwards.
class TestUserRuntimeFolder {
public:
    explicit TestUserRuntimeFolder(const std::filesystem::path& folder) {
        if (const char* was = std::getenv("XDG_RUNTIME_DIR")) previous_ = was;
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~TestUserRuntimeFolder() {
        if (previous_)
            ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    TestUserRuntimeFolder(const TestUserRuntimeFolder&) = delete;
    TestUserRuntimeFolder& operator=(const TestUserRuntimeFolder&) = delete;

private:
    std::optional<std::string> previous_;
};
