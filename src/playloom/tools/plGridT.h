#pragma once

#include "playloom/plElement.h"

namespace msg {
PL_CALLBACK(onGridSetup, void(int columns, int rows));
PL_CALLBACK(onCellChange, void());
} // namespace msg

/// One place of a grid. It links its tile as "tile", and the tile links it as "cell". Rows grow downward.
class plCell : public plElement {
    PL_DECLARE_CLASS(plCell, plElement);

public:
    int x() const { return x_; }
    int y() const { return y_; }
    plElement* tile() const { return link().get<plElement>("tile"); }
    plGridT* grid() const;

    /// Null outside the grid.
    plCell* up_left() const { return neighbour(-1, -1); }
    plCell* up() const { return neighbour(0, -1); }
    plCell* up_right() const { return neighbour(1, -1); }
    plCell* left() const { return neighbour(-1, 0); }
    plCell* right() const { return neighbour(1, 0); }
    plCell* down_left() const { return neighbour(-1, 1); }
    plCell* down() const { return neighbour(0, 1); }
    plCell* down_right() const { return neighbour(1, 1); }

    /// The former tile keeps its owner and is no longer linked.
    void changeTile(plElement& newTile);

private:
    friend class plGridT;

    plCell* neighbour(int dx, int dy) const;
    void linkTile(plElement* newTile);
    PL_METHOD(void, onGridSetup)(int columns, int rows);

    int x_ = 0;
    int y_ = 0;
};

/// A grid of cells, each holding one tile.
class plGridT : public plTool {
    PL_DECLARE_CLASS(plGridT, plTool);

public:
    /// Makes the cells row by row, each with a tile of its own, and then calls every tile's `onGridSetup`.
    void init(int columns, int rows, plType<plElement> tileClass);

    /// Null outside the grid.
    plCell* getCell(int column, int row) const;

    void swapCells(plCell& first, plCell& second);

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<plHandle<plCell>> cells_;
};
