// Engines name program globals only in their commit functions: an engine source (a C++ file
// directly in shallow/, piles/, walls/ or slope/) may name an `extern` variable of
// model/Globals*.h only inside the body of a function whose name starts with "Commit".
//
// Run by ctest as `check_engine_globals <source root> <table of unconverted files>`. The table
// lists, one path a line ('#' starts a comment), the engine files that still read or write globals
// elsewhere; it may only shrink: a file that breaks the rule and is not listed is a fault, and so
// is a listed file that names no global any more (or no longer exists). Exits 1 and lists the
// faults.
#include <algorithm>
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

const std::vector<std::string> kEngineFolders{"shallow", "piles", "walls", "slope"};
const std::set<std::string> kCxxExtensions{".h", ".hpp", ".hh", ".hxx", ".cpp", ".cc", ".cxx", ".ipp", ".inl"};

bool IsIdentifier(const std::string& s) {
    return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_');
}

// Words after which a name is read, not declared ("return Layers;", "case Choice:").
bool IsExpressionKeyword(const std::string& s) {
    static const std::set<std::string> words{"return", "case",   "else",     "do",       "throw",  "delete",
                                             "new",    "sizeof", "co_return", "co_yield", "co_await", "not",
                                             "and",    "or",     "xor",      "bitand",   "bitor",  "compl"};
    return words.count(s) > 0;
}

std::vector<std::string> FileTokens(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return layout::Tokens(layout::Code(ss.str()));
}

// The names a declaration `extern <type> <name> [, <name>...];` declares, from the tokens after
// `extern` up to the semicolon. A function declaration declares no variable, a pointer to a
// function (`extern void (*Hook)(int);`) does.
std::vector<std::string> DeclaredNames(const std::vector<std::string>& decl) {
    std::vector<std::string> names;
    int angle = 0;
    int paren = 0;
    int bracket = 0;
    for (std::size_t i = 0; i < decl.size(); ++i) {
        const std::string& d = decl[i];
        if (d == "<") ++angle;
        else if (d == ">") --angle;
        else if (d == "(") ++paren;
        else if (d == ")") --paren;
        else if (d == "[") ++bracket;
        else if (d == "]") --bracket;
        if (!IsIdentifier(d) || angle != 0 || bracket != 0) continue;
        const std::string next = i + 1 < decl.size() ? decl[i + 1] : ";";
        if (paren == 0 && (next == ";" || next == "," || next == "[" || next == "=" || next == "{"))
            names.push_back(d);
        else if (paren == 1 && next == ")" && i > 0 && decl[i - 1] == "*")
            names.push_back(d);
    }
    return names;
}

// The extern variables of the model's global headers.
std::set<std::string> ProgramGlobals(const fs::path& root) {
    std::set<std::string> globals;
    for (const auto& e : fs::directory_iterator(root / "model")) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name.rfind("Globals", 0) != 0 || e.path().extension() != ".h") continue;
        const std::vector<std::string> t = FileTokens(e.path());
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != "extern") continue;
            // extern "C" (a blanked literal) opens no variable.
            if (i + 1 < t.size() && t[i + 1] == "\"") continue;
            std::size_t end = i + 1;
            while (end < t.size() && t[end] != ";") ++end;
            const std::vector<std::string> decl(t.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                                t.begin() + static_cast<std::ptrdiff_t>(end));
            for (const std::string& n : DeclaredNames(decl)) globals.insert(n);
            i = end;
        }
    }
    return globals;
}

// The functions of the model's global headers whose every parameter defaults to a global
// (`bool IsSI(uint8_t System = UnitSystem);`): called with no argument, they read it.
std::set<std::string> GlobalDefaultReaders(const fs::path& root, const std::set<std::string>& globals) {
    std::set<std::string> readers;
    for (const auto& e : fs::directory_iterator(root / "model")) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name.rfind("Globals", 0) != 0 || e.path().extension() != ".h") continue;
        const std::vector<std::string> t = FileTokens(e.path());
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (!IsIdentifier(t[i]) || t[i + 1] != "(") continue;
            // The parameters up to the closing parenthesis; each must end in "= <global>".
            int depth = 0;
            bool every = true;
            bool any = false;
            bool defaulted = false;
            std::size_t k = i + 1;
            for (; k < t.size(); ++k) {
                if (t[k] == "(" || t[k] == "<") ++depth;
                if (t[k] == ")" || t[k] == ">") --depth;
                if (depth == 0 && t[k] == ")") break;
                if (depth == 1 && t[k] == ",") {
                    every = every && defaulted;
                    defaulted = false;
                }
                if (depth == 1 && t[k] == "=" && k + 1 < t.size() && globals.count(t[k + 1])) defaulted = any = true;
            }
            every = every && defaulted;
            if (any && every) readers.insert(t[i]);
            i = k;
        }
    }
    return readers;
}

struct TScope {
    enum Kind { Namespace, Class, Function, Other } kind;
    std::string name;  // the function's or class's name
};

// The kind and name of the scope a '{' opens, from the tokens of its head (since the last ';',
// '{' or '}'), when it opens outside any function body.
TScope ScopeOf(const std::vector<std::string>& head) {
    std::size_t k = 0;
    if (k < head.size() && head[k] == "inline") ++k;
    if (k < head.size() && head[k] == "namespace") return {TScope::Namespace, ""};
    if (!head.empty() && head[0] == "extern") return {TScope::Namespace, ""};
    int angle = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const std::string& h = head[i];
        if (h == "<") ++angle;
        else if (h == ">") --angle;
        else if (angle > 0) continue;
        else if (h == "=") return {TScope::Other, ""};  // an initialiser, a lambda held by a variable
        else if (h == "class" || h == "struct" || h == "union" || h == "enum") {
            std::string name;
            for (std::size_t n = i + 1; n < head.size(); ++n)
                if (IsIdentifier(head[n]) && head[n] != "class" && head[n] != "struct" && head[n] != "final") {
                    name = head[n];
                    break;
                }
            return {TScope::Class, name};
        } else if (h == "(") {
            // The function's name: the last identifier before its parameter list.
            std::string name;
            for (std::size_t n = i; n-- > 0;)
                if (IsIdentifier(head[n])) {
                    name = head[n];
                    break;
                }
            return {TScope::Function, name};
        }
    }
    return {TScope::Other, ""};
}

// The class a function defined out of its class belongs to: `T X::Name(` gives X.
std::string OwnerOf(const std::vector<std::string>& head) {
    std::string owner;
    for (std::size_t i = 0; i + 3 < head.size(); ++i)
        if (IsIdentifier(head[i]) && head[i + 1] == "::" && IsIdentifier(head[i + 2]) && head[i + 3] == "(")
            owner = head[i];
    return owner;
}

// A name that the tokens around it declare rather than use: a type (or `const`) before it and a
// declarator's end after it ("double WaterDepth;", "(const TSoilProfile& Layers,").
bool IsTypeName(const std::string& s) {
    static const std::set<std::string> builtin{"double", "float", "int", "bool", "char", "auto", "string", "size_t",
                                               "int32_t", "uint8_t", "int16_t", "uint16_t", "uint32_t", "int64_t"};
    return builtin.count(s) > 0 || (s.size() > 1 && s[0] == 'T' && std::isupper(static_cast<unsigned char>(s[1])));
}

// Outside a function body, a name after a comma at the top of its declaration is declared too
// ("std::string Caption, Units;"); head is the first token of the declaration.
bool IsDeclarator(const std::vector<std::string>& t, std::size_t i, bool outsideFunction, std::size_t head) {
    if (i == 0 || i + 1 >= t.size()) return false;
    const std::string& next = t[i + 1];
    if (next != ";" && next != "," && next != "=" && next != ")" && next != "[" && next != "{" && next != "(")
        return false;
    std::size_t p = i - 1;
    if (t[p] == ">") return next != ")" && next != "(";  // "std::vector<TLayer> Layers;", not "if (a > Layers)"
    if (t[p] == "," && outsideFunction && next != ")" && next != "(") {
        int depth = 0;
        for (std::size_t k = head; k < i; ++k) {
            if (t[k] == "(" || t[k] == "<") ++depth;
            if (t[k] == ")" || t[k] == ">") --depth;
        }
        return depth == 0;
    }
    if (t[p] == "&" || t[p] == "*") {
        // "T& Name" or "T* Name", not "a * Name" or "a & Name".
        if (p > 0 && t[p - 1] == "&") --p;
        if (p == 0) return false;
        --p;
        return t[p] == ">" || t[p] == "const" || IsTypeName(t[p]);
    }
    return IsIdentifier(t[p]) && !IsExpressionKeyword(t[p]);
}

struct TUse {
    std::string global;
    std::string where;  // "in <function>()" or "outside any function"
};

// The members each class of the files declares, so that a member of the same name as a global
// is not taken for it inside the class's functions.
using TMembers = std::map<std::string, std::set<std::string>>;

void CollectMembers(const std::vector<std::string>& t, TMembers& members) {
    std::vector<TScope> scopes;
    std::size_t head = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& tok = t[i];
        const bool inFunction = std::any_of(scopes.begin(), scopes.end(),
                                            [](const TScope& s) { return s.kind != TScope::Namespace && s.kind != TScope::Class; });
        if (tok == "{") {
            scopes.push_back(inFunction ? TScope{TScope::Other, ""}
                                        : ScopeOf({t.begin() + static_cast<std::ptrdiff_t>(head),
                                                   t.begin() + static_cast<std::ptrdiff_t>(i)}));
            head = i + 1;
        } else if (tok == "}") {
            if (!scopes.empty()) scopes.pop_back();
            head = i + 1;
        } else if (tok == ";") {
            head = i + 1;
        } else if (!inFunction && !scopes.empty() && scopes.back().kind == TScope::Class && IsIdentifier(tok) &&
                   IsDeclarator(t, i, true, head)) {
            members[scopes.back().name].insert(tok);
        }
    }
}

// Where the file names a global outside a commit function.
std::vector<TUse> UsesOutsideCommit(const std::vector<std::string>& t, const std::set<std::string>& globals,
                                    const std::set<std::string>& readers, const TMembers& members) {
    std::vector<TUse> uses;
    std::vector<TScope> scopes;
    std::vector<std::string> owners;  // per scope: the class whose members are in reach
    std::size_t head = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& tok = t[i];
        const auto function = std::find_if(scopes.rbegin(), scopes.rend(),
                                           [](const TScope& s) { return s.kind == TScope::Function; });
        const bool inFunction = function != scopes.rend() ||
                                std::any_of(scopes.begin(), scopes.end(), [](const TScope& s) { return s.kind == TScope::Other; });
        if (tok == "{") {
            std::string owner = owners.empty() ? "" : owners.back();
            if (inFunction) {
                scopes.push_back({TScope::Other, ""});
            } else {
                const std::vector<std::string> h(t.begin() + static_cast<std::ptrdiff_t>(head),
                                                 t.begin() + static_cast<std::ptrdiff_t>(i));
                scopes.push_back(ScopeOf(h));
                if (scopes.back().kind == TScope::Class) owner = scopes.back().name;
                if (scopes.back().kind == TScope::Function && !OwnerOf(h).empty()) owner = OwnerOf(h);
            }
            owners.push_back(owner);
            head = i + 1;
            continue;
        }
        if (tok == "}") {
            if (!scopes.empty()) scopes.pop_back();
            if (!owners.empty()) owners.pop_back();
            head = i + 1;
            continue;
        }
        if (tok == ";") {
            head = i + 1;
            continue;
        }
        // IsSI() reads the unit system; IsSI(Profile.UnitSystem) does not.
        const bool readsDefault = readers.count(tok) && i + 2 < t.size() && t[i + 1] == "(" && t[i + 2] == ")";
        if (!globals.count(tok) && !readsDefault) continue;
        // obj.Layers, p->Layers, TProfile::Layers name a member; ::Layers names the global.
        if (i > 0 && (t[i - 1] == "." || (t[i - 1] == ">" && i > 1 && t[i - 2] == "-"))) continue;
        const bool qualified = i > 0 && t[i - 1] == "::";
        if (qualified && i > 1 && IsIdentifier(t[i - 2]) && !IsExpressionKeyword(t[i - 2])) continue;
        if (!qualified && IsDeclarator(t, i, !inFunction, head)) continue;
        const std::string owner = owners.empty() ? "" : owners.back();
        if (!qualified && !owner.empty()) {
            const auto m = members.find(owner);
            if (m != members.end() && m->second.count(tok)) continue;
        }
        if (function != scopes.rend() && function->name.rfind("Commit", 0) == 0) continue;
        uses.push_back({readsDefault ? tok + "()" : tok,
                        function != scopes.rend() ? "in " + function->name + "()" : "outside any function"});
    }
    return uses;
}

std::string Relative(const fs::path& p, const fs::path& root) { return fs::relative(p, root).generic_string(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: check_engine_globals <source root> <table of unconverted files>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::set<std::string> globals = ProgramGlobals(root);
    const std::set<std::string> readers = GlobalDefaultReaders(root, globals);
    if (globals.empty()) {
        std::cerr << "no extern globals found in " << (root / "model") << "/Globals*.h\n";
        return 2;
    }

    std::set<std::string> unconverted;
    {
        std::ifstream table(argv[2]);
        if (!table) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 2;
        }
        std::string line;
        while (std::getline(table, line)) {
            line = line.substr(0, line.find('#'));
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos) continue;
            line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
            unconverted.insert(line);
        }
    }

    std::vector<fs::path> files;
    for (const std::string& folder : kEngineFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& e : fs::directory_iterator(root / folder))
            if (e.is_regular_file() && kCxxExtensions.count(e.path().extension().string())) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());

    // The members of the engines' and the model's classes.
    TMembers members;
    std::map<fs::path, std::vector<std::string>> tokens;
    for (const fs::path& f : files) CollectMembers(tokens[f] = FileTokens(f), members);
    for (const auto& e : fs::directory_iterator(root / "model"))
        if (e.is_regular_file() && e.path().extension() == ".h") CollectMembers(FileTokens(e.path()), members);

    int faults = 0;
    std::set<std::string> seen;
    for (const fs::path& f : files) {
        const std::string rel = Relative(f, root);
        seen.insert(rel);
        const std::vector<TUse> uses = UsesOutsideCommit(tokens[f], globals, readers, members);
        if (unconverted.count(rel)) {
            if (uses.empty()) {
                ++faults;
                std::cout << rel << ": names no global outside a Commit function any more; take it out of "
                          << argv[2] << "\n";
            }
            continue;
        }
        std::set<std::string> shown;
        for (const TUse& u : uses) {
            if (!shown.insert(u.global + " " + u.where).second) continue;
            ++faults;
            std::cout << rel << ": names the global " << u.global << " " << u.where
                      << " (engines name globals only in their Commit functions)\n";
        }
    }
    for (const std::string& rel : unconverted)
        if (!seen.count(rel)) {
            ++faults;
            std::cout << rel << ": listed in " << argv[2] << " but not an engine source\n";
        }
    if (faults > 0) return 1;
    std::cout << "Engine globals: " << files.size() << " engine files, " << unconverted.size()
              << " not yet converted, no fault\n";
    return 0;
}
