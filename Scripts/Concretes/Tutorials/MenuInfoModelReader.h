#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Concretes/Models/MenuInfoModel.h"
#include "Scripts/Concretes/Tutorials/TutorialListReader.h"

namespace Quillbarrow::Tutorials {

// The menu scene's authored tutorials, in priority order, checked as they are read: every
// problem is reported with the file and the field, and what is left plays. The battle button
// leaves the menu, so steps after it could never run: they are left out.
class MenuInfoModelReader {
public:
    using Tutorial = TutorialListReader::Tutorial<Models::MenuInfoModel>;

    [[nodiscard]] static std::vector<Tutorial> Read(std::string_view text, std::string file);
};

}  // namespace Quillbarrow::Tutorials
