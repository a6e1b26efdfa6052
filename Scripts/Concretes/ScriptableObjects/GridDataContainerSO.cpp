/*
 * Holds a board layout as a list of cell records, filled from content text or from existing nodes.
 * Both ways write the same list in input order, and GetNodeDataModels hands out a copy, so
 * changing that copy leaves the layout alone.
 */
#include "Scripts/Concretes/ScriptableObjects/GridDataContainerSO.h"

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::ScriptableObjects {

std::shared_ptr<GridDataContainerSO> GridDataContainerSO::LoadResource(const std::string& text,
                                                                       const std::string& file) {
    auto asset = std::make_shared<GridDataContainerSO>();
    asset->_file = file;
    // Empty text gives an empty layout rather than null. _file is set before this return so that
    // File() names the source even then.
    if (text.empty()) {
        Engine::Log::Error(file +
                           ": the board layout is missing or empty; every cell stays as "
                           "authored.");
        return asset;
    }
    const auto content = Helpers::ContentReader::Parse(text, file);
    for (const Helpers::ContentReader& item : content.Array("_nodeDataModels")) {
        Models::NodeDataModel model;
        model.IsDisabled = item.Bool("IsDisabled", false);
        const Helpers::ContentReader index = item.Object("Index");
        model.Index = {index.Int("x", 0), index.Int("y", 0)};
        const Helpers::ContentReader position = item.Object("Position");
        model.Position = {position.Float("x", 0.0f), position.Float("y", 0.0f),
                          position.Float("z", 0.0f)};
        asset->_nodeDataModels.push_back(model);
    }
    return asset;
}

void GridDataContainerSO::SetNodesData(const std::vector<Controllers::NodeController*>& nodes) {
    // Clearing first makes this a replacement, not an append. Null nodes leave no gap: from A,
    // null, C the record of C lands at position 1.
    _nodeDataModels.clear();
    for (const Controllers::NodeController* node : nodes) {
        if (node) {
            _nodeDataModels.push_back(
                {node->IsDisabled(), node->Index(), node->Transform().Position()});
        }
    }
}

}  // namespace Quillbarrow::ScriptableObjects
