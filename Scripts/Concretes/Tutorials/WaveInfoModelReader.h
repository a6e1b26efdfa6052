#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Concretes/Models/WaveInfoModel.h"

namespace Quillbarrow::Tutorials {

// The battle scene's authored tutorials, in priority order, checked as they are read: every
// problem is reported with the file and the field, and what is left plays.
class WaveInfoModelReader {
public:
    struct Tutorial {
        std::string key;
        std::vector<Models::WaveInfoModel> steps;
    };

    [[nodiscard]] static std::vector<Tutorial> Read(std::string_view text, std::string file);
};

}  // namespace Quillbarrow::Tutorials
