// The sources compiled together in unity batches share one compile unit, so
// what each of them keeps to itself meets the others there: a function of
// internal linkage (in an unnamed namespace, or static at namespace scope) of
// the same name in two of them is either a redefinition or, worse, an
// overload that a call in the other source may take without a word; and a
// `using namespace` at file scope opens that namespace to every source after
// it. This check refuses both among the sources of each unity library.
//
// Run by ctest as `check_unity_names <source root> <batch list>`; the batch
// list, written by the build, has one line `<library> <source>` for each
// source compiled in a batch. Exits 1 and lists each name with its sources.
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

bool IsName(const std::string& s) {
    return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_');
}

struct TScope {
    enum Kind { Namespace, Unnamed, Other } kind;
};

struct TFileNames {
    std::set<std::string> internalFunctions;
    std::vector<std::string> openedNamespaces;  // `using namespace` at file scope
};

// The name of the function a declaration head defines, or "" (a variable, a
// lambda, a type, an operator).
std::string FunctionName(const std::vector<std::string>& decl) {
    int angle = 0;
    for (std::size_t m = 0; m < decl.size(); ++m) {
        const std::string& d = decl[m];
        if (d == "<") ++angle;
        else if (d == ">") --angle;
        else if (angle != 0) continue;
        else if (d == "=" || d == "class" || d == "struct" || d == "union" || d == "enum" || d == "operator")
            return "";
        else if (d == "(")
            // A member defined out of its class (T::f) is not a helper of the file.
            return m > 0 && IsName(decl[m - 1]) && (m < 2 || decl[m - 2] != "::") ? decl[m - 1] : "";
    }
    return "";
}

TFileNames NamesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::vector<std::string> t = Tokens(Code(ss.str()));
    TFileNames names;
    std::vector<TScope> scopes;
    std::size_t head = 0;  // first token of the current declaration
    auto atNamespaceScope = [&] {
        return std::all_of(scopes.begin(), scopes.end(), [](const TScope& s) { return s.kind != TScope::Other; });
    };
    auto underUnnamed = [&] {
        return std::any_of(scopes.begin(), scopes.end(), [](const TScope& s) { return s.kind == TScope::Unnamed; });
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& tok = t[i];
        if (tok != "{" && tok != ";" && tok != "}") continue;
        const std::vector<std::string> decl(t.begin() + static_cast<std::ptrdiff_t>(head),
                                            t.begin() + static_cast<std::ptrdiff_t>(i));
        head = i + 1;
        if (tok == "}") {
            if (!scopes.empty()) scopes.pop_back();
            continue;
        }
        const bool namespaceScope = atNamespaceScope();
        if (tok == ";") {
            if (namespaceScope && decl.size() >= 3 && decl[0] == "using" && decl[1] == "namespace") {
                std::string name;
                for (std::size_t m = 2; m < decl.size(); ++m) name += decl[m];
                names.openedNamespaces.push_back(name);
            }
            continue;
        }
        std::size_t k = 0;
        if (k < decl.size() && decl[k] == "inline") ++k;
        if (k < decl.size() && decl[k] == "namespace") {
            scopes.push_back({k + 1 == decl.size() ? TScope::Unnamed : TScope::Namespace});
            continue;
        }
        if (namespaceScope) {
            const bool isStatic = std::find(decl.begin(), decl.end(), "static") != decl.end();
            const std::string name = FunctionName(decl);
            if (!name.empty() && (underUnnamed() || isStatic)) names.internalFunctions.insert(name);
        }
        scopes.push_back({TScope::Other});
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: check_unity_names <source root> <batch list>\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::ifstream list(argv[2]);
    if (!list) {
        std::cerr << "cannot read the batch list " << argv[2] << "\n";
        return 2;
    }
    std::map<std::string, std::vector<fs::path>> libraries;
    std::string library, source;
    // A source named relative to the root is taken from under it.
    while (list >> library >> source) libraries[library].push_back(fs::path(source).is_absolute() ? fs::path(source) : root / source);
    if (libraries.empty()) {
        std::cerr << "the batch list " << argv[2] << " names no source\n";
        return 2;
    }
    int faults = 0;
    for (const auto& [lib, sources] : libraries) {
        std::map<std::string, std::set<std::string>> where;
        for (const fs::path& f : sources) {
            if (!fs::is_regular_file(f)) {
                std::cerr << lib << ": " << f.string() << " does not exist\n";
                return 2;
            }
            const std::string shown = fs::relative(f, root).string();
            const TFileNames names = NamesOf(f);
            for (const std::string& n : names.internalFunctions) where[n].insert(shown);
            for (const std::string& n : names.openedNamespaces) {
                ++faults;
                std::cout << lib << ": " << shown << " opens namespace " << n
                          << " to the sources after it (using namespace at file scope)\n";
            }
        }
        for (const auto& [name, in] : where) {
            if (in.size() < 2) continue;
            ++faults;
            std::cout << lib << ": function " << name << " of internal linkage is defined in";
            for (const std::string& f : in) std::cout << " " << f;
            std::cout << "\n";
        }
    }
    if (faults > 0) {
        std::cout << "Give the helpers names of their own, or compile the sources on their own "
                     "(STRATAVON_UNITY_OWN_UNITS in CMakeLists.txt)\n";
        return 1;
    }
    std::cout << "Unity batches: no helper name is shared and no namespace is opened to a batch\n";
    return 0;
}
