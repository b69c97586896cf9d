/*
 * Turns the tutorial's JSON into a list of steps, and throws at the first value that does not fit.
 * The read method walks the "steps" list and hands each entry to a helper, which fills a Step and
 * leaves the defaults where an optional key is absent. TuningField does the checks and words the
 * errors.
 */
#include "formats/TutorialScript.h"

#include "formats/LevelDescription.h"
#include "formats/TuningField.h"
#include "platform/data/EnumNames.h"

namespace zephrun {

namespace {

constexpr int LastBuildingType = 22;

template <class Enum>
Enum named(const TuningField& field) {
    const auto value = platform::enumValue<Enum>(field.text());
    if (!value) field.fail("is no known name");
    return *value;
}

TutorialScript::Building building(const TuningField& field) {
    constexpr int LastCell = LevelDescription::GridSize - 1;
    return {field["type"].integer(1, LastBuildingType), field["row"].integer(0, LastCell),
            field["col"].integer(0, LastCell)};
}

TutorialScript::Step step(const TuningField& field) {
    TutorialScript::Step result;
    result.look = named<TutorialScript::Look>(field["look"]);
    if (field.has("card")) result.card = named<TutorialScript::Side>(field["card"]);
    result.praise = field.has("praise") && field["praise"].boolean();
    result.showSteering = field.has("showSteering") && field["showSteering"].boolean();
    // A target needs a rotation beside it. For a Spotlight both are required: the lookup of an
    // absent "target" throws, while other looks may leave it out.
    if (field.has("target") || result.look == TutorialScript::Look::Spotlight) {
        result.target = field["target"].text();
        result.rotation = static_cast<float>(field["rotation"].number(-180, 180));
    }
    if (field.has("buildings")) {
        for (const TuningField& item : field["buildings"].items()) result.buildings.push_back(building(item));
    }
    return result;
}

}  // namespace

TutorialScript TutorialScript::read(const platform::Json& json) {
    const TuningField list = TuningField(json)["steps"];
    TutorialScript script;
    for (const TuningField& field : list.items()) {
        const int number = static_cast<int>(script.steps.size());
        // Least and most are the same, so the entry must carry its own position, counted from 0. A
        // step that is left out, doubled or moved is caught at its place.
        field["step"].integer(number, number);
        script.steps.push_back(step(field));
    }
    if (script.steps.size() != StepCount) list.fail("must describe every step");
    return script;
}

}  // namespace zephrun
