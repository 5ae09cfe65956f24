/*
 * Builds a grid of cells that the tool creates, each of which creates its first tile. Cell and
 * tile find each other through a pair of links, which a change or swap rewrites before the tiles
 * are told. Neighbours are found by coordinates through the grid.
 */
#include "playloom/tools/plGridT.h"

PL_DEFINE_CLASS(plCell);
PL_DEFINE_CLASS(plGridT);

plGridT& plElement::grid()
{
    return getTool<plGridT>("grid", -0.1);
}

plGridT* plCell::grid() const
{
    return creator() ? creator()->as<plGridT>() : nullptr;
}

void plCell::changeTile(plElement& newTile)
{
    if (plElement* former = tile())
        former->link().remove("cell");
    linkTile(&newTile);
    newTile.callMethod(msg::onCellChange);
}

plCell* plCell::neighbour(int dx, int dy) const
{
    return grid() ? grid()->getCell(x_ + dx, y_ + dy) : nullptr;
}

// Writes both directions of the pair. With null it only removes the cell's own link, so a tile
// that leaves must lose or replace its "cell" link elsewhere.
void plCell::linkTile(plElement* newTile)
{
    link().change(newTile, "tile");
    if (newTile)
        newTile->link().change(this, "cell");
}

void plCell::onGridSetup(int columns, int rows)
{
    if (plElement* own = tile())
        own->callMethod(msg::onGridSetup, columns, rows);
}

void plGridT::init(int columns, int rows, plType<plElement> tileClass)
{
    releaseCreatedObjects();
    columns_ = columns;
    rows_ = rows;
    cells_.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto& cell = create<plCell>();
            cell.x_ = column;
            cell.y_ = row;
            cells_.emplace_back(cell);
            cell.linkTile(&cell.create(tileClass));
        }
    }
    // Sent only when all cells exist, so a tile can reach its neighbours from `onGridSetup`.
    whisper(msg::onGridSetup, columns, rows);
}

plCell* plGridT::getCell(int column, int row) const
{
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return nullptr;
    // Cells lie row by row: with 4 columns, column 1 of row 2 is place 9. The size check matters
    // while `init` is still filling the list.
    const std::size_t place = static_cast<std::size_t>(row) * columns_ + column;
    return place < cells_.size() ? cells_[place].get() : nullptr;
}

void plGridT::swapCells(plCell& first, plCell& second)
{
    // Both tiles are read first, because the first `linkTile` overwrites one of the links.
    plElement* const moved[] = {second.tile(), first.tile()};
    first.linkTile(moved[0]);
    second.linkTile(moved[1]);
    for (plElement* tile : moved) {
        if (tile)
            tile->callMethod(msg::onCellChange);
    }
}
