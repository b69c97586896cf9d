#pragma once

#include <map>
#include <string>

#include "modelling/Model.h"
#include "modelling/Scope.h"
#include "modelling/Script.h"

namespace bake::levels {

/// Holds the colours and parts of some model files, and builds models from them.
class Workshop {
public:
    /// A later file may redefine what an earlier one names, also for the earlier one's parts.
    explicit Workshop(const std::vector<std::string>& files);
    Workshop(const Workshop&) = delete;

    bool has(const std::string& part) const { return parts_.contains(part); }
    /// The part with its default arguments. Each variant draws other random numbers.
    Model build(const std::string& part, int variant = 0);

private:
    /// Where a statement's solids go.
    struct Target {
        Model& model;
        glm::mat4 transform{1};
        int sides = 0;
        int depth = 0;
    };

    void run(const std::vector<Statement>& block, Scope& scope, const Target& target);
    void repeat(const Statement& statement, const Scope& scope, const Target& target);
    void place(const Statement& statement, Scope& scope, const Target& target);
    void addFleeting(const Statement& statement, Scope& scope, const Target& target);
    void addWing(const Statement& statement, Scope& scope, const Target& target);
    void call(const Statement& statement, const Scope& scope, const Target& target);

    Chance chance_{""};
    Scope globals_{nullptr, chance_};
    std::map<std::string, Statement> parts_;
};

}  // namespace bake::levels
