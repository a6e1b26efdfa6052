#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::Tutorials {

// What the scenes' tutorial readers share: the "_tutorials" list with each tutorial's key and
// start index, and the step flags of which the first one set picks the step. Every problem is
// reported with the file and the field, and what is left plays.
class TutorialListReader {
public:
    template <class Model>
    struct Tutorial {
        std::string key;
        std::vector<Model> steps;
    };

    template <class Model>
    struct Flag {
        const char* name;
        bool Model::*field;
    };

    // Sets the step's flags from the entry, in the builder's order; flags set after the first
    // are warned of. False, with a warning, when none is set.
    template <class Model, std::size_t Count>
    static bool ReadFlags(const Helpers::ContentReader& entry, const Flag<Model> (&flags)[Count],
                          Model& step) {
        std::vector<const char*> set;
        for (const Flag<Model>& flag : flags) {
            step.*flag.field = entry.Has(flag.name) && entry.Bool(flag.name, false);
            if (step.*flag.field) {
                set.push_back(flag.name);
            }
        }
        return CheckFlags(entry, set);
    }

    // Every tutorial of the file with the steps readSteps(entry, steps) finds in it; a tutorial
    // left with none is left out. An empty or repeated key is replaced by keyPrefix + its index.
    template <class Model, class ReadSteps>
    static std::vector<Tutorial<Model>> Read(std::string_view text, std::string file,
                                             std::string_view keyPrefix, ReadSteps readSteps) {
        const auto content = Helpers::ContentReader::Parse(text, std::move(file));
        std::vector<Tutorial<Model>> tutorials;
        std::set<std::string> keys;
        const std::vector<Helpers::ContentReader> entries = content.Array("_tutorials");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Tutorial<Model> tutorial;
            tutorial.key = ReadKey(entries[i], i, keyPrefix, keys);
            readSteps(entries[i], tutorial.steps);
            if (tutorial.steps.empty()) {
                entries[i].Warn("_waveInfoModels", "holds no step; the tutorial is left out");
                continue;
            }
            tutorials.push_back(std::move(tutorial));
        }
        return tutorials;
    }

private:
    static bool CheckFlags(const Helpers::ContentReader& entry,
                           const std::vector<const char*>& set);
    // The tutorial's key, unique among those read so far; warns of a start index other than 0.
    static std::string ReadKey(const Helpers::ContentReader& entry, std::size_t index,
                               std::string_view keyPrefix, std::set<std::string>& keys);
};

}  // namespace Quillbarrow::Tutorials
