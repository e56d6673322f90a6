#pragma once

class QTableView;

namespace orders {

class OrderLinesModel;

// Sizes a grid of order lines (copying lines, the weighing window): each column as wide as its
// characters and never narrower than its title, and the grid at least as wide as all of them.
void sizeLineColumns(QTableView &grid, const OrderLinesModel &model);

} // namespace orders
