#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Concretes/Models/WaveInfoModel.h"
#include "Scripts/Concretes/Tutorials/TutorialListReader.h"

namespace Quillbarrow::Tutorials {

// The battle scene's authored tutorials, in priority order, checked as they are read: every
// problem is reported with the file and the field, and what is left plays.
class WaveInfoModelReader {
public:
    using Tutorial = TutorialListReader::Tutorial<Models::WaveInfoModel>;

    [[nodiscard]] static std::vector<Tutorial> Read(std::string_view text, std::string file);
};

}  // namespace Quillbarrow::Tutorials
