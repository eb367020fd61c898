// One type per name: every class, struct, union and enumeration defined at
// namespace scope (outside an unnamed namespace) is defined in one file only,
// among the sources linked into one program. Two different types of one name
// in one program are undefined behaviour that neither the compiler nor the
// linker reports.
//
// Run by ctest as `check_type_names <source root>`. The programs checked: the
// libraries (model/, the engines, platform/, app/, every */ui/), and each test
// suite (tests/<suite>, tests/<suite>/ui) together with tests/common and the
// libraries. Exits 1 and lists the names defined twice, with their files.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CppTokens.h"

namespace fs = std::filesystem;

namespace {

using layout::Code;
using layout::Tokens;

bool IsClassKey(const std::string& s) { return s == "class" || s == "struct" || s == "union" || s == "enum"; }

bool IsIdentifier(const std::string& s) {
    return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_');
}

struct TScope {
    enum Kind { Namespace, Unnamed, Other } kind;
    std::string name;
};

// The types a file defines at namespace scope, with their namespaces.
std::vector<std::string> DefinedTypes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::vector<std::string> t = Tokens(Code(ss.str()));
    std::vector<std::string> found;
    std::vector<TScope> scopes;
    std::size_t head = 0;  // first token of the current declaration
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& tok = t[i];
        if (tok == ";" || tok == "}") {
            if (tok == "}" && !scopes.empty()) scopes.pop_back();
            head = i + 1;
            continue;
        }
        if (tok != "{") continue;
        const std::vector<std::string> decl(t.begin() + static_cast<std::ptrdiff_t>(head), t.begin() + static_cast<std::ptrdiff_t>(i));
        head = i + 1;
        const bool atNamespaceScope =
            std::all_of(scopes.begin(), scopes.end(), [](const TScope& s) { return s.kind == TScope::Namespace; });
        const bool underUnnamed =
            std::any_of(scopes.begin(), scopes.end(), [](const TScope& s) { return s.kind == TScope::Unnamed; });
        // namespace a::b {, inline namespace x {, namespace {
        std::size_t k = 0;
        if (k < decl.size() && decl[k] == "inline") ++k;
        if (k < decl.size() && decl[k] == "namespace") {
            std::string name;
            for (std::size_t m = k + 1; m < decl.size(); ++m) name += decl[m];
            scopes.push_back({name.empty() ? TScope::Unnamed : TScope::Namespace, name});
            continue;
        }
        // class X ... {, template <...> struct X ... {, enum class E : int {
        std::string typeName;
        bool isType = false;
        int angle = 0;
        bool other = false;
        for (std::size_t m = 0; m < decl.size(); ++m) {
            const std::string& d = decl[m];
            if (d == "<") ++angle;
            else if (d == ">") --angle;
            else if (d == "(" || d == "=" || d == ")") {
                if (angle == 0 && !isType) other = true;
                if (angle == 0 && isType && d != ")") other = true;
            } else if (angle == 0 && IsClassKey(d) && !isType) {
                std::size_t n = m + 1;
                if (d == "enum" && n < decl.size() && (decl[n] == "class" || decl[n] == "struct")) ++n;
                // attributes and alignas(...)
                while (n < decl.size() && (decl[n] == "[" || decl[n] == "alignas")) {
                    int depth = 0;
                    do {
                        if (decl[n] == "[" || decl[n] == "(") ++depth;
                        if (decl[n] == "]" || decl[n] == ")") --depth;
                        ++n;
                    } while (n < decl.size() && depth > 0);
                }
                if (n < decl.size() && IsIdentifier(decl[n]) && decl[n] != "final") {
                    typeName = decl[n];
                    // X::Y names a nested type defined out of its class.
                    if (n + 1 < decl.size() && decl[n + 1] == "::") typeName.clear();
                }
                isType = true;
            }
        }
        if (isType && !other && !typeName.empty() && atNamespaceScope && !underUnnamed) {
            std::string qualified;
            for (const TScope& s : scopes) qualified += s.name + "::";
            found.push_back(qualified + typeName);
        }
        scopes.push_back({TScope::Other, typeName});
    }
    return found;
}

std::vector<fs::path> SourcesUnder(const fs::path& dir, bool recursive) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    auto take = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file()) return;
        const std::string ext = e.path().extension().string();
        if (ext == ".h" || ext == ".cpp") files.push_back(e.path());
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) take(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir)) take(e);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_type_names <source root>\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> libraries;
    for (const char* dir : {"model", "shallow", "piles", "walls", "slope", "platform", "app"}) {
        const auto files = SourcesUnder(root / dir, true);
        libraries.insert(libraries.end(), files.begin(), files.end());
    }
    if (libraries.empty()) {
        std::cerr << "no sources under " << root << "\n";
        return 2;
    }
    // The programs: the libraries alone, and each test suite with them.
    std::vector<std::pair<std::string, std::vector<fs::path>>> programs{{"the libraries", libraries}};
    const auto common = SourcesUnder(root / "tests" / "common", false);
    if (fs::is_directory(root / "tests"))
        for (const auto& suite : fs::directory_iterator(root / "tests")) {
            if (!suite.is_directory()) continue;
            const std::string name = suite.path().filename().string();
            if (name == "common" || name == "layout" || name == "fuzz") continue;
            for (const fs::path& dir : {suite.path(), suite.path() / "ui"}) {
                auto files = SourcesUnder(dir, false);
                if (files.empty()) continue;
                files.insert(files.end(), common.begin(), common.end());
                files.insert(files.end(), libraries.begin(), libraries.end());
                programs.emplace_back(fs::relative(dir, root).string(), files);
            }
        }

    std::map<fs::path, std::vector<std::string>> types;
    std::set<std::string> reported;
    int faults = 0;
    for (const auto& [program, files] : programs) {
        std::map<std::string, std::set<std::string>> where;
        for (const fs::path& f : files) {
            auto it = types.find(f);
            if (it == types.end()) it = types.emplace(f, DefinedTypes(f)).first;
            for (const std::string& name : it->second) where[name].insert(fs::relative(f, root).string());
        }
        for (const auto& [name, in] : where) {
            if (in.size() < 2) continue;
            ++faults;
            std::string line = "type " + name + " is defined in";
            for (const std::string& f : in) line += " " + f;
            if (reported.insert(line).second) std::cout << program << ": " << line << "\n";
        }
    }
    if (faults > 0) return 1;
    std::cout << "One type per name: no type name is defined twice\n";
    return 0;
}
