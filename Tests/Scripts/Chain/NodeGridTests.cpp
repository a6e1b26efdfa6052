/*
 * Checks that a node grid maps columns and rows to cells and back, and that coordinates outside it
 * read as null and are ignored on writing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Concretes/Models/NodeGrid.h"

namespace Quillbarrow::Tests {
namespace {

// Serves as an address to look up. Transform throws, so a grid that relied on a cell's position
// would fail the test.
class Cell final : public Abstracts::Controllers::ICardHolderController {
public:
    bool IsEmpty() const override { return true; }
    Engine::Transform& Transform() override { throw std::logic_error("not placed"); }
    Abstracts::Controllers::ICardController* CurrentCard() const override { return nullptr; }
    void SetCurrentCard(Abstracts::Controllers::ICardController*) override {}
};

TEST(NodeGridTest, CellsAreFoundByColumnAndRowAndNothingOutside) {
    Cell cells[6];
    Models::NodeGrid grid(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Row by row: (2, 1) takes cells[1 * 3 + 2], which is cells[5].
            grid.Set(x, y, &cells[y * 3 + x]);
        }
    }
    EXPECT_EQ(grid.At(2, 1), &cells[5]);
    EXPECT_EQ(grid.At(1, 0), &cells[1]);
    EXPECT_EQ(grid.IndexOf(&cells[5]), (Engine::Int2{2, 1}));
    EXPECT_EQ(grid.IndexOf(&cells[3]), (Engine::Int2{0, 1}));
    Cell stranger;
    EXPECT_FALSE(grid.IndexOf(&stranger).has_value());
    EXPECT_FALSE(grid.IndexOf(nullptr).has_value());
    for (const Engine::Int2 outside :
         {Engine::Int2{-1, 0}, Engine::Int2{3, 0}, Engine::Int2{0, 2}, Engine::Int2{0, -1}}) {
        // In a flat row-by-row array (3, 0) would be index 3, the cell at (0, 1), so each axis
        // needs its own bounds check.
        EXPECT_EQ(grid.At(outside.x, outside.y), nullptr);
        grid.Set(outside.x, outside.y, &stranger);  // ignored
    }
    // Had a write above landed in the grid, the stranger would be found now.
    EXPECT_FALSE(grid.IndexOf(&stranger).has_value());
}

}  // namespace
}  // namespace Quillbarrow::Tests
