// Replays saved inputs through a fuzz target, with any compiler: each argument
// is a file or a folder whose files (in name order) are fed one by one. A
// folder that does not exist holds no inputs. A failing check aborts.
#include "tests/fuzz/FuzzCheck.h"
#include "model/Globals.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

std::size_t Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << "\n";
        std::exit(2);
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    InitializeGlobals();
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) count += Replay(file);
        } else if (std::filesystem::exists(path, error)) {
            count += Replay(path);
        }
    }
    std::cout << "replayed " << count << " inputs\n";
    return 0;
}
