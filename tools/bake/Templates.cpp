/*
 * Expands a template by walking its source tree and building a new tree from it, with the "t:"
 * elements carried out on the way. Names are looked up through a chain of scopes that live on the
 * call stack, each pointing to the one around it. Macros and styles are kept as pointers into the
 * source trees and expanded afresh at each use, so those trees must outlive the expansion.
 * Definitions take effect in document order, so a macro or style must come before its use.
 */
#include "bake/Templates.h"

#include <cmath>
#include <unordered_map>

#include "bake/Expression.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 40;
constexpr double kMostRepeats = 100'000;

template <typename T>
using Names = std::unordered_map<std::string, T>;

struct MacroUse;

// One level of names. Definitions here hide those of the same name further out, and `outer` must
// outlive this scope.
struct Scope {
    const Scope* outer = nullptr;
    const MacroUse* use = nullptr;  // the macro whose body is being expanded
    Names<Value> variables;
    Names<const Element*> macros;
    Names<const Element*> styles;

    // `use` is handed on, so that <t:children> and t:rest still find their macro inside
    // conditions, loops and plain elements of its body.
    Scope inner() const { return {.outer = this, .use = use}; }

    template <typename T>
    const T* find(Names<T> Scope::*names, const std::string& name) const {
        for (const Scope* scope = this; scope; scope = scope->outer) {
            const Names<T>& known = scope->*names;
            if (const auto found = known.find(name); found != known.end()) return &found->second;
        }
        return nullptr;
    }

    Variables lookup() const {
        // The function refers to this scope and must not outlive it.
        return [this](const std::string& name) { return find(&Scope::variables, name); };
    }
    std::string text(std::string_view source, const Place& place) const { return interpolate(source, lookup(), place); }
    std::string text(const Element& element, std::string_view attribute) const {
        return text(element.require(attribute), element.place);
    }
    Value value(const Element& element, std::string_view attribute) const {
        // The attribute is interpolated first, and the resulting text is then evaluated as an
        // expression.
        return evaluate(text(element, attribute), lookup(), element.place);
    }
};

// Ties a macro's body to the place of its use. It refers to the caller's element and scope, and
// lives only while useMacro runs.
struct MacroUse {
    const Element& element;
    const Scope& scope;
    Attributes rest;  // what the user gave beyond the parameters
};

// Tells whether anything inside the macro, at any depth, passes the extra attributes on. The macro
// element's own attributes do not count.
bool takesRest(const Element& element) {
    for (const Element& child : element.children) {
        if (child.find("t:rest") || takesRest(child)) return true;
    }
    return false;
}

class Expander {
public:
    using Output = std::vector<Element>;

    explicit Expander(Templates& templates) : templates_(templates) {}

    Element plain(const Element& source, const Scope& scope) {
        Element result = withAttributes(source, scope);
        enclosed(source, scope, result.children);
        return result;
    }

private:
    // Unlike `children`, this opens a new scope, so what is defined inside ends with the parent
    // element.
    void enclosed(const Element& parent, const Scope& scope, Output& out) {
        Scope inner = scope.inner();
        children(parent, inner, out);
    }

    void children(const Element& parent, Scope& scope, Output& out) {
        std::optional<bool> lastTest;
        for (const Element& child : parent.children) {
            // The test survives for just one child, so <t:else> must come directly after its
            // <t:if>, and a second <t:else> is an error.
            const std::optional<bool> previousTest = std::exchange(lastTest, std::nullopt);
            if (child.name == "t:if") {
                lastTest = scope.value(child, "test").isTrue();
                if (*lastTest) enclosed(child, scope, out);
            } else if (child.name == "t:scope") {
                enclosed(child, scope, out);
            } else if (child.name == "t:else") {
                if (!previousTest) throw Error(child.place, "<t:else> must follow a <t:if>");
                if (!*previousTest) enclosed(child, scope, out);
            } else {
                expand(child, scope, out);
            }
        }
    }

    void expand(const Element& source, Scope& scope, Output& out) {
        if (source.isText()) {
            out.push_back({.text = scope.text(source.text, source.place), .place = source.place});
        } else if (!source.name.starts_with("t:")) {
            out.push_back(plain(source, scope));
        } else if (source.name == "t:let") {
            for (const auto& [name, text] : source.attributes) {
                // The value is stored as interpolated text without being evaluated. Each attribute
                // already sees the ones set before it.
                scope.variables.insert_or_assign(name, Value(scope.text(text, source.place)));
            }
        } else if (source.name == "t:macro") {
            scope.macros[scope.text(source, "name")] = &source;
        } else if (source.name == "t:style") {
            scope.styles[scope.text(source, "name")] = &source;
        } else if (source.name == "t:for") {
            source.find("in") ? forWords(source, scope, out) : forRange(source, scope, out);
        } else if (source.name == "t:include") {
            const Element& root = templates_.included(scope.text(source, "file"), source.place);
            // The included children run in the current scope, so that the file's variables, macros
            // and styles remain for the includer. The name and attributes of its root are not
            // used.
            nested(source.place, [&] { children(root, scope, out); });
        } else if (source.name == "t:children") {
            if (!scope.use) throw Error(source.place, "<t:children> belongs in a macro");
            // The caller's children are expanded in the caller's scope: they see its variables and
            // not the macro's parameters. A <t:children> among them means the macro around the
            // caller, so macros can hand children on.
            enclosed(scope.use->element, scope.use->scope, out);
        } else {
            useMacro(source, scope, out);
        }
    }

    void forWords(const Element& loop, const Scope& scope, Output& out) {
        const std::string& variable = loop.require("var");
        double index = 0;
        for (const std::string& word : splitWords(scope.text(loop, "in"))) {
            Scope inner = scope.inner();
            inner.variables.emplace(variable, word);
            // With the variable "x" and the words "red blue", x_index is 0 for red and 1 for blue.
            inner.variables.emplace(variable + "_index", index++);
            children(loop, inner, out);
        }
    }

    void forRange(const Element& loop, const Scope& scope, Output& out) {
        const auto number = [&](const char* attribute) { return scope.value(loop, attribute).number(loop.place); };
        const double from = number("from");
        const double step = loop.find("step") ? number("step") : 1;
        constexpr double kRoundingSlack = 1e-6;  // so that 0 to 0.3 by 0.1 reaches its end
        // The end is included. 0 to 0.3 by 0.1 divides to just under 3, and the slack lets i reach
        // 3, for four rounds. 3 to 1 by -1 gives 2, so three rounds; 1 to 0 by 1 gives a negative
        // number, so none.
        const double last = (number("to") - from) / step + kRoundingSlack;
        // A step of 0 can be caught after the division, since floating point yields an infinity or
        // NaN there.
        if (step == 0 || last > kMostRepeats) throw Error(loop.place, "this loop runs too long");
        for (int i = 0; i <= last; ++i) {
            Scope inner = scope.inner();
            // Multiplying anew each round keeps rounding errors from adding up.
            inner.variables.emplace(loop.require("var"), from + i * step);
            children(loop, inner, out);
        }
    }

    void useMacro(const Element& source, const Scope& scope, Output& out) {
        // Any "t:" name not handled in `children` or `expand` arrives here, so a misspelt one is
        // reported as an unknown macro.
        const std::string name = source.name.substr(2);
        const auto* found = scope.find(&Scope::macros, name);
        if (!found) throw Error(source.place, "unknown macro '{}'", name);
        const Element& macro = **found;

        // The arguments are worked out in the caller's scope, before any parameter exists.
        const Element given = withAttributes(source, scope);
        MacroUse use{source, scope};
        for (const auto& [key, value] : given.attributes) {
            // In a macro, "name" is what the macro is called and not a parameter. A "name" given
            // by the caller is therefore always accepted and goes into the rest.
            if (key != "name" && macro.find(key)) continue;
            if (key != "name" && !takesRest(macro)) throw Error(source.place, "{} has no parameter '{}'", name, key);
            use.rest.emplace_back(key, value);
        }

        // The scope around the body is the caller's, not the one where the macro was defined, so
        // the body also sees the caller's variables.
        Scope body{.outer = &scope, .use = &use};
        nested(source.place, [&] {
            // A default may be worked out from the parameters before it.
            for (const auto& [key, fallback] : macro.attributes) {
                const bool defaulted = key != "name" && !given.find(key);
                // "name" never falls back to the macro's own name; the body sees what the caller
                // gave.
                body.variables.emplace(key, defaulted ? body.text(fallback, macro.place) : given.get(key));
            }
            children(macro, body, out);
        });
    }

    Element withAttributes(const Element& source, const Scope& scope) {
        Element result{.name = source.name, .place = source.place};
        applyAttributes(source, scope, result, false);
        if (result.remove("t:rest")) {
            if (!scope.use) throw Error(source.place, "t:rest belongs in a macro");
            // The rest is set last, so that what the macro's user gave wins over the styles and
            // attributes in the body.
            for (const auto& [key, value] : scope.use->rest) result.set(key, value);
        }
        return result;
    }

    // Sets the styles from left to right and then the element's own attributes, so the later ones
    // win. A style may name further styles, which are set before its own attributes. Its text is
    // interpolated in the scope of the use.
    void applyAttributes(const Element& source, const Scope& scope, Element& target, bool isStyle) {
        if (source.find("t:style")) {
            for (const std::string& name : splitWords(scope.text(source, "t:style"))) {
                const auto* style = scope.find(&Scope::styles, name);
                if (!style) throw Error(source.place, "unknown style '{}'", name);
                nested(source.place, [&] { applyAttributes(**style, scope, target, true); });
            }
        }
        for (const auto& [key, value] : source.attributes) {
            // In a style, "name" is what the style is called and must not reach the element.
            if (key == "t:style" || (isStyle && key == "name")) continue;
            target.set(key, scope.text(value, source.place));
        }
    }

    // Runs what a macro use, an include or a style leads to, so that a fault inside also names the way there.
    template <typename Work>
    void nested(const Place& place, Work work) {
        // The depth is checked before the work starts, so a macro that uses itself ends in an
        // error instead of exhausting the stack.
        if (++depth_ > kDeepestNesting) throw Error(place, "macros, includes or styles use each other without end");
        try {
            work();
        } catch (const Error& error) {
            throw error.from(place);
        }
        --depth_;
    }

    Templates& templates_;
    int depth_ = 0;
};

}  // namespace

Element Templates::expand(const std::filesystem::path& source) {
    // The tree that was read is a temporary that lasts until the end of this statement, long
    // enough for the scopes that point into it.
    return Expander(*this).plain(Element::read(source), Scope());
}

const Element& Templates::included(const std::string& file, const Place& place) {
    // "./" means beside the file that holds the include; other paths start at the content folder.
    const bool beside = file.starts_with("./");
    const auto folder = beside ? std::filesystem::path(*place.file).parent_path() : contentFolder_;
    // Normalising gives "a/../b.xml" and "b.xml" the same cache entry.
    const auto path = (folder / file).lexically_normal();

    // The lock is held while reading, so two threads do not load the same file twice. Callers use
    // the returned reference after it is released, so cached trees must neither move nor change.
    const std::scoped_lock lock(mutex_);
    if (const auto found = includes_.find(path); found != includes_.end()) return found->second;
    if (!is_regular_file(path)) throw Error(place, "there is no file '{}' to include", file);
    return includes_.emplace(path, Element::read(path)).first->second;
}

}  // namespace bake
