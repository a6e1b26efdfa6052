#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Concretes/Models/NodeDataModel.h"

namespace Quillbarrow::Controllers {
class NodeController;
}

namespace Quillbarrow::ScriptableObjects {

// A level's board layout: one entry per cell, in the order of the board's cells (row by row
// from the bottom row up).
class GridDataContainerSO {
public:
    // Missing or bad fields are reported with the file and the field's path and defaulted.
    [[nodiscard]] static std::shared_ptr<GridDataContainerSO> LoadResource(const std::string& text,
                                                                           const std::string& file);

    [[nodiscard]] std::vector<Models::NodeDataModel> GetNodeDataModels() const {
        return _nodeDataModels;
    }
    // An authoring aid: rebuilds the layout from the cells as they stand.
    void SetNodesData(const std::vector<Controllers::NodeController*>& nodes);
    void SetNodeDataModels(std::vector<Models::NodeDataModel> models) {
        _nodeDataModels = std::move(models);
    }
    // The content file it was read from, for messages about it.
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    std::vector<Models::NodeDataModel> _nodeDataModels;
    std::string _file = "(unsaved grid layout)";
};

}  // namespace Quillbarrow::ScriptableObjects
