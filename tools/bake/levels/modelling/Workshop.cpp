/*
 * Runs the statements of model files to build models. The constructor fills the shared names and
 * the table of parts; build then calls one part, and run, repeat and place work down through its
 * block, coming back to run for nested blocks and other parts. The target hands the model,
 * transform, sides and depth downwards, while scopes hold the names. All scopes draw from the one
 * chance_, so the order in which statements are evaluated decides the random numbers.
 */
#include "modelling/Workshop.h"

#include "modelling/Placements.h"
#include "modelling/Primitives.h"

namespace bake::levels {
namespace {

// Nested blocks count towards this as well as calls of parts.
constexpr int MaxDepth = 40;

/// "let a=1 b=a*2". A parameter with its default looks the same.
std::pair<std::string, std::string> nameAndValue(const std::string& assignment) {
    const auto halves = split(assignment, '=');
    if (halves.size() != 2) throw Mistake("'" + assignment + "' must read name=value");
    return {halves[0], halves[1]};
}

}  // namespace

Workshop::Workshop(const std::vector<std::string>& files) {
    // Gives "i" a value outside a repeat, which call() reads each time.
    globals_.set("i", 0.f);
    Model nothing;
    for (const std::string& file : files) {
        for (const Statement& statement : readScript(file)) {
            // The value of a let is worked out here, so a later change of a name it used does not
            // reach it. Parts are stored unread and look names up when built.
            if (statement.word == "let")
                run({statement}, globals_, {nothing});
            else if (statement.word == "part" && statement.arguments.size() == 1)
                parts_[statement.arguments[0]] = statement;
            else
                statement.fail("expected 'let', or 'part' and a name");
        }
    }
}

Model Workshop::build(const std::string& part, int variant) {
    // The same part and variant start from the same seed. The scopes hold a reference to chance_,
    // so this assignment reaches them too.
    chance_ = Chance(part + std::to_string(variant));
    Model model;
    // Throws std::out_of_range for an unknown part, so ask has() first.
    const Statement& definition = parts_.at(part);
    // A made-up call without arguments gives every parameter its default, and reports mistakes at
    // the part's definition.
    run({Statement{.word = part, .file = definition.file, .line = definition.line}}, globals_, {model});
    if (model.solids.empty()) definition.fail("the part is empty");
    return model;
}

// The nearest run catches a Mistake, so the innermost statement names the line. Assignments of one
// let take effect in order: "let a=1 b=a*2" sets b to 2.
void Workshop::run(const std::vector<Statement>& block, Scope& scope, const Target& target) {
    for (const Statement& statement : block) {
        try {
            if (statement.word != "let") {
                repeat(statement, scope, target);
                continue;
            }
            for (const std::string& assignment : statement.modifiers) {
                const auto [name, value] = nameAndValue(assignment);
                scope.set(name, scope.value(value));
            }
        } catch (const Mistake& mistake) {
            statement.fail(mistake.what());
        }
    }
}

void Workshop::repeat(const Statement& statement, const Scope& scope, const Target& target) {
    if (target.depth > MaxDepth) throw Mistake("a part is made of itself");
    Placements placements{.sides = target.sides};
    for (const std::string& modifier : statement.modifiers) placements.apply(modifier, scope, chance_);
    float index = 0;
    for (const glm::mat4& copy : placements.copies) {
        // Each copy has a scope of its own, so a let inside its block ends with it.
        Scope inner(&scope, chance_);
        // A single copy leaves "i" alone, so statements inside a repeat still see the index of
        // that repeat.
        if (placements.copies.size() > 1) inner.set("i", index++);
        place(statement, inner, {target.model, target.transform * copy, placements.sides, target.depth + 1});
    }
}

// Blocks, fleeting, wing and the primitives are tried before parts, so a part that shares one of
// their names is not reached from here.
void Workshop::place(const Statement& statement, Scope& scope, const Target& target) {
    if (statement.word.empty()) return run(statement.block, scope, target);
    if (statement.word == "fleeting") return addFleeting(statement, scope, target);
    if (statement.word == "wing") return addWing(statement, scope, target);
    auto solid = makePrimitive(statement, scope, target.sides, chance_);
    if (!solid) return call(statement, scope, target);
    target.model.solids.push_back({solid->material, transformed(std::move(solid->mesh), target.transform)});
}

void Workshop::addFleeting(const Statement& statement, Scope& scope, const Target& target) {
    // Remembers a position and not a pointer, because adding solids may move the vector's
    // contents.
    const size_t first = target.model.solids.size();
    run(statement.block, scope, target);
    for (size_t index = first; index < target.model.solids.size(); ++index) target.model.solids[index].fleeting = true;
}

void Workshop::addWing(const Statement& statement, Scope& scope, const Target& target) {
    Model blades;
    // The blades are built around their own origin, and the wing keeps the transform apart from
    // them. Passing on the depth still stops a part that contains itself through a wing.
    run(statement.block, scope, {.model = blades, .depth = target.depth});
    target.model.wings.push_back({std::move(blades.solids), target.transform});
}

void Workshop::call(const Statement& statement, const Scope& scope, const Target& target) {
    const auto part = parts_.find(statement.word);
    if (part == parts_.end()) throw Mistake("there is no part '" + statement.word + "'");
    const auto& parameters = part->second.modifiers;
    if (statement.arguments.size() > parameters.size())
        throw Mistake("too many arguments for '" + statement.word + "'");

    // The part sees the globals, its parameters and the caller's "i", but not the caller's other
    // names.
    Scope inner(&globals_, chance_);
    inner.set("i", scope.number("i"));
    // Arguments are read with the caller's names, and defaults with the part's own, so a default
    // may use an earlier parameter. With w=2 h=w*2, an argument of 3 makes h 6.
    for (size_t index = 0; index < parameters.size(); ++index) {
        const auto [name, fallback] = nameAndValue(parameters[index]);
        inner.set(name,
                  index < statement.arguments.size() ? scope.value(statement.arguments[index]) : inner.value(fallback));
    }
    run(part->second.block, inner, target);
}

}  // namespace bake::levels
